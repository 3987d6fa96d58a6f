// The page's visibility and WebGL context events.
#include "app/web/PageLife.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Translate.h"
#include "platform/web/WebAudioUnlock.h"
#include "platform/web/WebCanvas.h"

namespace {

// The page's line over the canvas while the game cannot draw; an empty text takes it away.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_graphics_note, (const char* text), {
    if (typeof showGraphicsNote === "function") showGraphicsNote(UTF8ToString(text));
});
// clang-format on

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<PageLife*>(data)->setHidden(e->hidden != 0);
    return EM_FALSE;
}

// Handling the loss tells the browser the page wants its context back.
EM_BOOL onContextLost(int, const void*, void* data) {
    static_cast<PageLife*>(data)->contextLost();
    return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void* data) {
    static_cast<PageLife*>(data)->contextRestored();
    return EM_TRUE;
}

}  // namespace

PageLife::PageLife(GlGame& game, Log& log, int context)
    : game_(game), log_(log), context_(context) {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibilityChange);
    emscripten_set_webglcontextlost_callback(WebCanvas::kSelector, this, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(WebCanvas::kSelector, this, EM_FALSE,
                                                 onContextRestored);
}

PageLife::~PageLife() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(WebCanvas::kSelector, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(WebCanvas::kSelector, nullptr, EM_FALSE, nullptr);
}

void PageLife::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    game_.session().setPaused(hidden);
    if (hidden)
        suspendAudio();
    else
        resumeAudio();
}

void PageLife::contextLost() {
    contextLost_ = true;
    log_.warning("The WebGL context was lost; the game waits for it to come back");
    // Nothing can be drawn now, so the page says it in a line of its own.
    stripemix_graphics_note(
        tr("The game's graphics were lost: it waits for the browser to give them back."));
}

void PageLife::contextRestored() {
    if (emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS ||
        !game_.restoreGraphics()) {
        log_.error("The WebGL context came back but the game could not draw on it");
        stripemix_graphics_note(
            tr("The graphics came back but the game cannot draw on them. Reload the page to play "
               "on."));
        return;  // stays stopped
    }
    stripemix_graphics_note("");
    contextLost_ = false;
    redraw_ = true;
    log_.info("The WebGL context is back; graphics made again");
}
