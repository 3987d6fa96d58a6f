// Start-up on the page's canvas and the animation-frame step.
#include "app/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Translate.h"
#include "game/Game.h"
#include "platform/web/WebAudioUnlock.h"
#include "platform/web/WebMotion.h"

namespace {

constexpr double kTouchCssPixels = 44;        // the side a fingertip needs
constexpr double kLongestFrameSeconds = 0.1;  // a background tab does not jump the game ahead

// The browser's languages, most wanted first, a line each ("de-DE", "en").
// clang-format off
EM_JS(void, stripemix_page_languages, (char* out, int size), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ""];
    stringToUTF8(list.join("\n"), out, size);
});
// clang-format on

std::vector<std::string> pageLanguages() {
    char buffer[512] = {};
    stripemix_page_languages(buffer, sizeof buffer);
    std::vector<std::string> out;
    std::string line;
    for (const char* c = buffer; *c; ++c) {
        if (*c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    out.push_back(line);
    return out;
}

GlGameOptions gameOptions(Log& log, Prefs& stored, Reporter& reporter, AudioDevice& audio) {
    Language::setSystem(Language::fromLocales(pageLanguages()));
    GlGameOptions options;
    options.audio = &audio;
    options.prefs = &stored;  // progress lives in the browser's storage, written at every set
    options.log = &log;
    options.reporter = &reporter;  // the reports go to the console
    return options;
}

// The loading line goes; the tests and the start-up measurement read the time.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_page_ready, (), {
    window.stripemixFirstFrameAt = performance.now();
    document.body.classList.add("ready");
});
// clang-format on

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_page_problem, (const char* text), {
    if (typeof showProblem === "function") showProblem(UTF8ToString(text));
});
// clang-format on

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(double, stripemix_ms_since_navigation, (), { return performance.now(); });
// clang-format on

// Any input, a resize, the page's visibility or its WebGL context changing, or the timer, starts
// the animation frames again. The listeners capture on the window, so they see every event
// before the game's own handlers do: the game takes in the seconds slept first, then the event.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_sleep_until_woken, (double timeoutMs), {
    if (!Module.stripemixWake) {
        Module.stripemixWake = function() {
            if (!Module.stripemixAsleep) return;
            Module.stripemixAsleep = false;
            clearTimeout(Module.stripemixWakeTimer);
            Module["_stripemix_woken"]();
        };
        ["pointerdown", "pointermove", "pointerup", "pointercancel", "mousedown", "mousemove",
         "mouseup", "touchstart", "touchmove", "touchend", "touchcancel", "wheel", "keydown",
         "keyup", "click", "input", "paste", "focus", "blur", "resize", "visibilitychange",
         "webglcontextlost", "webglcontextrestored", "storage", "message"].forEach(function(name) {
            window.addEventListener(name, Module.stripemixWake, { capture: true, passive: true });
        });
        if (window.visualViewport) window.visualViewport.addEventListener("resize", Module.stripemixWake);
    }
    Module.stripemixAsleep = true;
    if (timeoutMs >= 0) Module.stripemixWakeTimer = setTimeout(Module.stripemixWake, timeoutMs);
});
// clang-format on

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_wake_now, (), {
    if (Module.stripemixWake) Module.stripemixWake();
});
// clang-format on

const char* onBeforeUnload(int, const void*, void* data) {
    static_cast<Session*>(data)->quit();
    return nullptr;  // no "leave this page?" question
}

}  // namespace

// Called by the page's listeners when an event or the timer ends a sleep: the animation frames
// start again.
extern "C" EMSCRIPTEN_KEEPALIVE void stripemix_woken() {
    if (WebApp* app = runningWebApp(); app && app->woken()) requestAnimationFrames();
}

WebApp::WebApp()
    : stored_(log_),
      audio_([this] { return WebAudio::openDefault(log_); }),
      game_(gameOptions(log_, stored_, reporter_, audio_)) {}

