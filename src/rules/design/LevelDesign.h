// A level as a person designs it: the grid's size, its holes, the start dots with their paint
// and the solution's stripes in the order they are drawn. The targets are never stored: they
// are worked out by laying the stripes, as the solver does for the catalogue's levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Int2.h"
#include "rules/Level.h"
#include "rules/Phrase.h"
#include "rules/Ryb.h"

inline constexpr int kMinDesignSide = 3, kMaxDesignSide = 9;
// The most stripes a level may ask for: more than a 9 x 9 grid holds.
inline constexpr int kMaxStripesNeeded = 63;

struct DesignDot {
    Int2 cell;
    RYB paint{0, 0, 0};  // each amount at the catalogue's precision (see paintAtPrecision)
    friend bool operator==(const DesignDot& a, const DesignDot& b) {
        return a.cell == b.cell && a.paint == b.paint;
    }
};

// A solution stripe: drawn out of the dot at `from` (a start dot or an earlier stripe's far
// end) along its row or column to `to`, which becomes a target dot.
struct DesignStripe {
    Int2 from, to;
    friend bool operator==(const DesignStripe& a, const DesignStripe& b) {
        return a.from == b.from && a.to == b.to;
    }
};

struct LevelDesign {
    int rows = 5, cols = 5;             // kMinDesignSide to kMaxDesignSide
    std::vector<Int2> holes;            // row by row where a design comes from a level or a code
    std::vector<DesignDot> starts;      // row by row likewise
    std::vector<DesignStripe> stripes;  // in play order
    // The stripes the level asks for; 0 asks for as many as the solution has. A larger count
    // lets matching dots off the solution's path count as well.
    int stripesNeeded = 0;

    friend bool operator==(const LevelDesign& a, const LevelDesign& b) {
        return a.rows == b.rows && a.cols == b.cols && a.holes == b.holes && a.starts == b.starts &&
               a.stripes == b.stripes && a.stripesNeeded == b.stripesNeeded;
    }
};

// The float the catalogue would hold for `amount`: the same float when it is one (0, 1, or a
// value written with at most seven decimals and read back), else the nearest such value,
// clamped to [0, 1].
float paintAtPrecision(float amount);
bool isAtPrecision(float amount);

// What keeps the design from being a grid of cells at all: a size outside 3..9, a cell off the
// grid or given two roles, a stripe that ends on a hole, a dot or another stripe's end, or
// that leaves its row and column. Empty when there is none; the first found otherwise.
std::string designShapeProblem(const LevelDesign& design);
// The same for the player.
Phrase designShapePhrase(const LevelDesign& design);

// The level the design describes, solved: its targets worked out by laying the stripes in
// order. Its background is the catalogue's grey. Whatever designShapeProblem names is left
// out (an unplaceable cell or stripe), so the result is always a grid of the design's size,
// clamped to 3..9.
Level levelFromDesign(const LevelDesign& design);

// The design of a catalogue or generated level, from its stored solution: none when the grid
// is outside 3..9, a solution stripe cannot be laid out, or a start paint is not at the
// catalogue's precision.
std::optional<LevelDesign> designOfLevel(const Level& level);

// One check of a design, as a panel or a tool shows it.
struct DesignCheck {
    std::string name;  // "solvable", "order forced", ...
    bool passed = false;
    std::string reason;  // one line: why it passed or failed, in English
    // A failure keeps the level from being opened or shared; the others only inform.
    bool required = true;
    Phrase why;  // the reason for the player
};

// The checks, in a fixed order: "shape", "solvable" (the solution drawn stripe by stripe
// through the board's own test, as a player's drag is), "order forced" (a crossing that no way
// to finish lays the other way round, among every board a player reaches; informative),
// "wrong order shows" (no crossing's wrong order misses by a hair), "no shortcuts" (no way to
// finish lays a stripe off the solution, unless the count asks for more stripes than the
// solution has), "dots apart" (no two unlike dots closer than ΔE00 10; informative, as the
// paint marks tell such dots apart).
std::vector<DesignCheck> checkDesign(const LevelDesign& design);
// The first required check that fails, if any.
std::optional<DesignCheck> firstFailure(const std::vector<DesignCheck>& checks);
