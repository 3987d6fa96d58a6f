// The board as text, for a player who cannot see it: a line for every dot, hole and painted
// cell (top row first, with its row and column), then a line for every stripe on the board in
// the order laid; what a stripe from a picked dot would reach; a stripe in words.
#pragma once

#include <string>
#include <vector>

#include "rules/Board.h"

class PaintNames;

struct BoardLine {
    enum class Kind { Dot, Hole, Painted, Stripe };
    Kind kind;
    Int2 cell;  // a stripe's line: the dot it starts from
    std::string text;
};

std::vector<BoardLine> boardLines(const Board& board);

// A target dot a present stripe ends at.
bool reached(const Board& board, Int2 dot);
// Whether a stripe can be drawn out of the dot now: a dot lies one way, past a cell or more and
// no hole, and no stripe yet on that stretch.
bool canStartStripe(const Board& board, Int2 dot);
// The paint a present stripe brought to its end (what its last cell holds of it).
RYB stripePaint(const Board& board, const LaidStripe& stripe);

// What picking `from` offers: each dot a stripe from it reaches, what would arrive and whether
// that matches or what it lacks; a stripe there to take back.
std::string reachText(const Board& board, Int2 from);
// "row 1, column 1 to row 6, column 1, light orange (red 0.5, yellow 0.5, blue 0)".
std::string stripeWords(const Board& board, const LaidStripe& stripe, const PaintNames& names);
// "row 2, column 5", and as a line begins: "Row 2, column 5".
std::string cellWords(Int2 cell);
std::string cellLineStart(Int2 cell);
