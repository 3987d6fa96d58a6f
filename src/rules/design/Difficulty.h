// How hard a level is, from the hint search's effort: the positions it visits to solve the
// empty board, and how many of the stripes a player could draw first keep the level winnable.
// The score is banded into endless play's five difficulty words, the bands set so that the
// catalogue's levels fall about a fifth into each.
#pragma once

#include <optional>

#include "rules/Level.h"
#include "rules/design/LevelDesign.h"

struct LevelDifficulty {
    long positions = 0;     // boards the finishing search looked at from the empty board
    int firstStripes = 0;   // stripes the gesture can draw on the empty board, any paint
    int winnableFirst = 0;  // of those, the ones accepted that leave a winnable board
    // positions * sqrt(firstStripes / winnableFirst): longer searches and fewer good openings
    // rate higher.
    double score = 0;
    int band = 1;  // 1 (easy) to 5 (expert), as endless play's difficulty counts
    const char* word = "easy";
};

// The difficulty of a level (solved or not); none when it cannot be won from the empty board.
std::optional<LevelDifficulty> difficultyOf(const Level& level);
std::optional<LevelDifficulty> difficultyOf(const LevelDesign& design);

// The score to one decimal, as the tools show it; the band is chosen from this figure.
double shownScore(double score);

// Endless play's word for a difficulty of 1 to 5 ("easy" ... "expert").
const char* difficultyWordOf(int band);
