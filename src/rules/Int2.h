// A grid coordinate or unit direction: x is the column (0 = leftmost), y the row (0 = top).
#pragma once

#include <cstdint>

struct Int2 {
    std::int32_t x = 0, y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(Int2 a, Int2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Int2 a, Int2 b) { return !(a == b); }
    friend constexpr Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Int2 operator*(Int2 a, std::int32_t k) { return {a.x * k, a.y * k}; }
};
