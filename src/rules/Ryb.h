// Paint as amounts of red, yellow and blue, each 0..1; (0, 0, 0) is no paint. How two paints
// mix and when a stripe's paint counts as its target's.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

using RYB = std::array<float, 3>;

// Held by a cell that no paint has reached yet; only the first component is ever tested.
inline constexpr RYB kNoPaint{-1, -1, -1};

// The average of two paints, clamped to [0, 1]: `ryb1` is moved halfway towards `ryb2`.
inline RYB mixTwoColors(const RYB& ryb1, const RYB& ryb2) {
    RYB out;
    for (std::size_t i = 0; i < 3; ++i) {
        const float mixed = ryb1[i] + (ryb2[i] - ryb1[i]) * 0.5f;
        out[i] = std::clamp(mixed, 0.0f, 1.0f);
    }
    return out;
}

// The sum of the absolute differences of the three paints.
inline float paintDifference(const RYB& a, const RYB& b) {
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
}

// A stripe is accepted when its paint differs from the target's by less than this in total.
inline constexpr float kCloseEnoughLimit = 0.02f;
inline bool closeEnough(float difference) { return difference < kCloseEnoughLimit; }
inline bool closeEnough(const RYB& a, const RYB& b) { return closeEnough(paintDifference(a, b)); }
