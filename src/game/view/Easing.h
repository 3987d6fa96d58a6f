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

    // The glides were tuned at 60 frames a second as a share of the remaining way per frame.
    // framesIn gives how many such frames a frame of dt seconds stands for; shareFor turns a
    // share per 60th of a second into the share for that frame, 1 - (1 - share)^frames, so a
    // glide covers the same part of the way each second at any frame rate; factorFor does the
    // same for a factor applied once per frame, factor^frames. A frame of exactly 1/60 s gets
    // the share or factor itself, bit for bit.
    static constexpr float REFERENCE_FRAME_RATE = 60;
    static float framesIn(float dt) { return dt * REFERENCE_FRAME_RATE; }
    static float shareFor(float sharePerFrame, float dt);
    static float factorFor(float factorPerFrame, float dt);
};
