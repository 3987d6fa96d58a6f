// Copying stored preferences in, and the game's changes out.
#include "platform/web/PrefsMirror.h"

// Finds changes by comparing the game's entries with last_, a snapshot taken after the stored ones
// are copied in, so that loading them does not count as a change.
PrefsMirror::PrefsMirror(Prefs& game, Prefs& stored) : game_(game), stored_(stored) {
    for (const auto& [key, value] : stored_.entries()) game_.set(key, value);
    last_ = game_.entries();
}

void PrefsMirror::storeChanges() {
    std::map<std::string, int> now = game_.entries();
    if (now == last_) return;
    for (const auto& [key, value] : now) {
        auto was = last_.find(key);
        if (was == last_.end() || was->second != value) stored_.set(key, value);
    }
    last_ = std::move(now);
}
