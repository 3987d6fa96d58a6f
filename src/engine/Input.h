// Pointer input: the primary pointer's press and release this frame, its position in pixels
// (origin bottom-left, y up) and the number of touches. Backends feed it events; the frame
// loop clears the per-frame flags after each frame.
#pragma once

#include "engine/Math.h"

class Input {
public:
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool isDown() const { return down_; }
    Vec3 position() const { return position_; }
    int touchCount() const { return touches_; }

    void pointerDown(float x, float y) {
        position_ = {x, y, 0};
        if (!down_) pressed_ = true;
        down_ = true;
    }
    void pointerMove(float x, float y) { position_ = {x, y, 0}; }
    void pointerUp() {
        if (down_) released_ = true;
        down_ = false;
    }
    void setTouchCount(int n) { touches_ = n; }
    void endFrame() { pressed_ = released_ = false; }

private:
    Vec3 position_;
    bool pressed_ = false, released_ = false, down_ = false;
    int touches_ = 0;
};
