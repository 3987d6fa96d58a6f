// "Copy progress" and "Paste progress" on the page: two small buttons of the page itself (not
// of the canvas, so the clipboard is used inside the player's own tap, as browsers require),
// shown while the level menu shows. The page asks the game for the code and hands it one back.
#pragma once

#include <optional>

#include "engine/Gui.h"

class ProgressButtons {
public:
    // Once a frame: the buttons show exactly while `menuShows` (the menu's opening included,
    // so a paste, which opens it again, leaves them and their note in place). Gives where they
    // are while they show, in canvas pixels from the top left, from the canvas's corner to
    // their far edges.
    std::optional<Rect> update(bool menuShows);

private:
    bool shown_ = false;
};
