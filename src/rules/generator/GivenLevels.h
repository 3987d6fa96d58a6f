// The six levels the catalogue takes as they are written: levels 1 to 5 and level 9.
#pragma once

#include <map>

#include "rules/Level.h"

// Keyed by level number (counting from 1).
std::map<int, Level> givenLevels();
