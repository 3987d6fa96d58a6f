// The window the game draws into, as the frame loop sees it: GLFW natively; the web build
// puts the browser's canvas behind the same calls.
#pragma once

#include <string>

class InputSink;
class Log;

struct WindowConfig {
    int width = 540;
    int height = 960;
    bool multisample = true;   // 4x MSAA where the platform gives it
    bool pointerInput = true;  // off while a replay drives the pointer
};

class AppWindow {
public:
    virtual ~AppWindow() = default;
    // Opens the window with a current OpenGL ES 2 context; false (logged) when it cannot.
    virtual bool open(const WindowConfig& config, Log& log) = 0;
    // From now on input, focus, iconifying and keys go to the game.
    virtual void connect(InputSink& game) = 0;
    virtual void poll() = 0;
    // Sleeps until an event arrives or `seconds` pass (infinity: until an event), then handles
    // what arrived.
    virtual void waitEvents(double seconds) = 0;
    // True once after the window system asked for the picture again (uncovered, exposed).
    virtual bool takeRedrawRequest() = 0;
    virtual bool closeRequested() const = 0;
    virtual bool iconified() const = 0;
    virtual void framebufferSize(int& width, int& height) const = 0;
    virtual void swap() = 0;
    virtual void resize(int width, int height) = 0;
    // The system clipboard: puts text on it (false where there is none) and reads it back.
    virtual bool copyText(const std::string&) { return false; }
    virtual std::string clipboardText() const { return {}; }
    // The side a fingertip needs in framebuffer pixels: 44 of the desktop's own (its content
    // scale) or 7 mm on the monitor, whichever is larger.
    virtual float touchPixels() const { return 44; }
};
