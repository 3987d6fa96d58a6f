// Pointer input: the primary pointer's press and release this frame, its position in pixels
// (origin bottom-left, y up) and the number of touches. Backends feed it events; the frame
// loop clears the per-frame flags after each frame.
#pragma once

#include <cmath>

#include "engine/Math.h"

class Input {
public:
    // Positions are kept within this many pixels of the origin, far beyond any screen: a
    // position from a confused device stays a finite point off the screen.
    static constexpr float kPositionLimit = 1e9f;

    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool isDown() const { return down_; }
    Vec3 position() const { return position_; }
    int touchCount() const { return touches_; }

    void pointerDown(float x, float y) {
        position_ = clamped(x, y);
        if (!down_) pressed_ = true;
        down_ = true;
    }
    void pointerMove(float x, float y) { position_ = clamped(x, y); }
    void pointerUp() {
        if (down_) released_ = true;
        down_ = false;
    }
    void setTouchCount(int n) { touches_ = n; }
    void endFrame() { pressed_ = released_ = false; }

private:
    // fmax picks the bound over a NaN, so even that becomes a point off the screen.
    static float clamp(float v) { return std::fmin(std::fmax(v, -kPositionLimit), kPositionLimit); }
    static Vec3 clamped(float x, float y) { return {clamp(x), clamp(y), 0}; }

    Vec3 position_;
    bool pressed_ = false, released_ = false, down_ = false;
    int touches_ = 0;
};
