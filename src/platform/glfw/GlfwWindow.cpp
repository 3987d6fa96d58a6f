// Creating the GLFW window and context, focus and iconify reports, full screen.
#include "platform/glfw/GlfwWindow.h"

#include <cmath>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/InputSink.h"
#include "engine/Log.h"

namespace {

constexpr int kSamples = 4;
constexpr double kIconifiedWait = 0.25;  // seconds between polls while nothing shows

// GLFW's error callback carries no user pointer, so the log is reached through this pointer. It is
// set in open and must stay valid until the destructor clears it.
Log* errorLog = nullptr;

void reportError(int code, const char* description) {
    if (errorLog) errorLog->warning("GLFW error " + std::to_string(code) + ": " + description);
}

// Mesa renders in software when told to, or when there is no GPU device to open (a render
// node, or the vendor driver's own device).
bool hardwareRendererLikely() {
#ifndef __linux__
    // Elsewhere than Linux the answer is given here and the checks below never run.
    return true;
#endif
    // Unset, empty and "0" do not force software; another value, such as "1", does.
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && std::strcmp(forced, "0") != 0) return false;
    // With an error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    // A prefix test: "renderD128" counts, "card0" does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

GlfwWindow* owner(GLFWwindow* window) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
}

}  // namespace

GlfwWindow::~GlfwWindow() {
    // The window goes before GLFW itself, and the log pointer last, so errors raised while
    // shutting down are still logged.
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
    errorLog = nullptr;
}

bool GlfwWindow::open(const WindowConfig& config, Log& log) {
    // Set before glfwInit, so that a failing start can already report its reason.
    errorLog = &log;
    glfwSetErrorCallback(reportError);
    if (!glfwInit()) {
        log.error("Cannot open a window (no display?)");
        return false;
    }
    pointerInput_ = config.pointerInput;
    // Multisampling on a software rasterizer costs several times the frame, so it is asked
    // for only where a hardware renderer may answer; one window, and one without it if the
    // first cannot be made.
    const bool software = !hardwareRendererLikely();
    if (config.multisample && software) log.info("Software rendering: multisampling is off");
    // With multisampling wanted and hardware likely this tries 4 samples, then 0. Otherwise the
    // list is 0, 0 and the break below ends it after one attempt.
    for (int samples : {config.multisample && !software ? kSamples : 0, 0}) {
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_DEPTH_BITS, 0);  // layers are drawn back to front
        glfwWindowHint(GLFW_SAMPLES, samples);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
        window_ = glfwCreateWindow(config.width, config.height, "Stripemix", nullptr, nullptr);
        if (window_ || samples == 0) break;
    }
    if (!window_) {
        log.error("Cannot create an OpenGL ES 2 window");
        return false;
    }
    // The swap interval applies to the current context, so this comes first.
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(1);
    // The callbacks below fetch this pointer and the lambdas use it without a null check, so it is
    // set before they are installed.
    glfwSetWindowUserPointer(window_, this);
    glfwSetWindowFocusCallback(
        window_, [](GLFWwindow* w, int focused) { owner(w)->focusChanged(focused != 0); });
    glfwSetWindowIconifyCallback(
        window_, [](GLFWwindow* w, int iconified) { owner(w)->iconifyChanged(iconified != 0); });
    glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) { owner(w)->redrawRequested(); });
    installInputCallbacks(window_);
    return true;
}

// Not owned: the game must outlive its use here. Until this call focus and iconify changes are
// only remembered in the flags.
void GlfwWindow::connect(InputSink& game) { game_ = &game; }

void GlfwWindow::poll() {
    // Waiting keeps a hidden game from spinning, at about four rounds a second; an event ends the
    // wait early.
    if (iconified_)
        glfwWaitEventsTimeout(kIconifiedWait);
    else
        glfwPollEvents();
}

void GlfwWindow::waitEvents(double seconds) {
    // Infinity is no valid timeout for GLFW, so it gets the untimed call; zero only handles what
    // is already queued.
    if (std::isinf(seconds))
        glfwWaitEvents();
    else if (seconds > 0)
        glfwWaitEventsTimeout(seconds);
    else
        glfwPollEvents();
}

bool GlfwWindow::takeRedrawRequest() {
    // Reading clears the flag, so several refreshes between two calls count as one.
    const bool requested = redrawRequested_;
    redrawRequested_ = false;
    return requested;
}

// Only raises the flag that closeRequested reads; the window stays until the destructor.
void GlfwWindow::requestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

bool GlfwWindow::closeRequested() const { return glfwWindowShouldClose(window_) != 0; }

void GlfwWindow::framebufferSize(int& width, int& height) const {
    glfwGetFramebufferSize(window_, &width, &height);
}

void GlfwWindow::swap() { glfwSwapBuffers(window_); }

void GlfwWindow::resize(int width, int height) { glfwSetWindowSize(window_, width, height); }

bool GlfwWindow::copyText(const std::string& text) {
    if (!window_) return false;
    glfwSetClipboardString(window_, text.c_str());
    return true;
}

std::string GlfwWindow::clipboardText() const {
    // The string belongs to GLFW and may be null, hence the copy and the empty fallback.
    const char* text = window_ ? glfwGetClipboardString(window_) : nullptr;
    return text ? std::string(text) : std::string();
}

void GlfwWindow::focusChanged(bool focused) {
    focused_ = focused;
    // Both flags decide: a window restored without focus stays paused.
    if (game_) game_->setPaused(!focused_ || iconified_);
}

void GlfwWindow::iconifyChanged(bool iconified) {
    iconified_ = iconified;
    if (game_) game_->setPaused(!focused_ || iconified_);
}

void GlfwWindow::toggleFullscreen() {
    // A window has a monitor only in full screen, so GLFW itself holds the current mode.
    if (glfwGetWindowMonitor(window_)) {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_,
                             windowedHeight_, 0);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    // Saved before the switch, since afterwards GLFW would report the full-screen geometry.
    glfwGetWindowPos(window_, &windowedX_, &windowedY_);
    glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}
