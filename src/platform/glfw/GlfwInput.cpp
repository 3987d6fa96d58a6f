// The left mouse button as the primary pointer, in framebuffer pixels with y up, the wheel
// over the menu, and the desktop keys: Esc menu (or letting go of a stripe drawn by keys),
// P/N and PageUp/PageDown previous/next level, M sound, F11 full screen, Ctrl+Z or Z undo,
// Ctrl+Y, Ctrl+Shift+Z or Y redo, R restart, H hint, the arrows and Space/Enter for the cursor
// and the menu focus, Home/End in the menu.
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

void onScroll(GLFWwindow* window, double, double dy) {
    GlfwWindow* w = owner(window);
    // GLFW's wheel is positive away from the player, which scrolls up.
    if (w && w->game()) w->game()->scroll(static_cast<float>(-dy));
}

void onKey(GLFWwindow* window, int key, int, int action, int mods) {
    GlfwWindow* w = owner(window);
    // Held arrows repeat, so the cursor runs on; the other keys act once a press.
    const bool repeatable =
        key == GLFW_KEY_LEFT || key == GLFW_KEY_RIGHT || key == GLFW_KEY_UP || key == GLFW_KEY_DOWN;
    if (!w || !(action == GLFW_PRESS || (action == GLFW_REPEAT && repeatable))) return;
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
        case GLFW_KEY_P:
            game->pressKey(GameKey::Previous);
            break;
        case GLFW_KEY_N:
            game->pressKey(GameKey::Next);
            break;
        case GLFW_KEY_M:
            game->pressKey(GameKey::SoundToggle);
            break;
        case GLFW_KEY_C:
            game->pressKey(GameKey::PaintMarksToggle);
            break;
        case GLFW_KEY_Z:
            game->pressKey((mods & GLFW_MOD_SHIFT) && (mods & GLFW_MOD_CONTROL) ? GameKey::Redo
                                                                                : GameKey::Undo);
            break;
        case GLFW_KEY_Y:
            game->pressKey(GameKey::Redo);
            break;
        case GLFW_KEY_R:
            game->pressKey(GameKey::Restart);
            break;
        case GLFW_KEY_H:
            game->pressKey(GameKey::Hint);
            break;
        case GLFW_KEY_LEFT:
            game->pressKey(GameKey::Left);
            break;
        case GLFW_KEY_RIGHT:
            game->pressKey(GameKey::Right);
            break;
        case GLFW_KEY_UP:
            game->pressKey(GameKey::Up);
            break;
        case GLFW_KEY_DOWN:
            game->pressKey(GameKey::Down);
            break;
        case GLFW_KEY_SPACE:
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            game->pressKey(GameKey::Select);
            break;
        case GLFW_KEY_PAGE_UP:
            game->pressKey(GameKey::PageUp);
            break;
        case GLFW_KEY_PAGE_DOWN:
            game->pressKey(GameKey::PageDown);
            break;
        case GLFW_KEY_HOME:
            game->pressKey(GameKey::Home);
            break;
        case GLFW_KEY_END:
            game->pressKey(GameKey::End);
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
    glfwSetScrollCallback(window, onScroll);
}
