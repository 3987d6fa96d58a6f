// The browser's touch and mouse handlers and the pointer rules they feed.
#include "platform/web/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/WebKeys.h"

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
    // A touch's start stays the browser's too: a second finger may begin its pinch zoom (the
    // canvas' touch-action lets no other gesture through). A one-finger move and every end are
    // the game's: no emulated mouse events, no click after a tap.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE && e->numTouches > 1) return EM_FALSE;
    return EM_TRUE;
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

// What has the keyboard's focus on the page: 2 for a text field (every key is its own), 3 for the
// board's list (4 while a dot is picked in it), 1 for a page button (Space and Enter press it), 0
// for the canvas or the page itself.
int pageFocus() {
    // No commas in the script: they would split the macro's argument.
    return EM_ASM_INT({
        const a = document.activeElement;
        if (!a) return 0;
        const t = a.tagName;
        if (a.isContentEditable || t == 'INPUT' || t == 'TEXTAREA' || t == 'SELECT') return 2;
        if (a.getAttribute('role') == 'listbox') return a.hasAttribute('data-picked') ? 4 : 3;
        return t == 'BUTTON' ? 1 : 0;
    });
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    auto& web = *static_cast<WebInput*>(data);
    WebKeyPress press;
    press.key = e->key;
    press.ctrl = e->ctrlKey;
    press.shift = e->shiftKey;
    press.alt = e->altKey;
    press.meta = e->metaKey;
    press.repeat = e->repeat;
    const KeyChord chord = webKeyChord(press);
    const int focus = pageFocus();
    const bool pressesButton = chord.name == "space" || chord.name == "enter";
    // The list moves, picks and lays with its own keys; Esc lets go of a picked dot there, and
    // otherwise, like every other key, is the game's (undo, hint, the menu...).
    const std::string& n = chord.name;
    const bool listKey = pressesButton || n == "up" || n == "down" || n == "home" || n == "end" ||
                         (focus == 4 && n == "escape");
    if (focus == 2 || (focus == 1 && pressesButton) || (focus >= 3 && listKey)) return EM_FALSE;
    // What the game does not take is the browser's: its default goes on.
    return web.key(chord) == KeyOutcome::NotTaken ? EM_FALSE : EM_TRUE;
}

// The wheel or a touchpad over the canvas scrolls the menu, not the page. A wheel notch is
// about 100 pixels or 3 lines in the browsers; Ctrl with the wheel is the browser's zoom.
EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* data) {
    auto& web = *static_cast<WebInput*>(data);
    if (e->mouse.ctrlKey || e->mouse.metaKey) return EM_FALSE;
    double steps = e->deltaY;
    if (e->deltaMode == DOM_DELTA_PIXEL)
        steps /= 100.0;
    else if (e->deltaMode == DOM_DELTA_LINE)
        steps /= 3.0;
    web.wheel(steps);
    return EM_TRUE;
}

// Sets every handler for `input`, or with nullptr takes them all off again. Moves and the
// release are followed on the whole document, so a drag that leaves the canvas still ends; the
// page lays the canvas at its top left, so positions agree.
void listen(WebInput* input) {
    const char* c = WebCanvas::kSelector;
    const auto touch = input ? onTouch : nullptr;
    const auto mouse = input ? onMouse : nullptr;
    emscripten_set_touchstart_callback(c, input, EM_TRUE, touch);
    emscripten_set_touchmove_callback(c, input, EM_TRUE, touch);
    emscripten_set_touchend_callback(c, input, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(c, input, EM_TRUE, touch);
    emscripten_set_mousedown_callback(c, input, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, input, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, input, EM_TRUE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_TRUE,
                                    input ? onKey : nullptr);
    emscripten_set_wheel_callback(c, input, EM_TRUE, input ? onWheel : nullptr);
}

}  // namespace

WebInput::WebInput(InputSink& game, const WebCanvas& canvas) : game_(game), canvas_(canvas) {
    listen(this);
}

WebInput::~WebInput() { listen(nullptr); }

Vec2 WebInput::toPixels(double cssX, double cssY) const {
    // The game wants drawing-buffer pixels with the origin at the bottom left.
    return {static_cast<float>(cssX * canvas_.pixelsPerCssX()),
            static_cast<float>(canvas_.height() - cssY * canvas_.pixelsPerCssY())};
}

void WebInput::fingerDown(long id, double cssX, double cssY) {
    if (primaryTouch_ >= 0 || mouseDown_) return;
    primaryTouch_ = id;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerDown(p.x, p.y);
}

void WebInput::fingerMove(long id, double cssX, double cssY) {
    if (id != primaryTouch_) return;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerMove(p.x, p.y);
}

void WebInput::fingerUp(long id, double cssX, double cssY) {
    if (id != primaryTouch_) return;
    primaryTouch_ = -1;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerMove(p.x, p.y);
    game_.pointerUp();
}

void WebInput::mouseDown(double cssX, double cssY) {
    if (primaryTouch_ >= 0 || mouseDown_) return;
    mouseDown_ = true;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerDown(p.x, p.y);
}

void WebInput::mouseMove(double cssX, double cssY) {
    if (primaryTouch_ >= 0) return;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerMove(p.x, p.y);
}

void WebInput::mouseUp(double cssX, double cssY) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    const Vec2 p = toPixels(cssX, cssY);
    game_.pointerMove(p.x, p.y);
    game_.pointerUp();
}
