// The GUI's plates: a rounded box of one colour at the size a plate is drawn, painted when it is
// first drawn and kept for as long as the layout keeps that size.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/Gui.h"
#include "rules/Rgba.h"

class PlateImages {
public:
    // The plate `widthPixels` x `heightPixels` (as drawn on the screen) in `colour`.
    const Texture* of(const Rgba& colour, float widthPixels, float heightPixels);

private:
    std::map<std::tuple<std::uint32_t, int, int>, Texture> images_;
};
