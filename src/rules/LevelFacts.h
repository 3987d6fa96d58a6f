// What a level is made of and how it plays: its solution stripes, colour dots and sight lines,
// a replay of its solution under the game's mixing rule, and the checks a catalogue level
// must pass. Used by `stripemix-sim levels`, the tests and the level generator.
#pragma once

#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Level.h"

// A stripe the player may draw: ends at `to`, drawn out of `from`, over `inner`.
struct Segment {
    Int2 from, to;
    std::vector<Int2> inner;  // from the cell next to `from` towards `to`
};

struct SolutionStripe : Segment {
    int id = 0;
    int depth = 1;  // 1 when drawn out of a start cell, one more than its source's otherwise
    bool fromStartCell = true;
};

// Two solution stripes over one cell; `first` is played before `second`.
struct Crossing {
    int first = 0, second = 0;  // positions in LevelFacts::stripes
    Int2 cell;
    // How far the wrong order misses: the later stripe drawn before the earlier one, or, if
    // that still matches, the earlier one drawn after it.
    float wrongOrderMiss = 0;
};

struct LevelFacts {
    PixelGrid solved;  // a solved copy of the level's cells
    int rows = 0, cols = 0;
    int startCells = 0, solutionCells = 0, holes = 0, emptyCells = 0;
    std::vector<Int2> starts;             // row by row
    std::vector<SolutionStripe> stripes;  // in play order (ascending id)
    std::vector<Crossing> crossings;
    std::vector<Segment> sightLines;  // every pair of dots a stripe could join, once each
    int maxDepth = 0;
    int stripesNeeded = 0;  // after solving
    bool explicitCount = false;
};

// Solves a copy of `level` and describes it. Structure that cannot be played (a source in
// neither row nor column, a stripe over a hole ...) is left out of `stripes`; checkLevel
// reports it.
LevelFacts describeLevel(const Level& level);

// Significant digits of the shortest text that reads back as `v`.
int significantDigits(float v);
// "(r, y, b)" with each paint in its shortest form.
std::string rybText(const RYB& c);

inline constexpr float kVisibleMiss = 0.1f;  // a wrong order must miss by at least this
inline constexpr Rgba kCatalogueGrey{0.1176471f, 0.1176471f, 0.1176471f, 1};

// The board a level's facts are played on: `facts.solved` with nothing laid on it.
Board startingBoard(const LevelFacts& facts);
// The segment as the player would draw it out of `from` on `board` now; no finish when the
// gesture could not draw it there.
StripePreview previewOf(const Board& board, const Segment& stripe);
// How far the stripe misses its far dot's paint when drawn now; infinite when the gesture
// could not draw it there.
float missOn(const Board& board, const Segment& stripe);
// Lays the stripe whether its paint matches or not; false when it cannot be drawn there.
bool layOn(Board& board, const Segment& stripe);

// Aligned dot pairs (other than solution stripes) whose colours match on the starting board.
std::vector<Segment> matchingExtraPairs(const LevelFacts& facts);
// The extra stripes a level with a larger count than its solution offers: matching pairs over
// cells no solution stripe passes, not touching one another, chosen greedily.
std::vector<Segment> drawableExtras(const LevelFacts& facts);

// The holes that shape nothing: not in the frame (joined to the grid's edge through holes), not
// between two dots that could otherwise be joined, and the holes together form no symmetric
// figure. Row by row. checkLevel fails a level for each, whatever else it finds.
std::vector<Int2> strayHoles(const PixelGrid& cells);

// Every property a catalogue level must have; `number` counts from 1. Empty when it passes.
std::vector<std::string> checkLevel(const Level& level, int number);
