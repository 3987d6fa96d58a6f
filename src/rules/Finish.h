// Finding a way to finish a board as it stands: the stripes that, laid in order, solve it; and
// the hint a stuck player gets, the next stripe to lay or the laid stripe to take back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Board.h"
#include "rules/Int2.h"

struct FinishSearch {
    // The stripes to lay, in order, when a way to finish exists (empty when already solved).
    std::optional<std::vector<StripeMove>> way;
    long boardsTried = 0;  // boards the search looked at, for the benchmark
};

// Every stripe the board accepts now, out of each dot in each direction, in a fixed order.
std::vector<StripeMove> acceptedStripes(const Board& board);
// Lays `move` when the board accepts it now; false and nothing laid otherwise.
bool layMove(Board& board, const StripeMove& move);
// A depth-first search over the accepted stripes; boards already known to lead nowhere are
// not searched twice.
FinishSearch findFinish(const Board& board);

struct Hint {
    std::optional<StripeMove> next;        // the next stripe to lay
    std::optional<std::int32_t> takeBack;  // or the laid stripe to take back
    long boardsTried = 0;
};

// From a winnable board the next stripe of a way to finish; from a dead end the newest laid
// stripe whose taking back leaves a winnable board (or, when no single one does, the newest
// that can be taken back at all: taking stripes back one by one always reaches the empty
// board). An empty hint when the board is solved.
Hint findHint(const Board& board);
