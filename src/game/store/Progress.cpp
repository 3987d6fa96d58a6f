// The stored keys of the player's progress and setting.
#include "game/store/Progress.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <utility>

#include "engine/Prefs.h"
#include "game/store/StoredKeys.h"

namespace {

constexpr int kSoundOn = 1;
constexpr int kSoundOff = 0;

}  // namespace

// Made once a level and kept: the frames ask for them many times each, and a key that long
// would be allocated anew each time.
const std::string& Progress::completionKey(int levelI) {
    static std::deque<std::string> keys;
    static const std::string none;
    if (levelI < 0) return none;
    while (keys.size() <= static_cast<std::size_t>(levelI)) {
        std::string key(StoredKeys::kCompletionPrefix);
        key.append(std::to_string(keys.size()));
        keys.push_back(std::move(key));
    }
    return keys[static_cast<std::size_t>(levelI)];
}

// The key being there is enough: its value is not read, so even a stored 0 counts as solved.
bool Progress::isSolved(int levelI) const { return prefs_.has(completionKey(levelI)); }

void Progress::markSolved(int levelI) { prefs_.set(completionKey(levelI), 1); }

int Progress::countStart() {
    const int stored = prefs_.get(StoredKeys::kStartCount);
    const int starts = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs_.set(StoredKeys::kStartCount, starts);
    return starts;
}

bool Progress::soundOff() const {
    // A missing key leaves the sound on; a stored value other than 1, such as 0 or 7, turns it
    // off.
    return prefs_.has(StoredKeys::kAudio) && prefs_.get(StoredKeys::kAudio) != kSoundOn;
}

void Progress::setSound(bool on) { prefs_.set(StoredKeys::kAudio, on ? kSoundOn : kSoundOff); }

bool Progress::paintMarksOn() const {
    // Unlike the sound, a missing key reads as off here, and so does a value other than 1.
    return prefs_.has(StoredKeys::kPaintMarks) && prefs_.get(StoredKeys::kPaintMarks) == 1;
}

void Progress::setPaintMarks(bool on) { prefs_.set(StoredKeys::kPaintMarks, on ? 1 : 0); }
