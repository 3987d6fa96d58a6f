// The levels a random script plays, as the script writer needs them: the grid's size, stripes
// that solve the level in an order that works, and stripes that do not belong to the solution.
#pragma once

#include <vector>

#include "rules/LevelFacts.h"
#include "rules/generator/LevelGenerator.h"

struct FuzzLevel {
    int catalogueIndex = -1;  // -1 for a generated level
    int cols = 0, rows = 0;
    bool opensOnHelp = false;        // the first and the fourth catalogue level
    std::vector<Segment> solution;   // in play order, as many as the level needs
    std::vector<Segment> elsewhere;  // pairs of dots the solution does not join
};

int catalogueLevelCount();
// Built on first use and kept.
const FuzzLevel& catalogueLevel(int index);
FuzzLevel generatedFuzzLevel(const GeneratorParams& params);
