// Dots of a level whose display colours are hard to tell apart with a given vision, and
// whether the paint marks tell them apart.
#pragma once

#include <vector>

#include "app/sim/ColourScience.h"
#include "rules/Level.h"

// Below this CIEDE2000 difference two display colours count as hard to tell apart.
inline constexpr double kHardToTellApart = 10;

// How wide a dot of `level` is on a phone screen (540x960): the camera shows the board's longer
// side, at 1.5 units a cell, across the screen's height, and a dot is one unit wide.
float phoneDotPixels(const Level& level);

struct ConfusablePair {
    Int2 a, b;  // a comes first in row order
    RYB paintA, paintB;
    double difference = 0;          // CIEDE2000, after the simulation
    bool toldApartByMarks = false;  // at the phone size
};

// Every pair of dots on the solved level (start dots and the solution's dots) whose paints are
// not close enough to count as the same and whose display colours, seen with `vision`, differ
// by less than kHardToTellApart. Row order of the first dot, then of the second.
std::vector<ConfusablePair> confusablePairs(const Level& level, colour::Vision vision);
