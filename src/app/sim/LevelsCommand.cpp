// stripemix-sim levels: show, stats and validate the catalogue.
#include <iostream>

#include "app/sim/Commands.h"

int levelsCommand(const std::vector<std::string>&) {
    std::cerr << "levels: not built yet\n";
    return 2;
}
