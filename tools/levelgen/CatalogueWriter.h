// Writes the catalogue as the game's source file: one matrix of builder calls per level.
#pragma once

#include <ostream>
#include <vector>

#include "rules/Level.h"

// `levels` in catalogue order; each is written with the grey background and its count.
void writeCatalogue(std::ostream& out, const std::vector<Level>& levels, unsigned long long seed);
