// Frame timing: the frame time, the game clock and the fixed-step clock.
//
// The clocks are kept in double and the fixed-step clock as a whole count of steps: a float
// clock stops keeping pace with real time after a day or so of play (its step grows past the
// frame time), and a tab left open for a week must still tick at one second per second.
#pragma once

#include <cmath>

struct Time {
    float deltaTime = 1.0f / 60.0f;  // seconds since the previous frame
    double time = 0;                 // game clock: seconds since start, at this frame
    long long fixedSteps = 0;        // whole fixed steps that fit into the game clock
    double fixedTime = 0;            // fixed-step clock: fixedSteps × fixedStep
    float fixedStep = 0.02f;
    int targetFrameRate = -1;
    long frameCount = 0;

    // Starts a frame that lasts dt seconds. The fixed-step clock jumps straight to the last
    // step the game clock has reached, however long the frame was.
    void advance(float dt) {
        deltaTime = dt;
        time += dt;
        const double reached = std::floor(time / fixedStep);
        // The upper bound keeps the count representable; beyond it the clock stops counting.
        if (reached > static_cast<double>(fixedSteps) && reached < 9.0e15) {
            fixedSteps = static_cast<long long>(reached);
            fixedTime = static_cast<double>(fixedSteps) * fixedStep;
        }
        ++frameCount;
    }
};
