// The catalogue's figures as a whole (cell counts, sizes, stripes, ids, start colours), each
// beside the value the catalogue is meant to have.
#pragma once

#include <string>
#include <vector>

#include "rules/Level.h"

struct Figure {
    std::string name;
    std::string expected;
    std::string found;
    bool holds() const { return expected == found; }
};

std::vector<Figure> catalogueFigures(const std::vector<Level>& levels);
