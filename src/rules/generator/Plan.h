// The catalogue plan: one row per authored level (size, start cells, stripes, holes, chains)
// and where the start colours that repeat go. The rows add up, with the six given levels, to
// the catalogue's totals.
#pragma once

#include <vector>

#include "rules/Ryb.h"

struct LevelPlan {
    int level;  // counting from 1
    int rows, cols;
    int starts;   // start cells
    int stripes;  // solution stripes
    int holes;
    int chained;         // solution stripes drawn out of solution cells
    int depth;           // the longest chain, exactly
    int count;           // explicit stripe count, or -1
    int crossings = -1;  // the fewest crossings to aim for; -1: the catalogue's share
    // The smallest CIEDE2000 difference between the display colours of two dots whose paints
    // differ; 0: none asked (the catalogue's rows).
    double leastDotDifference = 0;
    int emptyCells() const { return rows * cols - starts - stripes - holes; }
};

const std::vector<LevelPlan>& levelPlan();

// The start colours that occur more than once, with the authored levels that get them (a
// level listed twice gets the colour twice).
struct RepeatedColour {
    RYB colour;
    std::vector<int> levels;
};
const std::vector<RepeatedColour>& repeatedColours();

// How many start colours occur once, by the paints they contain, among the authored levels.
struct UniqueQuota {
    bool red, yellow, blue;
    int count;
};
const std::vector<UniqueQuota>& uniqueQuotas();

// The ids of a level's solution stripes in playing order: mostly 0, 1, 2 ...; some levels start
// at 1 or leave gaps; level 30 has its own list.
std::vector<int> idsFor(int level, int stripes);

// Levels from this number on must have a crossing that forces the order.
inline constexpr int kFirstCrossingLevel = 4;

// The smallest number of crossings the generator aims for.
int crossingsWanted(const LevelPlan& plan);
