// Keeps the game's in-memory preferences and the browser's stored ones the same: the stored
// entries are copied in before the game starts, and whatever the game set during a frame step
// is stored right after it, before the browser runs anything else.
#pragma once

#include <map>
#include <string>

#include "platform/Prefs.h"

class PrefsMirror {
public:
    PrefsMirror(Prefs& game, Prefs& stored);

    // Stores every entry of the game's that changed since the last call.
    void storeChanges();

private:
    Prefs& game_;
    Prefs& stored_;
    std::map<std::string, int> last_;
};
