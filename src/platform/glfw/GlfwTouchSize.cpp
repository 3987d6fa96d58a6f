// How many framebuffer pixels a fingertip needs in the window: the desktop's own 44 (its content
// scale), or 7 mm on the monitor where GLFW knows the monitor's physical size.
#include <GLFW/glfw3.h>

#include <algorithm>

#include "platform/glfw/GlfwWindow.h"

namespace {

constexpr float kTouchPoints = 44;
constexpr float kTouchMillimetres = 7;

}  // namespace

float GlfwWindow::touchPixels() const {
    if (!window_) return kTouchPoints;
    int windowWidth = 0, windowHeight = 0, framebufferWidth = 0, framebufferHeight = 0;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window_, &framebufferWidth, &framebufferHeight);
    const float framebufferPerWindow =
        windowWidth > 0 ? static_cast<float>(framebufferWidth) / static_cast<float>(windowWidth)
                        : 1;
    float scaleX = 1, scaleY = 1;
    glfwGetWindowContentScale(window_, &scaleX, &scaleY);
    // The content scale is in framebuffer pixels where the two sizes agree; where the window
    // counts in points (a framebuffer twice as large), the scale is the same ratio again.
    float pixels = kTouchPoints * std::max(scaleX, framebufferPerWindow);
    GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    int widthMm = 0, heightMm = 0;
    if (monitor) glfwGetMonitorPhysicalSize(monitor, &widthMm, &heightMm);
    if (mode && widthMm > 0) {
        const float perMm = static_cast<float>(mode->width) / static_cast<float>(widthMm);
        pixels = std::max(pixels, kTouchMillimetres * perMm * framebufferPerWindow);
    }
    return pixels;
}
