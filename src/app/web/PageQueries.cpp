// What the page may ask the running game: its state, the level on the board, and where a menu disc,
// a board cell or a button shows, in CSS pixels from the canvas' top left. The browser tests play
// through these.
#include <emscripten.h>

#include <string>

#include "app/replay/ScreenPoints.h"
#include "app/web/WebApp.h"
#include "game/Game.h"
#include "rules/NumberText.h"
#include "rules/generator/LevelGenerator.h"

namespace {

std::string answer;  // the text handed back, valid until the next query

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::optional<Vec3> screenPoint(WebApp& app, const std::string& what, int a, int b) {
    Game& game = app.game().game();
    const Screen& screen = app.game().screen();
    if (what == "disc") return levelDiscScreenPoint(game, a);
    if (what == "cell") return cellScreenPoint(game, screen, a, b);
    return buttonScreenPoint(app.game().session(), screen, what);
}

}  // namespace

extern "C" {

// The state's name; empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* stripemix_state() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return give("");
    return give(stateName(app->game().game().play().state()));
}

// The index of the level on the board (0 is level 1); -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int stripemix_level() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return -1;
    return app->game().game().play().levelIndex();
}

// The fingerprint of the level on the board (empty before the game runs), and of the level the
// generator makes from these parameters (empty when they make none): the browser tests compare
// them with the desktop build's.
EMSCRIPTEN_KEEPALIVE const char* stripemix_level_fingerprint() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started() || !app->game().game().play().level()) return give("");
    return give(levelFingerprint(*app->game().game().play().level()));
}

EMSCRIPTEN_KEEPALIVE const char* stripemix_generated(int size, int difficulty, int seed) {
    GeneratorParams p;
    p.size = size;
    p.difficulty = difficulty;
    p.seed = static_cast<std::uint32_t>(seed < 0 ? 0 : seed);
    if (seed < 0 || paramsProblem(p)) return give("");
    return give(levelFingerprint(generateLevel(p).level));
}

// The stripes laid on the board and not taken back; -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int stripemix_stripes() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return -1;
    return app->game().game().play().stripesLaid();
}

// The last hint of the level in play: "lay FROMX FROMY TOX TOY", "take-back ID", or empty when
// none was asked for (or it had nothing to say).
EMSCRIPTEN_KEEPALIVE const char* stripemix_last_hint() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return give("");
    const std::optional<Hint>& hint = app->game().game().controls.lastHint;
    if (!hint) return give("");
    if (hint->next) {
        const StripeMove& m = *hint->next;
        return give("lay " + std::to_string(m.from.x) + " " + std::to_string(m.from.y) + " " +
                    std::to_string(m.to.x) + " " + std::to_string(m.to.y));
    }
    if (hint->takeBack) return give("take-back " + std::to_string(*hint->takeBack));
    return give("");
}

// The text of the notice card on the screen; empty when none shows.
EMSCRIPTEN_KEEPALIVE const char* stripemix_notice() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return give("");
    return give(app->game().session().notices().text());
}

// The game clock in seconds; -1 before the game runs.
EMSCRIPTEN_KEEPALIVE double stripemix_clock() {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) return -1;
    return app->game().time().time;
}

// "x y" for "disc" (a: level index), "cell" (a: column, b: row) or a button by its name in the
// controls table ("menu", "undo", "daily"..., and "notice" for the notice card); empty when it is
// not on the screen.
EMSCRIPTEN_KEEPALIVE const char* stripemix_where(const char* what, int a, int b) {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started() || !what) return give("");
    std::optional<Vec3> p = screenPoint(*app, what, a, b);
    if (!p) return give("");
    const WebCanvas& canvas = app->canvas();
    const double x = p->x / canvas.pixelsPerCssX();
    const double y = (canvas.height() - p->y) / canvas.pixelsPerCssY();
    return give(fixedText(x, 6) + " " + fixedText(y, 6));
}

}  // extern "C"
