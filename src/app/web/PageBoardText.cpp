// The page's text view of the board and the stripes laid from it.
#include "app/web/PageBoardText.h"

#include <emscripten.h>

#include "app/web/WebApp.h"
#include "game/Game.h"
#include "game/ui/Announcer.h"

namespace {

// Frames between the keys, so the gesture follows each as it would a held key.
constexpr int kFramesAKey = 2;

std::string answer;  // the text handed back, valid until the next call

GameKey arrowTowards(Int2 from, Int2 to) {
    if (to.x > from.x) return GameKey::Right;
    if (to.x < from.x) return GameKey::Left;
    return to.y > from.y ? GameKey::Down : GameKey::Up;  // rows grow downwards
}

}  // namespace

std::string PageBoardText::lines() const {
    if (!flow_.currentLevel || !flow_.board) return "";
    std::string out;
    for (const DotLine& d : boardDots(flow_.currentLevel->levelData))
        out += std::to_string(d.cell.x) + " " + std::to_string(d.cell.y) + " " + d.text + "\n";
    return out;
}

std::string PageBoardText::lay(Int2 from, Int2 to) {
    if (!flow_.currentLevel || flow_.gameState != States::WAITING_INPUT) return boardBusyText();
    const std::string problem = stripeProblem(flow_.currentLevel->levelData, from, to);
    if (!problem.empty()) return problem;
    keys_.cursor = from;
    keysLeft_ = {GameKey::Select, arrowTowards(from, to), GameKey::Select};
    wait_ = 0;
    return "";
}

void PageBoardText::update() {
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

// The dots of the board in play, "COLUMN ROW TEXT" a line.
EMSCRIPTEN_KEEPALIVE const char* stripemix_board_text() {
    WebApp* app = runningWebApp();
    answer = app ? app->boardText().lines() : "";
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
