// The left mouse button as the primary pointer, in framebuffer pixels with y up, the wheel
// over the menu, and the keys named as chords for the game's table of controls (which also
// says when a key is the window's own: F11 full screen, Ctrl+Q quit).
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>
#include <utility>

#include "engine/InputSink.h"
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

InputSink* pointerTarget(GLFWwindow* window) {
    GlfwWindow* w = owner(window);
    return w && w->pointerInput() ? w->game() : nullptr;
}

void onButton(GLFWwindow* window, int button, int action, int) {
    InputSink* game = pointerTarget(window);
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
    InputSink* game = pointerTarget(window);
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

// GLFW's key codes as chord names; letters and digits are their own.
std::string keyName(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return std::string(1, static_cast<char>('a' + key - GLFW_KEY_A));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return std::string(1, static_cast<char>('0' + key - GLFW_KEY_0));
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F25) {
        // Appended, not "f" + ...: GCC 12's release build misreads that as overlapping copies.
        std::string name = "f";
        name += std::to_string(key - GLFW_KEY_F1 + 1);
        return name;
    }
    static const std::pair<int, const char*> kNamed[] = {
        {GLFW_KEY_ESCAPE, "escape"},
        {GLFW_KEY_SPACE, "space"},
        {GLFW_KEY_ENTER, "enter"},
        {GLFW_KEY_KP_ENTER, "enter"},
        {GLFW_KEY_TAB, "tab"},
        {GLFW_KEY_LEFT, "left"},
        {GLFW_KEY_RIGHT, "right"},
        {GLFW_KEY_UP, "up"},
        {GLFW_KEY_DOWN, "down"},
        {GLFW_KEY_PAGE_UP, "pageup"},
        {GLFW_KEY_PAGE_DOWN, "pagedown"},
        {GLFW_KEY_HOME, "home"},
        {GLFW_KEY_END, "end"},
    };
    for (const auto& [code, name] : kNamed)
        if (key == code) return name;
    // The code entry's: Backspace erases, "-" (and with Shift "_") is a symbol of full-level codes.
    if (key == GLFW_KEY_BACKSPACE) return "backspace";
    if (key == GLFW_KEY_MINUS) return "minus";
    return {};
}

void onKey(GLFWwindow* window, int key, int, int action, int mods) {
    GlfwWindow* w = owner(window);
    if (!w || !w->game() || action == GLFW_RELEASE) return;
    KeyChord chord;
    chord.name = keyName(key);
    if (chord.name.empty()) return;
    chord.ctrl = (mods & GLFW_MOD_CONTROL) != 0;
    chord.shift = (mods & GLFW_MOD_SHIFT) != 0;
    chord.alt = (mods & GLFW_MOD_ALT) != 0;
    chord.meta = (mods & GLFW_MOD_SUPER) != 0;
    chord.repeat = action == GLFW_REPEAT;
    switch (w->game()->key(chord, kWindowKeys)) {
        case KeyOutcome::FullScreen:
            if (!chord.repeat) w->toggleFullscreen();
            break;
        case KeyOutcome::Quit:
            w->requestClose();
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
