// The page's keys as the game's: the desktop's map, with the browser's own shortcuts left to the
// browser. Plain C++ (no browser headers), so the map is checked by the native tests too.
#pragma once

#include <optional>
#include <string>

#include "game/GameKey.h"

// One keydown as the browser reports it: `key` is the event's key value ("z", "Z", "ArrowLeft",
// " ", "Enter", "PageUp"...).
struct WebKeyPress {
    std::string key;
    bool ctrl = false, shift = false, alt = false, meta = false;
    bool repeat = false;
};

struct WebKeyAction {
    // The key the game takes; the browser's default for it is then prevented.
    GameKey key;
    // False for a held key's repeats the game takes once a press: they are still the game's
    // (no page scroll on a held Space) but do nothing.
    bool act = true;
};

// What the game makes of a press, or nothing when the press is the browser's (Ctrl+R, Ctrl+W,
// F5, Tab, Alt or Meta combinations...) or no key of the game.
std::optional<WebKeyAction> webKeyAction(const WebKeyPress& press);
