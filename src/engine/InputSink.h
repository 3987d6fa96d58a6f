// What a front end's input code hands the running game: the primary pointer, the touch count,
// key chords, the wheel and pausing. The window and the page know only this; the program
// connects it to the game.
#pragma once

#include "engine/Keys.h"

class InputSink {
public:
    virtual ~InputSink() = default;
    // The primary pointer in screen pixels, origin bottom-left.
    virtual void pointerDown(float x, float y) = 0;
    virtual void pointerMove(float x, float y) = 0;
    virtual void pointerUp() = 0;
    virtual void setTouchCount(int fingers) = 0;
    // A key of front end `from` (one of KeyFrontEnd): what the game made of it.
    virtual KeyOutcome key(const KeyChord& chord, unsigned from) = 0;
    // Wheel or touchpad steps, positive down.
    virtual void scroll(float steps) = 0;
    // Focus loss, iconifying or a hidden page pauses.
    virtual void setPaused(bool paused) = 0;
};
