// Touch and mouse on the canvas through the browser's own events, fed to the shared Input: the
// first finger down is the primary pointer until it lifts, the touch count is the fingers on
// the screen, the left mouse button is the primary pointer too. Handled events are consumed so
// that no scroll, zoom, emulated mouse event or context menu takes a drag away.
#pragma once

#include "platform/Input.h"
#include "platform/web/WebCanvas.h"

class WebInput {
public:
    WebInput(Input& input, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // What the event handlers report; positions in CSS pixels from the canvas' top left.
    void fingerDown(long id, double cssX, double cssY);
    void fingerMove(long id, double cssX, double cssY);
    void fingerUp(long id, double cssX, double cssY);
    void setFingerCount(int fingers) { input_.setTouchCount(fingers); }
    void mouseDown(double cssX, double cssY);
    void mouseMove(double cssX, double cssY);
    void mouseUp(double cssX, double cssY);

    long primaryTouch() const { return primaryTouch_; }

private:
    void moveTo(double cssX, double cssY);

    Input& input_;
    const WebCanvas& canvas_;
    long primaryTouch_ = -1;  // the finger that is the pointer, or -1
    bool mouseDown_ = false;
};
