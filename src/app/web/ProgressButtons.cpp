// The page's progress buttons and the two queries behind them.
#include "app/web/ProgressButtons.h"

#include <emscripten.h>

#include <string>

#include "app/web/WebApp.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/store/ProgressCode.h"
#include "game/store/StoredKeys.h"
#include "rules/Levels.h"

namespace {

std::string answer;  // the text handed back, valid until the next call

EM_JS(void, stripemix_show_progress_buttons, (int show),
      { document.body.classList.toggle("menu", show != 0); });

// How far right (`side` 0) or down (1) the buttons and their note reach over the canvas, in
// canvas pixels from its top left; -1 while they do not show.
EM_JS(double, stripemix_progress_buttons_reach, (int side), {
    var box = document.getElementById('progress'), canvas = Module['canvas'];
    if (!box || !canvas) return -1;
    var b = box.getBoundingClientRect(), c = canvas.getBoundingClientRect();
    if (b.width <= 0 || b.height <= 0 || c.width <= 0 || c.height <= 0) return -1;
    return side == 0 ? (b.right - c.left) * canvas.width / c.width
                     : (b.bottom - c.top) * canvas.height / c.height;
});

}  // namespace

std::optional<Rect> ProgressButtons::update(bool menuShows) {
    if (menuShows != shown_) {
        shown_ = menuShows;
        stripemix_show_progress_buttons(menuShows ? 1 : 0);
    }
    if (!shown_) return std::nullopt;
    const double right = stripemix_progress_buttons_reach(0);
    const double bottom = stripemix_progress_buttons_reach(1);
    if (!(right > 0) || !(bottom > 0)) return std::nullopt;
    return Rect{0, 0, static_cast<float>(right), static_cast<float>(bottom)};
}

extern "C" {

// The progress code of what is stored; empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* stripemix_export_progress() {
    WebApp* app = runningWebApp();
    answer = app && app->game().started()
                 ? ProgressCode::make(app->game().prefs(), Levels::levelCount())
                 : std::string();
    return answer.c_str();
}

// Takes a progress code: "" when it was taken (the menu shows it at once), otherwise why not,
// with nothing changed.
EMSCRIPTEN_KEEPALIVE const char* stripemix_import_progress(const char* code) {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) {
        answer = "The game is not running yet.";
        return answer.c_str();
    }
    answer = ProgressCode::apply(app->game().prefs(), code ? code : "", Levels::levelCount());
    Game& game = app->game().game();
    // A code may carry the language: it shows at once, as a tap on the language plate would.
    if (answer.empty()) Language::applySetting(app->game().prefs().get(StoredKeys::kLanguage));
    if (answer.empty() && game.play().state() == States::MENU) game.levelMenu.enableMenu();
    app->wake();  // the menu comes back in the frames to come
    return answer.c_str();
}

}  // extern "C"
