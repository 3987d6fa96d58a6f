// What the window's frame loop keeps between frames: its pacing and its tally of frames.
#pragma once

#include <chrono>
#include <optional>

// When frames happen: real elapsed time, or a fixed step for scripted runs.
struct FramePacing {
    using Clock = std::chrono::steady_clock;

    bool fixedStep = false;
    float fixedFrameTime = 1.0f / 60.0f;
    Clock::time_point processStart;
    Clock::time_point lastFrame;
    std::optional<Clock::time_point> waitUntil;  // set after a frame that drew nothing new
};

// How many frames were stepped and drawn, and the size the last drawn one had.
struct FrameTally {
    long stepped = 0;
    long drawn = 0;
    int drawnWidth = 0;
    int drawnHeight = 0;
};
