// The page's keys named as every front end names them; the controls table then says which are
// the game's. Plain C++ (no browser headers), so the naming is checked by the native tests too.
#pragma once

#include <string>

#include "engine/Keys.h"

// One keydown as the browser reports it: `key` is the event's key value ("z", "Z", "ArrowLeft",
// " ", "Enter", "PageUp"...).
struct WebKeyPress {
    std::string key;
    bool ctrl = false, shift = false, alt = false, meta = false;
    bool repeat = false;
};

// The press as a chord: "ArrowLeft" is "left", " " is "space", "Z" is "z"; a key value of no
// name the game knows ("Dead", "Backspace") keeps a name no control has.
KeyChord webKeyChord(const WebKeyPress& press);
