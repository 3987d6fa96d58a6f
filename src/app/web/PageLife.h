// What the browser does to a page on a phone: a hidden tab pauses the game (with its pause
// report), holds its clock and suspends its audio, and on return resumes all three; a lost WebGL
// context stops the drawing until the browser gives it back, when every GL object is made again
// and the same frame is drawn, the game and progress untouched.
#pragma once

#include <utility>

#include "app/common/GlGame.h"
#include "engine/Log.h"

class PageLife {
public:
    // Listens to the page from here on; `context` is the canvas' WebGL context.
    PageLife(GlGame& game, Log& log, int context);
    ~PageLife();
    PageLife(const PageLife&) = delete;
    PageLife& operator=(const PageLife&) = delete;

    // False while the page is hidden or has no context: no step, no draw, the clock held.
    bool running() const { return !hidden_ && !contextLost_; }
    // Whether the picture must be drawn again though the game shows nothing new (the context
    // came back empty); asking clears it.
    bool takeRedraw() { return std::exchange(redraw_, false); }

    void setHidden(bool hidden);
    void contextLost();
    void contextRestored();

private:
    GlGame& game_;
    Log& log_;
    int context_;
    bool hidden_ = false, contextLost_ = false, redraw_ = false;
};
