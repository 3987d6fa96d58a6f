// The undo, redo, restart and hint buttons and what they do.
#include "game/ui/PlayControls.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/play/History.h"
#include "game/play/PlayFlow.h"
#include "game/play/Sounds.h"
#include "game/ui/Controls.h"
#include "game/ui/Hud.h"
#include "game/ui/TouchTargets.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"

namespace {

constexpr float kGap = 12;
constexpr float kLeftColumnX = 30;
constexpr float kRightColumnFromRight = 120;
// The board reaches half a cell beyond the outer cells' centres.
constexpr float kBoardEdge = 0.5f;

}  // namespace

std::optional<Rect> PlayControls::boardRect() const {
    if (!flow_.currentLevel || !rig_.cameraRef) return std::nullopt;
    return boardRectAt(rig_.cameraRef->orthographicSize);
}

Rect PlayControls::boardRectAt(float size) const {
    return rig_.boardRectInGui(size, rig_.gridSpacing * kBoardEdge);
}

std::optional<Rect> PlayControls::buttonRect(const std::string& name) const {
    const std::vector<const Control*> buttons = playButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->name == name) return buttonRectAt(i, boardRect());
    return std::nullopt;
}

std::vector<Rect> PlayControls::buttonRects() const { return buttonRectsFor(boardRect()); }

std::vector<Rect> PlayControls::buttonRectsFor(const std::optional<Rect>& board) const {
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < playButtons().size(); ++i) rects.push_back(buttonRectAt(i, board));
    return rects;
}

Rect PlayControls::buttonRectAt(std::size_t index, const std::optional<Rect>& board) const {
    const auto i = static_cast<float>(index);
    const float b = Hud::kButtonBaseSize * hud_.UIScale;
    const Screen& screen = host_.services().screen;
    const float guiHeight = static_cast<float>(screen.height) * Hud::kGuiWidth /
                            static_cast<float>(std::max(1, screen.width));
    const float boardBottom = board ? board->y + board->height : guiHeight / 2;
    // Tall screens keep free space below the board: one row there, centred. Wide ones keep it
    // beside the board: the first half (undo and redo) under the menu button, the rest (restart
    // and hint) under next.
    // They stand far enough apart for each to keep a fingertip's width of its own.
    const float pitch = std::max(b + kGap, touchSideInGui(screen, hud_.guiScale()));
    const auto count = static_cast<float>(playButtons().size());
    if (guiHeight - boardBottom >= b + 2 * Hud::kEdgeMargin) {
        const float row = count * b + (count - 1) * (pitch - b);
        return Rect{(Hud::kGuiWidth - row) / 2 + i * pitch, guiHeight - Hud::kEdgeMargin - b, b, b};
    }
    const float half = std::ceil(count / 2);
    const bool left = i < half;
    const float k = left ? i : i - half;
    const float x = left ? kLeftColumnX : Hud::kGuiWidth - kRightColumnFromRight;
    const float top = Hud::kEdgeMargin + b + Hud::kEdgeMargin;
    // A screen too short for the columns keeps each half side by side under its top buttons.
    if (top + (half - 1) * pitch + b > guiHeight - Hud::kEdgeMargin)
        return Rect{left ? x + k * pitch : x - (half - 1 - k) * pitch, top, b, b};
    return Rect{x, top + k * pitch, b, b};
}

void PlayControls::guiPass(Gui& gui, const ControlParts& parts, const NamedTouchAreas& areas) {
    if (!assets) return;
    const std::vector<const Control*> buttons = playButtons();
    const std::vector<Rect> rects = buttonRects();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Control& c = *buttons[i];
        const bool live = c.live(parts);
        // Dimmed is a look only: a tap on it does what it always did with nothing to do (undo
        // and redo still let a hint's ghost or a preview go).
        const Rect touch = areaNamed(areas, c.name).value_or(rects[i]);
        if (gui.imageButton(rects[i], &(assets->*(live ? c.image : c.dimmed)), touch)) c.act(parts);
    }
}

bool PlayControls::waiting() const {
    return flow_.gameState == States::WAITING_INPUT && flow_.board;
}

bool PlayControls::undo() {
    if (!waiting()) return false;
    view_.clearPreview();
    if (!history_.undo()) return false;
    host_.services().log.info("Undo");
    if (sounds_) sounds_->playClick();
    return true;
}

bool PlayControls::redo() {
    if (!waiting()) return false;
    view_.clearPreview();
    if (!history_.redo()) return false;
    host_.services().log.info("Redo");
    if (sounds_) sounds_->playClick();
    if (flow_.board->solved()) flow_.completeLevel();
    return true;
}

bool PlayControls::restart() {
    if (!waiting()) return false;
    view_.clearPreview();
    if (!history_.restart()) return false;
    host_.services().log.info("Restart");
    if (sounds_) sounds_->playClick();
    return true;
}

bool PlayControls::hint() {
    if (!waiting()) return false;
    const Board& board = *flow_.board;
    Hint h = findHint(board);
    history_.hintGiven();
    Log& log = host_.services().log;
    if (h.next) {
        const Int2 from = h.next->from, to = h.next->to;
        view_.showGhost(board.preview(*h.next), from, to, hintSeconds);
        log.info("Hint: lay " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " +
                 std::to_string(to.x) + "," + std::to_string(to.y));
    } else if (h.takeBack) {
        const LaidStripe& s = board.stripes()[static_cast<std::size_t>(*h.takeBack)];
        view_.showGhost(std::nullopt, s.from, s.to, hintSeconds);
        log.info("Hint: take back stripe " + std::to_string(*h.takeBack));
    }
    lastHint = h;
    if (sounds_) sounds_->playClick();
    return true;
}
