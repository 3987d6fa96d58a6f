// Paint as amounts of red, yellow and blue, each 0..1; (0, 0, 0) is no paint.
#pragma once

#include <array>

using RYB = std::array<float, 3>;

// Held by a cell that no paint has reached yet; only the first component is ever tested.
inline constexpr RYB kNoPaint{-1, -1, -1};
