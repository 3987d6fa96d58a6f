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
// Buttons too many for their places shrink by this share a step, to this share at most.
constexpr float kShrinkStep = 0.05f, kSmallest = 0.2f;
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
    const std::vector<const Control*>& buttons = playButtons();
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

Rect playButtonPlace(std::size_t index, std::size_t count, float guiHeight, float boardBottom,
                     float side, float pitch) {
    const auto i = static_cast<float>(index);
    const float b = side, margin = Hud::kEdgeMargin;
    // Tall screens keep free space below the board: a row there, centred, and more rows above
    // it where one is too narrow for them all.
    const float perRow =
        std::max(1.0f, std::floor((Hud::kGuiWidth - 2 * margin + pitch - b) / pitch));
    const float rows = std::ceil(static_cast<float>(count) / perRow);
    if (guiHeight - boardBottom >= rows * pitch - (pitch - b) + 2 * margin) {
        const float row = std::floor(i / perRow);
        const float inRow = std::min(perRow, static_cast<float>(count) - row * perRow);
        const float width = inRow * b + (inRow - 1) * (pitch - b);
        return Rect{(Hud::kGuiWidth - width) / 2 + (i - row * perRow) * pitch,
                    guiHeight - margin - b - (rows - 1 - row) * pitch, b, b};
    }
    // Wide ones keep it beside the board: the first half (undo and redo) under the menu button,
    // the rest (restart and hint) under next, each in columns as tall as the screen allows;
    // where the two halves would meet, the buttons shrink until they do not.
    const float half = std::ceil(static_cast<float>(count) / 2);
    const bool left = i < half;
    const float k = left ? i : i - half;
    const float top = margin + b + margin;
    for (float scale = 1;; scale -= kShrinkStep) {
        const float s = std::max(scale, kSmallest) * b, p = std::max(scale, kSmallest) * pitch;
        const float rowsFit = std::max(1.0f, std::floor((guiHeight - margin - top - s) / p) + 1);
        const float leftColumns = std::ceil(half / rowsFit);
        const float rightColumns = std::ceil((static_cast<float>(count) - half) / rowsFit);
        const float leftEnd = kLeftColumnX + leftColumns * p - (p - s);
        const float rightStart = Hud::kGuiWidth - kRightColumnFromRight - (rightColumns - 1) * p;
        if (leftEnd + (p - s) > rightStart && scale > kSmallest) continue;
        const float columns = left ? leftColumns : rightColumns;
        const float column = std::floor(k / rowsFit), rowAt = k - column * rowsFit;
        const float x = left ? kLeftColumnX + column * p
                             : Hud::kGuiWidth - kRightColumnFromRight - (columns - 1 - column) * p;
        // A column of one row is the buttons of that half side by side under its top buttons.
        return Rect{x, top + rowAt * p, s, s};
    }
}

Rect PlayControls::buttonRectAt(std::size_t index, const std::optional<Rect>& board) const {
    const float b = Hud::kButtonBaseSize * hud_.UIScale;
    const Screen& screen = host_.services().screen;
    const float guiHeight = static_cast<float>(screen.height) * Hud::kGuiWidth /
                            static_cast<float>(std::max(1, screen.width));
    const float boardBottom = board ? board->y + board->height : guiHeight / 2;
    // They stand far enough apart for each to keep a fingertip's width of its own.
    const float pitch = std::max(b + kGap, touchSideInGui(screen, hud_.guiScale()));
    return playButtonPlace(index, playButtons().size(), guiHeight, boardBottom, b, pitch);
}

void PlayControls::guiPass(Gui& gui, const ControlParts& parts, const NamedTouchAreas& areas) {
    if (!assets) return;
    const std::vector<const Control*>& buttons = playButtons();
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
