// The drag gesture: press, direction lock, the layout walk, finish detection and take-back.
#include "game/play/DragGesture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/play/History.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"

namespace {

constexpr float kStartDepth = -0.01f;
constexpr float kPulseLength = 0.2f;

// sign(0) counts as +1, so a pointer level with the finish on the cross axis still counts as
// being on the stripe's side.
int signOf(int v) { return v < 0 ? -1 : 1; }

std::string joined(Int2 c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

}  // namespace

void DragGesture::startDrag(Vec3 screenPoint) {
    Camera* camera = g.rig.cam();
    const Level* level = g.flow.currentLevel;
    if (!camera || !level) return;
    const Int2 s = g.rig.getGrid(camera->screenToWorldPoint(screenPoint));
    dragStart = s;
    dragFinished = false;
    dragStarted = false;
    dragFinish.reset();
    if (!g.rig.inGrid(s.x, s.y) || !level->levelData.at(s).isClickable()) return;

    dragStartPos = g.rig.cellCentre(s, kStartDepth);
    g.flow.startDrawing();
    dragCurrent = s;
    dragDirection = Int2(0, 0);
    dragDirectionPrev = Int2(0, 0);
    calculatedColors.clear();
    stripeDeleted = false;
    g.view.animateBall(s.x, s.y, kPulseLength);
}

void DragGesture::drag(Vec3 screenPoint) {
    Camera* camera = g.rig.cam();
    const Level* level = g.flow.currentLevel;
    if (!camera || !level) return;
    const Vec3 w = camera->screenToWorldPoint(screenPoint);
    float dx = w.x - dragStartPos.x;
    float dy = w.y - dragStartPos.y;
    const Int2 lastDirection = dragDirection;

    // Ties go vertical. Rows grow downwards, so dragging up gives (0, -1).
    if (std::fabs(dx) > std::fabs(dy)) {
        dragDirection = Int2(dx >= 0 ? 1 : -1, 0);
        dy = 0;
    } else {
        dragDirection = Int2(0, dy >= 0 ? -1 : 1);
        dx = 0;
    }

    const Int2 pointed = g.rig.getGrid(w);
    const bool horizontal = dragDirection.y == 0;
    const bool cellChanged = horizontal ? pointed.x != dragCurrent.x : pointed.y != dragCurrent.y;
    if (cellChanged) {
        Int2 reached = pointed;
        if (dx != 0)
            reached.y = dragStart.y;
        else if (dy != 0)
            reached.x = dragStart.x;

        // A fast pointer skips cells between two frames. Along an unchanged direction (or
        // straight out of the pressed dot) the cells in between count as passed, in order, so
        // a flick ends as the same path dragged slowly does. Cells off the board change
        // nothing, so only those on it are visited.
        if (lastDirection == dragDirection || lastDirection == Int2(0, 0)) {
            const PixelGrid& grid = level->levelData;
            const int from = horizontal ? dragCurrent.x : dragCurrent.y;
            const int to = horizontal ? reached.x : reached.y;
            const int step = to > from ? 1 : -1;
            const int last = (horizontal ? grid.cols() : grid.rows()) - 1;
            int a = from + step, b = to - step;  // the cells in between, in the order passed
            if (step > 0) {
                a = std::max(a, 0);
                b = std::min(b, last);
            } else {
                a = std::min(a, last);
                b = std::max(b, 0);
            }
            for (; step > 0 ? a <= b : a >= b; a += step) {
                const Int2 passed = horizontal ? Int2(a, dragStart.y) : Int2(dragStart.x, a);
                if (!enterDragCell(passed)) return;
            }
        }
        if (!enterDragCell(reached)) return;
    }

    if (dragDirection == dragDirectionPrev) {
        g.view.revealPreview(dragStartPos, {w.x, w.y, 0});
        g.aid.moveTip(tipAt(w));
    }
}

Vec3 DragGesture::tipAt(Vec3 pointer) const {
    // The pointer along the stripe's axis, no further out than the finish dot.
    Vec3 tip = dragStartPos;
    const Vec3 end = dragFinish ? g.rig.cellCentre(*dragFinish) : pointer;
    if (dragDirection.y == 0) {
        const float lo = std::min(dragStartPos.x, end.x), hi = std::max(dragStartPos.x, end.x);
        tip.x = std::clamp(pointer.x, lo, hi);
    } else {
        const float lo = std::min(dragStartPos.y, end.y), hi = std::max(dragStartPos.y, end.y);
        tip.y = std::clamp(pointer.y, lo, hi);
    }
    return tip;
}

bool DragGesture::enterDragCell(Int2 cell) {
    dragCurrent = cell;
    const bool onBoard = g.rig.inGrid(dragCurrent.x, dragCurrent.y) &&
                         !g.flow.currentLevel->levelData.at(dragCurrent).isDisabled;
    if (dragDirection != dragDirectionPrev && isValidDirection(dragStart, dragDirection) &&
        onBoard) {
        layoutWalk();
        // Taking a stripe back ends the gesture on the spot.
        if (stripeDeleted) return false;
    }

    if (dragFinish) {
        const Int2 f = *dragFinish;
        if (dragCurrent == f || dragCurrent + dragDirection == f) {
            dragFinished = true;
        } else if (g.rig.inGrid(dragCurrent.x, dragCurrent.y) &&
                   signOf(f.x - dragCurrent.x) == signOf(dragDirection.x) &&
                   signOf(f.y - dragCurrent.y) == signOf(dragDirection.y)) {
            dragFinished = false;
        }
    }
    return true;
}

void DragGesture::layoutWalk() {
    g.view.clearPreview();
    dragDirectionPrev = dragDirection;
    dragList.clear();
    calculatedColors.clear();
    dragStarted = true;
    dragFinished = false;

    const StripePreview preview = g.flow.board->preview(dragStart, dragDirection);
    // A stripe already on this segment is taken back instead of drawing a second one. Whether
    // it can be is decided once for the walk: one "Stripe in there", and a stripe that cannot
    // be taken back leaves the walk empty.
    if (preview.takeBack) {
        g.aid.endPreview();
        applyRemovalRule(*preview.takeBack);
        // After a removal the clearing animation has taken its own snapshot of the lifted
        // stripe.
        if (!stripeDeleted) g.view.snapshotPreview(dragDirection);
        return;
    }

    dragList = preview.cells;
    calculatedColors = preview.calculatedColors;
    if (!preview.paintBefore.empty()) dragPreviousColor = preview.paintBefore.back();
    if (!preview.cells.empty()) dragCurrentColor = preview.arriving;
    if (preview.finish) dragFinish = preview.finish;
    g.view.drawPreview(preview, dragStartPos);
    g.aid.previewChanged(preview);
}

void DragGesture::applyRemovalRule(std::int32_t stripeID) {
    Log& log = g.host.services().log;
    log.info("Stripe in there");
    if (const auto crossing = g.flow.board->crossingOf(stripeID)) {
        log.info("Stripe crossed: " + std::to_string(stripeID) + ", " +
                 std::to_string(crossing->x) + ", " + std::to_string(crossing->y));
        return;
    }

    const LaidStripe s = g.flow.board->stripes()[static_cast<std::size_t>(stripeID)];
    log.info(joined(dragStart));
    log.info(joined(s.from));
    g.view.liftStripe(stripeID, s.from, dragStart == s.from);
    g.flow.takeBack(stripeID);
    g.history.takenBack(stripeID);
    stripeDeleted = true;
    g.flow.stopDrawing();
}

bool DragGesture::isValidDirection(Int2 start, Int2 direction) const {
    return g.flow.board && g.flow.board->isValidDirection(start, direction);
}

void DragGesture::cancelDrag(Vec3 animationTo, bool flip) {
    g.view.cancelPreview(animationTo, flip);
}

std::optional<StripeMove> DragGesture::move() const {
    if (!dragStarted || !dragFinish) return std::nullopt;
    return StripeMove{dragStart, *dragFinish};
}

void DragGesture::forgetStripe() {
    calculatedColors.clear();
    dragList.clear();
}
