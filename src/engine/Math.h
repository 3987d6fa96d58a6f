// Small value types shared by the game and the platform: points, vectors and RGBA colours.
#pragma once

#include <cmath>

// Plain values, copied freely, whose operators work channel by channel and return new values.
// Nothing is clamped or rounded, so results may leave the nominal ranges.
struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    // Exact comparison: positions that differ by a rounding error are unequal, and a NaN equals
    // nothing, itself included.
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// An RGBA colour, each channel nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    friend bool operator==(Color p, Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
    // Alpha is scaled too: opaque white times 0.5 is half transparent.
    friend Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    // `t` may lie outside 0..1 and then extrapolates: from 0.2 to 0.6, 0.5 gives 0.4 and 2 gives
    // 1.0.
    static Color lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};
