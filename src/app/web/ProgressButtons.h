// "Copy progress" and "Paste progress" on the page: two small buttons of the page itself (not
// of the canvas, so the clipboard is used inside the player's own tap, as browsers require),
// shown while the level menu shows. The page asks the game for the code and hands it one back.
#pragma once

class ProgressButtons {
public:
    // Once a frame: the buttons show exactly while `menuShows`.
    void update(bool menuShows);

private:
    bool shown_ = false;
};
