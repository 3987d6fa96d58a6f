// Easing curves.
#include "game/view/Easing.h"

#include <cmath>

// Stateless curves turn progress into motion, and two converters stretch per-frame rates over the
// real frame time; the cubic's halves meet at b + c/2.
float Easing::easeInOutCubic(float t, float b, float c, float d) {
    float u = t / (d * 0.5f);
    if (u < 1) return c * 0.5f * u * u * u + b;
    float v = u - 2;
    return c * 0.5f * (v * v * v + 2) + b;
}

float Easing::shake(float t, float amplitude, float waves) {
    return (1 - t * t) * amplitude * std::sin((2 - t) * t * PI * waves);
}

float Easing::growAndBack(float t, float howMuch) { return 1 + howMuch * std::sin(t * PI); }

// Starts at 0, overshoots 1 and ends within about 0.001 of it.
float Easing::easeOutElastic(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * TWO_PI / 0.3f) + 1;
}

float Easing::sinwave(float t, float howMuch) { return howMuch * std::sin(t * PI); }

// Compounds what remains: 0.1 over two frames gives 1 - 0.9 * 0.9 = 0.19, not 0.2.
float Easing::shareFor(float sharePerFrame, float dt) {
    const float frames = framesIn(dt);
    if (frames == 1) return sharePerFrame;
    return static_cast<float>(
        1 - std::pow(1 - static_cast<double>(sharePerFrame), static_cast<double>(frames)));
}

float Easing::factorFor(float factorPerFrame, float dt) {
    const float frames = framesIn(dt);
    if (frames == 1) return factorPerFrame;
    return static_cast<float>(
        std::pow(static_cast<double>(factorPerFrame), static_cast<double>(frames)));
}
