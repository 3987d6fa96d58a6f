// The left mouse button as the primary pointer, in framebuffer pixels with y up, and the
// desktop keys: Esc menu, Left/Right previous/next, M sound, F11 full screen.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "game/Session.h"
#include "platform/glfw/GlfwWindow.h"

namespace {

GlfwWindow* owner(GLFWwindow* window) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
}

// Window coordinates (origin top-left) to framebuffer pixels (origin bottom-left).
void toPixels(GLFWwindow* window, double x, double y, float& px, float& py) {
    int w = 0, h = 0, fw = 0, fh = 0;
    glfwGetWindowSize(window, &w, &h);
    glfwGetFramebufferSize(window, &fw, &fh);
    const double sx = w > 0 ? static_cast<double>(fw) / w : 1,
                 sy = h > 0 ? static_cast<double>(fh) / h : 1;
    px = static_cast<float>(x * sx);
    py = static_cast<float>((h - y) * sy);
}

Session* pointerTarget(GLFWwindow* window) {
    GlfwWindow* w = owner(window);
    return w && w->pointerInput() ? w->game() : nullptr;
}

void onButton(GLFWwindow* window, int button, int action, int) {
    Session* game = pointerTarget(window);
    if (!game || button != GLFW_MOUSE_BUTTON_LEFT) return;
    if (action == GLFW_PRESS) {
        double x, y;
        glfwGetCursorPos(window, &x, &y);
        float px, py;
        toPixels(window, x, y, px, py);
        game->pointerDown(px, py);
    } else if (action == GLFW_RELEASE) {
        game->pointerUp();
    }
}

void onCursor(GLFWwindow* window, double x, double y) {
    Session* game = pointerTarget(window);
    if (!game) return;
    float px, py;
    toPixels(window, x, y, px, py);
    game->pointerMove(px, py);
}

void onKey(GLFWwindow* window, int key, int, int action, int) {
    GlfwWindow* w = owner(window);
    if (!w || action != GLFW_PRESS) return;
    if (key == GLFW_KEY_F11) {
        w->toggleFullscreen();
        return;
    }
    Session* game = w->game();
    if (!game) return;
    switch (key) {
        case GLFW_KEY_ESCAPE:
            game->pressKey(GameKey::Menu);
            break;
        case GLFW_KEY_LEFT:
            game->pressKey(GameKey::Previous);
            break;
        case GLFW_KEY_RIGHT:
            game->pressKey(GameKey::Next);
            break;
        case GLFW_KEY_M:
            game->pressKey(GameKey::SoundToggle);
            break;
        case GLFW_KEY_C:
            game->pressKey(GameKey::PaintMarksToggle);
            break;
        default:
            break;
    }
}

}  // namespace

void installInputCallbacks(GLFWwindow* window) {
    glfwSetMouseButtonCallback(window, onButton);
    glfwSetCursorPosCallback(window, onCursor);
    glfwSetKeyCallback(window, onKey);
}
