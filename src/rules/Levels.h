// The catalogue: the cell builders, the built-in levels (made once, on first use) and the
// solver that works out every target colour from a level's stored solution.
#pragma once

#include <string>
#include <vector>

#include "rules/Level.h"

// Something the solver has to say about a level, at the level of importance the game logs it.
struct SolverNote {
    enum class Kind { info, warning, error };
    Kind kind = Kind::info;
    std::string text;
};

class Levels {
public:
    static Pixel c(float R, float Y, float B);
    static Pixel pixel();
    static Pixel disabled();
    static Pixel calc(int orderID, int targetX, int targetY);

    // All built-in levels in catalogue order; built the first time it is asked for.
    static std::vector<Level>& levelSet1();
    // How many built-in levels there are.
    static int levelCount() { return static_cast<int>(levelSet1().size()); }

    // Plays the stored solution in id order and leaves the target colours in the solution
    // cells. Problems, and the ids it had to exchange, are added to `notes` when it is given.
    static Level& solve(Level& level, std::vector<SolverNote>* notes = nullptr);
    static Level& clearLevelColorCalculations(Level& level);
};

// The catalogue data, in catalogue order.
std::vector<Level> buildCatalogue();
