// The drag gesture: press, direction lock, the layout walk, finish detection and the reveal.
#include <algorithm>
#include <cmath>

#include "rules/Pixel.h"
#include "game/Colours.h"
#include "game/Easing.h"
#include "game/Game.h"
#include "engine/Services.h"
#include "game/Mesh.h"

namespace {

constexpr float kStripeWidth = 1.0f;
// A stripe's body covers half a unit on each side of a cell's centre.
constexpr float kBodyHalfLength = 0.5f;
constexpr float kShadowDotSize = 0.15f;
constexpr int kShadowDotSides = 64;
// The shadow dot sits just in front of the stripe it marks.
constexpr float kShadowDotLift = 0.01f;
// Unpainted cells that at least this many solution stripes pass get a shadow dot.
constexpr int kShadowDotMinOverlaps = 2;
constexpr float kStartDepth = -0.01f;
constexpr float kPulseLength = 0.2f;
constexpr float kPulseGrowth = 0.15f;

// sign(0) counts as +1, so a pointer level with the finish on the cross axis still counts as
// being on the stripe's side.
int signOf(int v) { return v < 0 ? -1 : 1; }

}  // namespace

void Game::startDrag(Vec3 screenPoint) {
    Camera* camera = cam();
    if (!camera || !currentLevel) return;
    const Int2 s = getGrid(camera->screenToWorldPoint(screenPoint));
    dragStart = s;
    dragFinished = false;
    dragStarted = false;
    dragFinish.reset();
    if (!inGrid(s.x, s.y) || !currentLevel->levelData.at(s).isClickable()) return;

    dragStartPos = {gridSpacing * static_cast<float>(s.x), -gridSpacing * static_cast<float>(s.y), kStartDepth};
    gameState = States::DRAGGING;
    dragCurrent = s;
    dragDirection = Int2(0, 0);
    dragDirectionPrev = Int2(0, 0);
    calculatedColors.clear();
    stripeDeleted = false;
    animateBall(s.x, s.y, kPulseLength);
}

void Game::drag(Vec3 screenPoint) {
    Camera* camera = cam();
    if (!camera || !currentLevel) return;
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

    const Int2 g = getGrid(w);
    const bool horizontal = dragDirection.y == 0;
    const bool cellChanged = horizontal ? g.x != dragCurrent.x : g.y != dragCurrent.y;
    if (cellChanged) {
        Int2 reached = g;
        if (dx != 0)
            reached.y = dragStart.y;
        else if (dy != 0)
            reached.x = dragStart.x;

        // A fast pointer skips cells between two frames. Along an unchanged direction (or
        // straight out of the pressed dot) the cells in between count as passed, in order, so
        // a flick ends as the same path dragged slowly does. Cells off the board change
        // nothing, so only those on it are visited.
        if (lastDirection == dragDirection || lastDirection == Int2(0, 0)) {
            const PixelGrid& grid = currentLevel->levelData;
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

    if (dragDirection == dragDirectionPrev) mesh_animated->startAnimation(dragStartPos, {w.x, w.y, 0});
}

bool Game::enterDragCell(Int2 cell) {
    dragCurrent = cell;
    const bool onBoard =
        inGrid(dragCurrent.x, dragCurrent.y) && !currentLevel->levelData.at(dragCurrent).isDisabled;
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
        } else if (inGrid(dragCurrent.x, dragCurrent.y) &&
                   signOf(f.x - dragCurrent.x) == signOf(dragDirection.x) &&
                   signOf(f.y - dragCurrent.y) == signOf(dragDirection.y)) {
            dragFinished = false;
        }
    }
    return true;
}

