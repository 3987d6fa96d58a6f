// Every board a player can reach on a level: accepted stripes laid in any order from the empty
// board, judged and laid as play does (Board::preview, accepts, lay). Searched for a way to
// finish with a stripe the solution does not have, and for the crossings whose order every way
// to finish keeps.
#pragma once

#include <optional>
#include <vector>

#include "rules/LevelFacts.h"

// A stripe off the solution that a way to finish lays.
struct ShortcutWay {
    Segment stripe;  // drawn out of stripe.from
    // The laid stripes whose paint it carries (the top stripe of each cell it crosses, once
    // each); empty when it matches on the empty board.
    std::vector<Segment> over;
};

struct ReachFacts {
    // False when the search stopped at its bound; what it found holds, what it did not find
    // is unknown.
    bool complete = true;
    long boards = 0;  // boards looked at
    // A way to finish the level (as many stripes as it needs laid) that lays a stripe off the
    // solution.
    std::optional<ShortcutWay> shortcut;
    // For each of the facts' crossings: no way to finish lays its second stripe while its first
    // is not on the board.
    std::vector<bool> orderForced;
};

// Boards are counted once for each set of laid stripes and paint on the cells they cross; a
// level falls apart into groups of stripes that share no cell, each searched alone, so that
// even a 9 x 9 level stays far below this.
inline constexpr long kMaxReachBoards = 200000;

ReachFacts searchReach(const LevelFacts& facts, long maxBoards = kMaxReachBoards);
