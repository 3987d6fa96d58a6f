// Makes one authored level from its plan row: grows the solution stripes by a seeded random
// walk, colours the start cells, places the holes, and keeps the level only when the game's
// own solver and the catalogue checks accept it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Level.h"
#include "rules/generator/ColourPool.h"
#include "rules/generator/Plan.h"
#include "rules/generator/Rng.h"

struct MakeReport {
    long structures = 0;  // stripe layouts tried
    long colourings = 0;  // colourings tried on them
    std::string lastFailure;
    // A level was turned down for two dots that look alike (LevelPlan::leastDotDifference):
    // from then on, in this call and in the caller's next ones, each colouring is tested for
    // that first, before the costlier checks, as most colourings fail it.
    bool dotsLookedAlike = false;
};

std::optional<Level> makeLevel(const LevelPlan& plan, const std::vector<ColourSlot>& slots,
                               OneOffColours& colours, Rng& rng, long maxStructures,
                               MakeReport& report);
