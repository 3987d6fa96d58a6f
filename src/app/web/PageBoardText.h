// The board as text on the page: its lines for the page's list, and a stripe laid from
// two dots picked there, drawn by the game's own keyboard play over a few frames (the cursor on
// the first dot, Enter, the arrow towards the second, Enter), so it is judged, sounded and
// announced as any stripe is.
#pragma once

#include <string>
#include <vector>

#include "engine/Keys.h"
#include "rules/Int2.h"

class Announcer;
class KeyboardPlay;
class PlayControls;
class PlayFlow;

class PageBoardText {
public:
    PageBoardText(KeyboardPlay& keys, const PlayFlow& flow, Announcer& announcer,
                  const PlayControls& controls)
        : keys_(keys), flow_(flow), announcer_(announcer), controls_(controls) {}

    // "KIND COLUMN ROW TEXT" a line, for the board in play (see boardLines); empty with no
    // board.
    std::string lines() const;
    // What a stripe from dot `from` could reach, or why it cannot be picked.
    std::string pick(Int2 from) const;
    // Starts drawing the stripe from `from` to `to`; the reason it cannot be, or empty.
    std::string lay(Int2 from, Int2 to);
    // After each frame: the list opened when the board-as-text key asked; the next key of a
    // stripe being drawn.
    void update();
    // A stripe is being drawn from here: the page keeps its frames coming.
    bool busy() const { return !keysLeft_.empty(); }

private:
    KeyboardPlay& keys_;
    const PlayFlow& flow_;
    Announcer& announcer_;
    const PlayControls& controls_;
    int readings_ = 0;               // the board-as-text keys seen
    std::vector<GameKey> keysLeft_;  // the next key first
    int wait_ = 0;                   // frames before it
};
