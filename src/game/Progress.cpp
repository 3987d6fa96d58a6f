// The stored keys of the player's progress and setting.
#include "game/Progress.h"

#include <limits>

#include "engine/Prefs.h"

namespace {

// Keeps solved levels, the start count and two settings as integers in prefs_. A solved level is
// known by its key being present, whatever the value.
constexpr int kSoundOn = 1;
constexpr int kSoundOff = 0;

}  // namespace

std::string Progress::completionKey(int levelI) {
    return "level_completed_" + std::to_string(levelI);
}

bool Progress::isSolved(int levelI) const { return prefs_.has(completionKey(levelI)); }

void Progress::markSolved(int levelI) { prefs_.set(completionKey(levelI), 1); }

int Progress::countStart() {
    const int stored = prefs_.get("start-count");
    // Stops at the largest int, since adding one there would overflow.
    const int starts = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs_.set("start-count", starts);
    return starts;
}

// A missing key means sound on, while paintMarksOn() takes a missing key as off.
bool Progress::soundOff() const { return prefs_.has("audio") && prefs_.get("audio") != kSoundOn; }

void Progress::setSound(bool on) { prefs_.set("audio", on ? kSoundOn : kSoundOff); }

bool Progress::paintMarksOn() const {
    return prefs_.has("paint-marks") && prefs_.get("paint-marks") == 1;
}

void Progress::setPaintMarks(bool on) { prefs_.set("paint-marks", on ? 1 : 0); }
