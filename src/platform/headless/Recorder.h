// Everything the headless services are given, in order, stamped with frame and game clock.
#pragma once

#include <string>
#include <vector>

#include "engine/Time.h"

struct Event {
    long frame = 0;
    double time = 0;                                   // the game clock
    std::string kind;                                  // "log", "report", "sound", "state", "ad"
    std::string level, text;                           // log
    std::string type, title, category, action, label;  // report ("screen" or "event")
    long value = 0;                                    // report
    std::string name;                                  // sound, state
    std::string placement;                             // ad
};

class Recorder {
public:
    explicit Recorder(const Time& time) : time_(time) {}
    void add(Event e) {
        e.frame = time_.frameCount;
        e.time = time_.time;
        events.push_back(std::move(e));
    }
    std::vector<Event> events;

    // Events of one kind whose text (log), title/action (report) or name matches.
    std::vector<Event> ofKind(const std::string& kind) const;
    bool hasLog(const std::string& text) const;

private:
    const Time& time_;
};
