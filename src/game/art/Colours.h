// The rules' display colours (a cell's paint, a level's background) as the game draws them.
#pragma once

#include "engine/Math.h"
#include "rules/Pixel.h"
#include "rules/Rgba.h"

inline Color toColor(Rgba c) { return {c.r, c.g, c.b, c.a}; }
inline Color paintColor(const RYB& ryb) { return toColor(Pixel::rybToColor(ryb)); }
