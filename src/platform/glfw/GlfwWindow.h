// The desktop window: GLFW with an OpenGL ES 2 context, resizable, vsynced, high-DPI aware
// (the game sees framebuffer pixels), 4x MSAA when offered, F11 for full screen.
#pragma once

#include "platform/glfw/AppWindow.h"

struct GLFWwindow;

class GlfwWindow : public AppWindow {
public:
    GlfwWindow() = default;
    ~GlfwWindow() override;
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    bool open(const WindowConfig& config, Log& log) override;
    void connect(InputSink& game) override;
    void poll() override;
    void waitEvents(double seconds) override;
    bool takeRedrawRequest() override;
    bool closeRequested() const override;
    bool iconified() const override { return iconified_; }
    void framebufferSize(int& width, int& height) const override;
    void swap() override;
    void resize(int width, int height) override;
    bool copyText(const std::string& text) override;
    std::string clipboardText() const override;
    float touchPixels() const override;
    void toggleFullscreen();
    void requestClose();

    // Used by the callbacks.
    InputSink* game() const { return game_; }
    bool pointerInput() const { return pointerInput_; }
    void focusChanged(bool focused);
    void iconifyChanged(bool iconified);
    void redrawRequested() { redrawRequested_ = true; }

private:
    GLFWwindow* window_ = nullptr;
    InputSink* game_ = nullptr;
    bool pointerInput_ = true;
    bool focused_ = true, iconified_ = false, redrawRequested_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
};

// Mouse buttons, cursor and keys of the window to the game (GlfwInput.cpp).
void installInputCallbacks(GLFWwindow* window);
