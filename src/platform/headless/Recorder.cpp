// Looking up what the recorder saw.
#include "platform/headless/Recorder.h"

// Linear searches over the recorded events: ofKind returns copies in recorded order, while hasLog
// needs the whole text to match exactly.
std::vector<Event> Recorder::ofKind(const std::string& kind) const {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

bool Recorder::hasLog(const std::string& text) const {
    for (const Event& e : events)
        if (e.kind == "log" && e.text == text) return true;
    return false;
}