void Game::layoutWalk() {
    mesh_animated->clear();
    dragDirectionPrev = dragDirection;
    dragList.clear();
    calculatedColors.clear();

    PixelGrid& grid = currentLevel->levelData;
    const Int2 dir = dragDirection;
    const Vec3 D{static_cast<float>(dir.x), static_cast<float>(-dir.y), 0};
    auto centre = [&](Int2 c) {
        return Vec3{gridSpacing * static_cast<float>(c.x), -gridSpacing * static_cast<float>(c.y), -zIndex};
    };
    const Int2 first = dragStart + dir;
    const int maxSteps = std::max(grid.rows(), grid.cols());
    dragStarted = true;
    dragFinished = false;

    // A stripe already on this segment is taken back instead of drawing a second one. Whether
    // it can be is decided once for the walk: one "Stripe in there", and a stripe that cannot
    // be taken back leaves the walk empty.
    if (grid.contains(first)) {
        const int existing = alreadyStripeInThere(grid.at(first).stripeIDs);
        if (existing >= 0) {
            applyRemovalRule(existing);
            // After a removal the clearing animation has taken its own snapshot of the lifted
            // stripe.
            if (!stripeDeleted) mesh_animated->saveVerticesForAnimation(dir);
            return;
        }
    }

    for (int k = 1; k <= maxSteps; ++k) {
        const Int2 c = dragStart + dir * k;
        if (!grid.contains(c) || grid.at(c).isDisabled) break;
        Pixel& cell = grid.at(c);
        const Vec3 p = centre(c);

        if (k == 1) {
            const Pixel& start = grid.at(dragStart);
            const Vec3 from{dragStartPos.x, dragStartPos.y, -zIndex};
            mesh_animated->drawStripe(from, from + D * (gridSpacing - kBodyHalfLength), toColor(start.color()), kStripeWidth);
            dragCurrentColor = start.getRYB();
        } else {
            mesh_animated->drawStripe(p - D * (gridSpacing - kBodyHalfLength), p - D * kBodyHalfLength,
                                      paintColor(dragCurrentColor), kStripeWidth);
        }

        dragPreviousColor = dragCurrentColor;
        if (!cell.previousColors.empty())
            dragCurrentColor = Pixel::mixTwoColors(dragCurrentColor, cell.previousColors.back());
        dragList.push_back(c);
        calculatedColors.push_back(dragCurrentColor);

        if (cell.stripesOverlapping >= kShadowDotMinOverlaps && cell.previousColors.empty())
            mesh_animated->drawCircle({p.x, p.y, -kShadowDotLift - zIndex}, kShadowDotSize,
                                      toColor(Pixel::getShadowColor(dragCurrentColor)), kShadowDotSides);

        mesh_animated->drawStripe(p - D * kBodyHalfLength, p + D * kBodyHalfLength,
                                  paintColor(dragCurrentColor), kStripeWidth,
                                  paintColor(dragPreviousColor));

        const Int2 next = c + dir;
        if (grid.contains(next) && grid.at(next).isStartColor) {
            dragFinish = next;
            mesh_animated->drawStripe(p + D * kBodyHalfLength, centre(next), paintColor(dragCurrentColor),
                                      kStripeWidth);
            break;
        }
    }
    mesh_animated->saveVerticesForAnimation(dir);
}

bool Game::isValidDirection(Int2 start, Int2 direction) {
    if (!currentLevel || direction == Int2(0, 0)) return false;
    const PixelGrid& grid = currentLevel->levelData;
    for (int i = 0;; ++i) {
        const Int2 c = start + direction * (i + 1);
        if (!inGrid(c.x, c.y)) return false;
        const Pixel& cell = grid.at(c);
        if (cell.isStartColor) return i > 0;
        if (cell.isDisabled) return false;
    }
}

void Game::cancelDrag(Vec3 animationTo, bool flip) { mesh_animated->animateClear(animationTo, flip); }

void Game::animateBall(int x, int y, float animationLength) {
    scene().startRoutine([this, x, y, animationLength, started = false, endTime = 0.0]() mutable {
        const double now = services().time.time;
        if (!started) {
            started = true;
            endTime = now + animationLength;
        }
        if (!currentLevel || !inGrid(x, y)) return false;
        const std::size_t at = static_cast<std::size_t>(y * currentLevel->levelData.cols() + x);
        if (at >= cellDiscs.size() || !cellDiscs[at].colorVertices) return false;
        const CellDisc& cell = cellDiscs[at];
        const auto [first, count] = *cell.colorVertices;
        if (now < endTime) {
            const float t = static_cast<float>((now + animationLength - endTime) / animationLength);
            mesh->animateCirle(first, count, cell.position, Easing::growAndBack(t, kPulseGrowth));
            return true;
        }
        mesh->animateCirle(first, count, cell.position, Easing::growAndBack(0, 0));
        return false;
    });
}
