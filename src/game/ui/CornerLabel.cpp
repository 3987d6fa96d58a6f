// The small level name in a corner of the play screen.
#include "game/ui/CornerLabel.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/PlayControls.h"
#include "rules/generator/LevelCode.h"

namespace {

// A line as tall as this share of the screen's shorter side; the text is drawn centred, in a
// box as wide as its letters take at most (no glyph of the font is wider than this share).
constexpr float kLineShare = 0.04f;
constexpr float kLineHeightFactor = 1.3f;
constexpr float kWidestGlyph = 0.7f;
constexpr Color kCornerColor{1, 1, 1, 0.8f};

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

std::string CornerLabel::text() const {
    if (generated_.active() && generated_.params) return levelCode(*generated_.params);
    if (generated_.active()) return generated_.label();  // a made level's name
    return withNumbers(tr("level %d"), {flow_.currentLevelI + 1});
}

std::optional<Rect> CornerLabel::rect() const { return rectFor(text()); }

std::optional<Rect> CornerLabel::rectFor(const std::string& text) const {
    const Screen& screen = host_.services().screen;
    if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    const float guiHeight = static_cast<float>(screen.height) / scale;
    const float font =
        kLineShare * static_cast<float>(std::min(screen.width, screen.height)) / scale;
    const float h = font * kLineHeightFactor;
    const float w = font * kWidestGlyph * static_cast<float>(text.size());
    const Rect left{Hud::kEdgeMargin, guiHeight - Hud::kEdgeMargin - h, w, h};
    const Rect right{Hud::kGuiWidth - Hud::kEdgeMargin - w, left.y, w, h};
    const std::optional<Rect> board = controls_.boardRect();
    const auto buttons = hud_.playScreenButtonRects();
    for (const Rect& r : {left, right}) {
        bool free = !board || !overlaps(r, *board);
        for (const Rect& b : buttons)
            if (overlaps(r, b)) free = false;
        if (free) return r;
    }
    return std::nullopt;
}

void CornerLabel::guiPass(Gui& gui) {
    const std::string shown = text();
    const std::optional<Rect> r = rectFor(shown);
    if (!r) return;
    if (hud_.guiskin) skin_ = *hud_.guiskin;
    skin_.labelFontSize = r->height / kLineHeightFactor;
    skin_.labelColor = kCornerColor;
    skin_.labelAlignment = {0.5f, 0.5f};
    gui.setSkin(&skin_);
    gui.label(*r, shown);
    gui.setSkin(hud_.guiskin);
}
