// Frame timing: the frame time, the game clock and the fixed-step clock.
#pragma once

struct Time {
    float deltaTime = 1.0f / 60.0f;  // seconds since the previous frame
    float time = 0;                  // game clock: seconds since start, at this frame
    float fixedTime = 0;             // fixed-step clock, in steps of fixedStep
    float fixedStep = 0.02f;
    int targetFrameRate = -1;
    long frameCount = 0;

    // Starts a frame that lasts dt seconds.
    void advance(float dt) {
        deltaTime = dt;
        time += dt;
        while (fixedTime + fixedStep <= time) fixedTime += fixedStep;
        ++frameCount;
    }
};
