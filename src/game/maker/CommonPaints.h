// The editor's palette: the start paints the catalogue uses most.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/Level.h"
#include "rules/Ryb.h"

// The start paints of `levels`, the most used first (a tie in the order first met), at most
// `count` of them.
std::vector<RYB> commonPaints(const std::vector<Level>& levels, std::size_t count);
