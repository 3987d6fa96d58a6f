// Rectangles compared as the layout tests do: a thousandth of a GUI unit of slack, so that
// edges that touch neither overlap nor stick out.
#pragma once

#include <algorithm>

#include "engine/Gui.h"

inline constexpr float kRectSlack = 1e-3f;

inline bool overlaps(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kRectSlack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kRectSlack;
}

inline bool holds(const Rect& outer, const Rect& r) {
    return r.x >= outer.x - kRectSlack && r.y >= outer.y - kRectSlack &&
           r.x + r.width <= outer.x + outer.width + kRectSlack &&
           r.y + r.height <= outer.y + outer.height + kRectSlack;
}
