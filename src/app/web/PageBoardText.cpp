// The page's text view of the board and the stripes laid from it.
#include "app/web/PageBoardText.h"

#include <emscripten.h>

#include "app/web/WebApp.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/ui/Announcer.h"
#include "game/ui/BoardText.h"
#include "game/ui/PlayControls.h"

namespace {

// Frames between the keys, so the gesture follows each as it would a held key.
constexpr int kFramesAKey = 2;

std::string answer;  // the text handed back, valid until the next call

// The list's own words, named here for the catalogue (web/index.html asks for them by these
// words), and the canvas's name.
[[maybe_unused]] constexpr const char* kListTexts[] = {
    N_("Board as text"),
    N_("The board as text"),
    N_("Up and Down move over the dots, holes, painted cells and stripes. Enter on a dot picks it "
       "and says where a stripe from it can run; Enter on a second dot in its row or column lays "
       "the stripe. The game's keys work here too: Z undoes, Y redoes, H gives a hint, R starts "
       "over. Esc lets go of the first dot, or goes to the level menu."),
    N_("Close"),
    N_("The stripe starts here."),
    N_("No board in play."),
    N_("Stripemix, a colour-mixing line puzzle. Arrow keys move over the board or the level menu, "
       "Space or Enter lays a stripe or opens a level, Esc returns to the menu."),
};

GameKey arrowTowards(Int2 from, Int2 to) {
    if (to.x > from.x) return GameKey::Right;
    if (to.x < from.x) return GameKey::Left;
    return to.y > from.y ? GameKey::Down : GameKey::Up;  // rows grow downwards
}

char kindLetter(BoardLine::Kind kind) {
    switch (kind) {
        case BoardLine::Kind::Dot:
            return 'd';
        case BoardLine::Kind::Hole:
            return 'h';
        case BoardLine::Kind::Painted:
            return 'p';
        case BoardLine::Kind::Stripe:
            return 's';
    }
    return '?';
}

}  // namespace

std::string PageBoardText::lines() const {
    if (!flow_.currentLevel || !flow_.board) return "";
    std::string out;
    for (const BoardLine& line : boardLines(*flow_.board)) {
        out += kindLetter(line.kind);
        out.append(" ").append(std::to_string(line.cell.x)).append(" ");
        out.append(std::to_string(line.cell.y)).append(" ").append(line.text).append("\n");
    }
    return out;
}

std::string PageBoardText::pick(Int2 from) const {
    if (!flow_.board || !flow_.board->cells().contains(from) ||
        !flow_.board->cells().at(from).isClickable())
        return tr("Pick two dots of the board.");
    return reachText(*flow_.board, from);
}

std::string PageBoardText::lay(Int2 from, Int2 to) {
    if (!flow_.currentLevel || flow_.gameState != States::WAITING_INPUT) return boardBusyText();
    const std::string problem = stripeProblem(flow_.currentLevel->levelData, from, to);
    if (!problem.empty()) return problem;
    keys_.cursor = from;
    keysLeft_ = {GameKey::Select, arrowTowards(from, to), GameKey::Select};
    wait_ = 0;
    announcer_.quietCursor(true);
    return "";
}

// clang-format off
EM_JS(void, stripemix_open_board_text, (), {
    if (typeof openBoardText === "function") openBoardText();
});
// clang-format on

void PageBoardText::update() {
    // The board-as-text key opens the page's list.
    if (flow_.gameState != States::MENU && readings_ != controls_.boardReadings)
        stripemix_open_board_text();
    readings_ = controls_.boardReadings;
    if (keysLeft_.empty()) announcer_.quietCursor(false);
    if (keysLeft_.empty() || wait_-- > 0) return;
    // Anything else that came first (a help screen, the menu) ends the stripe unlaid.
    const bool starting = keysLeft_.size() == 3;
    const States s = flow_.gameState;
    if ((starting && s != States::WAITING_INPUT) || (!starting && s != States::DRAGGING)) {
        keysLeft_.clear();
        return;
    }
    keys_.press(keysLeft_.front());
    keysLeft_.erase(keysLeft_.begin());
    wait_ = kFramesAKey;
}

extern "C" {

// The board in play as text, "KIND COLUMN ROW TEXT" a line: d a dot, h a hole, p a painted
// cell, s a stripe (the cell it starts from).
EMSCRIPTEN_KEEPALIVE const char* stripemix_board_text() {
    WebApp* app = runningWebApp();
    answer = app ? app->boardText().lines() : "";
    return answer.c_str();
}

// What a stripe from the dot could reach.
EMSCRIPTEN_KEEPALIVE const char* stripemix_pick_text(int x, int y) {
    WebApp* app = runningWebApp();
    answer = app ? app->boardText().pick(Int2(x, y)) : "";
    return answer.c_str();
}

// Draws the stripe between two dots of the board; why not, or empty when it is on its way.
EMSCRIPTEN_KEEPALIVE const char* stripemix_lay_stripe(int fromX, int fromY, int toX, int toY) {
    WebApp* app = runningWebApp();
    answer = app ? app->boardText().lay(Int2(fromX, fromY), Int2(toX, toY)) : "";
    if (app) app->wake();
    return answer.c_str();
}

}  // extern "C"
