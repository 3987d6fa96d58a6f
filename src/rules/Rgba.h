// A display colour as the rules give it: red, green, blue and alpha, each 0..1. The game turns
// it into its drawing colour where it hands it to a mesh.
#pragma once

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    friend constexpr bool operator==(Rgba p, Rgba q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
    friend constexpr bool operator!=(Rgba p, Rgba q) { return !(p == q); }
    friend constexpr Rgba operator*(Rgba c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
};
