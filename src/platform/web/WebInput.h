// Touch, mouse and keys on the page through the browser's own events, fed to the game: the first
// finger down is the primary pointer until it lifts, the touch count is the fingers on the
// screen, the left mouse button is the primary pointer too, the desktop's keys (WebKeys.h) act
// as the buttons and play by keys, and the wheel over the canvas scrolls the menu. Handled
// events are consumed so that no scroll, zoom or emulated mouse event takes a drag away.
#pragma once

#include "engine/InputSink.h"
#include "engine/Math.h"
#include "platform/web/WebCanvas.h"

class WebInput {
public:
    WebInput(InputSink& game, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // What the event handlers report; positions in CSS pixels from the canvas' top left.
    void fingerDown(long id, double cssX, double cssY);
    void fingerMove(long id, double cssX, double cssY);
    void fingerUp(long id, double cssX, double cssY);
    void setFingerCount(int fingers) { game_.setTouchCount(fingers); }
    void mouseDown(double cssX, double cssY);
    void mouseMove(double cssX, double cssY);
    void mouseUp(double cssX, double cssY);
    KeyOutcome key(const KeyChord& chord) { return game_.key(chord, kPageKeys); }
    // Wheel steps over the canvas, positive down.
    void wheel(double steps) { game_.scroll(static_cast<float>(steps)); }

private:
    Vec2 toPixels(double cssX, double cssY) const;

    InputSink& game_;
    const WebCanvas& canvas_;
    long primaryTouch_ = -1;  // the finger that is the pointer, or -1
    bool mouseDown_ = false;
};
