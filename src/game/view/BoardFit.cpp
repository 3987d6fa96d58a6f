// The board's fit on the screen: its dots inside the screen and clear of every button.
#include "game/view/BoardFit.h"

#include "engine/Services.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/PlayControls.h"
#include "game/view/CameraRig.h"

namespace {

// A dot is one world unit across.
constexpr float kDotRadius = 0.5f;
// Doublings tried before a board is taken to fit nowhere (a size 2^40 times larger shows the
// board as a point).
constexpr int kMaxDoublings = 40;
constexpr int kMaxHalvings = 64;

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

Rect boardDotsRect(const BoardFitParts& parts, float size) {
    return parts.rig.boardRectInGui(size, kDotRadius);
}

bool boardFits(const BoardFitParts& parts, float size) {
    const Screen& screen = parts.host.services().screen;
    const float guiHeight =
        static_cast<float>(screen.height) * Hud::kGuiWidth / static_cast<float>(screen.width);
    const Rect dots = boardDotsRect(parts, size);
    if (dots.x < 0 || dots.y < 0 || dots.x + dots.width > Hud::kGuiWidth ||
        dots.y + dots.height > guiHeight)
        return false;
    for (Hud::TopButton b : {Hud::TopButton::Menu, Hud::TopButton::Prev, Hud::TopButton::Next})
        if (overlaps(dots, parts.hud.topButtonRect(b))) return false;
    for (const Rect& r : parts.controls.buttonRectsFor(parts.controls.boardRectAt(size)))
        if (overlaps(dots, r)) return false;
    return true;
}

float boardFitSize(const BoardFitParts& parts, float size) {
    const Screen& screen = parts.host.services().screen;
    if (!parts.flow.currentLevel || screen.width <= 0 || screen.height <= 0 || !(size > 0) ||
        boardFits(parts, size))
        return size;
    // A larger camera shows the board smaller, around the same middle, so once it fits it fits
    // at every larger size: the smallest such size is found by halving the gap.
    float small = size, large = size;
    int doublings = 0;
    while (!boardFits(parts, large)) {
        if (++doublings > kMaxDoublings) return size;
        small = large;
        large *= 2;
    }
    for (int i = 0; i < kMaxHalvings; ++i) {
        const float middle = small + (large - small) / 2;
        if (middle <= small || middle >= large) break;
        (boardFits(parts, middle) ? large : small) = middle;
    }
    return large;
}
