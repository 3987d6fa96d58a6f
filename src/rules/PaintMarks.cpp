// The paint marks' bars and the refusal line.
#include "rules/PaintMarks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array<const char*, 3> kPartNames{"red", "yellow", "blue"};

}  // namespace

std::array<float, 3> markBars(const RYB& paint) {
    std::array<float, 3> bars{};
    for (std::size_t i = 0; i < 3; ++i) bars[i] = std::clamp(paint[i], 0.0f, 1.0f);
    return bars;
}

bool marksTellApart(const RYB& a, const RYB& b, float dotPixels) {
    const std::array<float, 3> p = markBars(a), q = markBars(b);
    const float barPixels = kMarkBarHeight * dotPixels;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::fabs(p[i] - q[i]) * barPixels >= kMarkVisiblePixels) return true;
    return false;
}

std::string refusalText(const RYB& arriving, const RYB& wanted) {
    if (closeEnough(arriving, wanted)) return {};
    // The first of equal differences wins, so the line never flickers between two parts.
    std::size_t biggest = 0;
    for (std::size_t i = 1; i < 3; ++i)
        if (std::fabs(arriving[i] - wanted[i]) > std::fabs(arriving[biggest] - wanted[biggest]))
            biggest = i;
    const std::string part = kPartNames[biggest];
    return arriving[biggest] < wanted[biggest] ? "needs more " + part : "too much " + part;
}
