// The window's display as desktopTouchPixels needs it: content scale, framebuffer scale and the
// monitor's width in pixels and millimetres where GLFW knows them.
#include <GLFW/glfw3.h>

#include "engine/TouchSize.h"
#include "platform/glfw/GlfwWindow.h"

float GlfwWindow::touchPixels() const {
    if (!window_) return kTouchPoints;
    DesktopDisplay d;
    int windowWidth = 0, windowHeight = 0, framebufferWidth = 0, framebufferHeight = 0;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window_, &framebufferWidth, &framebufferHeight);
    if (windowWidth > 0)
        d.framebufferPerWindow =
            static_cast<float>(framebufferWidth) / static_cast<float>(windowWidth);
    float scaleY = 1;
    glfwGetWindowContentScale(window_, &d.contentScale, &scaleY);
    GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    if (const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr) {
        int heightMm = 0;
        glfwGetMonitorPhysicalSize(monitor, &d.monitorWidthMm, &heightMm);
        d.monitorWidth = mode->width;
    }
    return desktopTouchPixels(d);
}
