// What the browser tests ask about places: where a button is drawn and where a tap reaches it,
// in CSS pixels from the canvas' top left; every element the frame drew.
#include <emscripten.h>

#include <optional>
#include <string>

#include "app/web/WebApp.h"
#include "game/Game.h"
#include "game/play/FrameLayout.h"
#include "rules/NumberText.h"

namespace {

std::string answer;  // the text handed back, valid until the next query

std::string cssRect(const WebApp& app, const Game& game, const Rect& r) {
    const WebCanvas& canvas = app.canvas();
    const double scale = game.hud.guiScale();
    const double x = r.x * scale / canvas.pixelsPerCssX(), y = r.y * scale / canvas.pixelsPerCssY();
    const double w = r.width * scale / canvas.pixelsPerCssX();
    const double h = r.height * scale / canvas.pixelsPerCssY();
    return fixedText(x, 6) + " " + fixedText(y, 6) + " " + fixedText(w, 6) + " " + fixedText(h, 6);
}

}  // namespace

extern "C" {

// "x y width height" of the button `name` (as the controls table names it) as drawn, then the
// same of its touch area; empty when it is not on the screen.
EMSCRIPTEN_KEEPALIVE const char* stripemix_button_areas(const char* name) {
    answer.clear();
    WebApp* app = runningWebApp();
    if (!app || !app->game().started() || !name) return answer.c_str();
    Game& game = app->game().game();
    const std::optional<Rect> drawn = game.hud.buttonRect(name);
    const std::optional<Rect> touch = game.hud.touchRect(name);
    if (drawn && touch) answer = cssRect(*app, game, *drawn) + " " + cssRect(*app, game, *touch);
    return answer.c_str();
}

// Every element the last frame drew, as the replay's `dump layout` prints it: one JSON line
// {"layout": [...]} in the canvas' pixels from its bottom left. Empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* stripemix_layout() {
    answer.clear();
    WebApp* app = runningWebApp();
    if (app && app->game().started()) answer = layoutJson(drawnLayout(app->game().session()));
    return answer.c_str();
}

}  // extern "C"
