// Easing curves shared by the animations, in single precision.
#pragma once

struct Easing {
    static constexpr float PI = 3.1415927f;
    static constexpr float TWO_PI = 6.2831855f;

    static float easeInOutCubic(float t, float b, float c, float d);
    static float shake(float t, float amplitude, float waves);
    static float growAndBack(float t, float howMuch);
    static float easeOutElastic(float t);
    static float sinwave(float t, float howMuch);
};
