// Growing the buttons' touch areas into the free space around them.
#include "game/ui/TouchTargets.h"

#include <algorithm>
#include <limits>

#include "engine/Screen.h"

namespace {

struct Span {
    float lo, hi;
};

Span xSpan(const Rect& r) { return {r.x, r.x + r.width}; }
Span ySpan(const Rect& r) { return {r.y, r.y + r.height}; }

// How far `b` lies beyond `a` along one axis: positive is a gap, negative an overlap; `after`
// tells on which side.
float gapAlong(Span a, Span b, bool& after) {
    after = b.lo >= a.hi;
    if (after) return b.lo - a.hi;
    if (b.hi <= a.lo) return a.lo - b.hi;
    return -std::numeric_limits<float>::infinity();
}

bool spansMeet(Span a, Span b, float grow) {
    return a.lo - grow < b.hi + grow && b.lo - grow < a.hi + grow;
}

// The limits one neighbour sets: `towardsMiddle` for another button (the gap is shared
// half-and-half), otherwise the neighbour's own edge.
void limitBy(const Rect& drawn, const Rect& other, bool towardsMiddle, float side, Span& xs,
             Span& ys) {
    bool rightOf = false, below = false;
    const float gx = gapAlong(xSpan(drawn), xSpan(other), rightOf);
    const float gy = gapAlong(ySpan(drawn), ySpan(other), below);
    const float share = towardsMiddle ? 0.5f : 1;
    if (gx >= gy && gx >= 0) {
        if (!spansMeet(ySpan(drawn), ySpan(other), side)) return;
        if (rightOf)
            xs.hi = std::min(xs.hi, drawn.x + drawn.width + gx * share);
        else
            xs.lo = std::max(xs.lo, drawn.x - gx * share);
    } else if (gy >= 0) {
        if (!spansMeet(xSpan(drawn), xSpan(other), side)) return;
        if (below)
            ys.hi = std::min(ys.hi, drawn.y + drawn.height + gy * share);
        else
            ys.lo = std::max(ys.lo, drawn.y - gy * share);
    }
    // Overlapping drawings (none in any layout) set no limit.
}

// The drawn span grown about its middle to `side`, moved back inside the limits, and cut to them
// where they are closer than that.
Span grown(Span drawn, Span limits, float side) {
    const float want = std::max(drawn.hi - drawn.lo, side);
    const float middle = (drawn.lo + drawn.hi) / 2;
    Span s{middle - want / 2, middle + want / 2};
    if (s.lo < limits.lo) s = {limits.lo, limits.lo + want};
    if (s.hi > limits.hi) s = {std::max(limits.lo, limits.hi - want), limits.hi};
    return {std::max(s.lo, std::min(limits.lo, drawn.lo)),
            std::min(s.hi, std::max(limits.hi, drawn.hi))};
}

}  // namespace

std::vector<Rect> touchAreas(const TouchLayout& layout) {
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const Rect& drawn = layout.buttons[i];
        Span xs = xSpan(layout.screen), ys = ySpan(layout.screen);
        for (std::size_t j = 0; j < layout.buttons.size(); ++j)
            if (j != i) limitBy(drawn, layout.buttons[j], true, layout.side, xs, ys);
        for (const Rect& k : layout.keepOut) limitBy(drawn, k, false, layout.side, xs, ys);
        const Span x = grown(xSpan(drawn), xs, layout.side);
        const Span y = grown(ySpan(drawn), ys, layout.side);
        areas.push_back(Rect{x.lo, y.lo, x.hi - x.lo, y.hi - y.lo});
    }
    return areas;
}

float touchSideInGui(const Screen& screen, float pixelsPerGui) {
    return pixelsPerGui > 0 ? screen.touchPixels / pixelsPerGui : 0;
}

std::optional<Rect> areaNamed(const NamedTouchAreas& areas, const std::string& name) {
    for (const auto& [n, area] : areas)
        if (n == name) return area;
    return std::nullopt;
}