WebApp::~WebApp() {
    back_.reset();
    life_.reset();
    emscripten_set_beforeunload_callback(nullptr, nullptr);
    input_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

namespace {

// Text the page handed over percent-encoded, so that a NUL in it is not where it ends.
std::string percentDecoded(const char* text) {
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; text[i] != '\0'; ++i) {
        if (text[i] == '%' && text[i + 1] != '\0' && text[i + 2] != '\0' && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// The page's "?level=" opens the level a full-level code carries, and "?code=" the generated
// level a code names; a bad one is logged, and the menu shows with a card saying why. The code
// comes over whole, NUL and control characters too, for the card to show what the link held.
void WebApp::openPageCode() {
    const char* code = emscripten_run_script_string(
        "(function(q){return encodeURIComponent(q.get('level')||q.get('code')||'')})"
        "(new URLSearchParams(window.location.search))");
    if (code && *code) game_.session().openCodeAtStart(percentDecoded(code));
}

bool WebApp::start() {
    canvas_.refresh();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page never shows through
    attributes.depth = EM_FALSE;  // layers are drawn back to front
    attributes.antialias = EM_TRUE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.enableExtensionsByDefault = EM_FALSE;  // core WebGL 1 is all the game draws with
    context_ = emscripten_webgl_create_context(WebCanvas::kSelector, &attributes);
    if (context_ <= 0 ||
        emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        log_.error("No WebGL context on the canvas");
        stripemix_page_problem(
            "This browser cannot draw the game: WebGL is switched off or missing.");
        return false;
    }
    if (!game_.init(canvas_.width(), canvas_.height())) {
        stripemix_page_problem(
            "The game could not set up its graphics. Reload the page to try again.");
        return false;
    }
    input_ = std::make_unique<WebInput>(game_.session(), canvas_);
    resumeAudioOnFirstGesture();
    life_ = std::make_unique<PageLife>(game_, log_, context_);
    emscripten_set_beforeunload_callback(&game_.session(), onBeforeUnload);
    links_ = std::make_unique<PageLinks>(game_.session().sharing());
    game_.session().start();
    Announcer& announcer = addAnnouncer(game_.session());
    speech_ = std::make_unique<PageSpeech>(announcer, stored_);
    openPageCode();
    back_ = std::make_unique<PageBack>(game_.session());
    boardText_ = std::make_unique<PageBoardText>(game_.game().keys, game_.game().flow, announcer,
                                                 game_.game().controls);
    lastFrameMs_ = emscripten_get_now();
    return true;
}

bool WebApp::frame() {
    const double now = emscripten_get_now();
    if (!life_->running()) {  // hidden, or no context to draw on: the game clock holds
        lastFrameMs_ = now;
        return true;
    }
    // The page opens in the player's language: when its files are on their way, "Loading…"
    // stays and the game waits for them (or for their failure, and then opens in English).
    languages_.update();
    if (!firstFrameDrawn_ && languages_.fetching()) {
        lastFrameMs_ = now;
        return true;
    }
    const float dt =
        static_cast<float>(std::clamp((now - lastFrameMs_) / 1000.0, 0.0, kLongestFrameSeconds));
    lastFrameMs_ = now;
    Session& session = game_.session();

    // A rotation or resize under a finger: the session's step lets the stripe being drawn go.
    canvas_.refresh();
    game_.setScreenSize(canvas_.width(), canvas_.height());
    game_.screen().touchPixels = static_cast<float>(kTouchCssPixels * canvas_.pixelsPerCssX());
    game_.game().motion.asked = pageAsksLessMotion();
    const bool changed = session.frame(dt);
    languages_.update();  // a language chosen in this frame sends for its files
    back_->update();
    boardText_->update();
    speech_->update();
    // After Back's own entry is pushed, so the code goes into that entry and not the menu's.
    links_->update();
    // The page's buttons show with the menu (its opening too) but wait while a card shows, as
    // the game under it does; the menu keeps clear of them.
    Game& game = game_.game();
    const bool menuShows = game.levelMenu.menu && game.levelMenu.menu->activeInHierarchy();
    game.band.pageControls = progressButtons_.update(menuShows && !session.notices().showing());
    pageTexts_.update();
    // A frame that shows nothing new leaves the canvas as it is: the browser keeps showing
    // the last picture drawn.
    const bool resized = canvas_.width() != drawnWidth_ || canvas_.height() != drawnHeight_;
    const bool redraw = life_->takeRedraw();
    if (changed || resized || redraw || !firstFrameDrawn_) draw();
    audio_.startHeldSounds();
    // A still game asks for no frames until something can change.
    const double idle = session.idleFor();
    if (idle > 0 && firstFrameDrawn_ && !boardText_->busy()) {
        sleep(idle);
        return false;
    }
    return true;
}

void WebApp::sleep(double seconds) {
    asleep_ = true;
    game_.session().beginSleep([] { return emscripten_get_now() / 1000.0; }, lastFrameMs_ / 1000.0);
    stripemix_sleep_until_woken(std::isinf(seconds) ? -1.0 : seconds * 1000.0);
}

bool WebApp::woken() {
    if (!std::exchange(asleep_, false)) return false;
    // The seconds slept pass as the frames they held; the next frame takes the rest. Woken by
    // the page hiding or losing its context, this is the moment the clock stops.
    lastFrameMs_ = emscripten_get_now() - game_.session().wakeUp() * 1000.0;
    return true;
}

void WebApp::wake() { stripemix_wake_now(); }

void WebApp::pageBack() {
    if (!back_) return;
    back_->back();
    wake();
}

void WebApp::draw() {
    game_.draw(canvas_.width(), canvas_.height());
    drawnWidth_ = canvas_.width();
    drawnHeight_ = canvas_.height();

    if (!firstFrameDrawn_) {
        firstFrameDrawn_ = true;
        stripemix_page_ready();
        log_.info("First frame drawn " +
                  std::to_string(static_cast<long>(stripemix_ms_since_navigation())) +
                  " ms after navigation");
    }
}
