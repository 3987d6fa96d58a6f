// The browser's touch and mouse handlers and the pointer rules they feed.
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

namespace {

constexpr int kLeftButton = 0;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& web = *static_cast<WebInput*>(data);
    const bool ending = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    int fingers = 0;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!(ending && t.isChanged)) ++fingers;
    }
    // The count first: a finger that lands and the press it makes arrive in the same frame.
    web.setFingerCount(fingers);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const double x = static_cast<double>(t.targetX), y = static_cast<double>(t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            web.fingerDown(t.identifier, x, y);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            web.fingerMove(t.identifier, x, y);
        else
            web.fingerUp(t.identifier, x, y);
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& web = *static_cast<WebInput*>(data);
    const double x = static_cast<double>(e->targetX), y = static_cast<double>(e->targetY);
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button != kLeftButton) return EM_FALSE;
        web.mouseDown(x, y);
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        web.mouseMove(x, y);
        return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button != kLeftButton) return EM_FALSE;
        web.mouseUp(x, y);
        return EM_TRUE;
    default:
        return EM_FALSE;
    }
}

}  // namespace

WebInput::WebInput(Input& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {
    const char* c = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, onTouch);
    // Moves and the release are followed on the whole document, so a drag that leaves the
    // canvas still ends; the page lays the canvas at its top left, so positions agree.
    emscripten_set_mousedown_callback(c, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
}

WebInput::~WebInput() {
    const char* c = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
}

void WebInput::moveTo(double cssX, double cssY) {
    // Input wants drawing-buffer pixels with the origin at the bottom left.
    const float x = static_cast<float>(cssX * canvas_.pixelsPerCssX());
    const float y = static_cast<float>(canvas_.height() - cssY * canvas_.pixelsPerCssY());
    input_.pointerMove(x, y);
}

void WebInput::fingerDown(long id, double cssX, double cssY) {
    if (primaryTouch_ >= 0 || mouseDown_) return;
    primaryTouch_ = id;
    moveTo(cssX, cssY);
    const Vec3 p = input_.position();
    input_.pointerDown(p.x, p.y);
}

void WebInput::fingerMove(long id, double cssX, double cssY) {
    if (id == primaryTouch_) moveTo(cssX, cssY);
}

void WebInput::fingerUp(long id, double cssX, double cssY) {
    if (id != primaryTouch_) return;
    moveTo(cssX, cssY);
    input_.pointerUp();
    primaryTouch_ = -1;
}

void WebInput::mouseDown(double cssX, double cssY) {
    if (primaryTouch_ >= 0) return;
    mouseDown_ = true;
    moveTo(cssX, cssY);
    const Vec3 p = input_.position();
    input_.pointerDown(p.x, p.y);
}

void WebInput::mouseMove(double cssX, double cssY) {
    if (primaryTouch_ < 0) moveTo(cssX, cssY);
}

void WebInput::mouseUp(double cssX, double cssY) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    moveTo(cssX, cssY);
    input_.pointerUp();
}
