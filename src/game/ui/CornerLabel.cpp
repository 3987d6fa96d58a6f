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
// The sizes tried, from the line's own down, before the name is given up.
constexpr float kShrinks[] = {1.0f, 0.8f, 0.65f};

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
    const std::optional<Rect> board = controls_.boardRect();
    const auto buttons = hud_.playScreenButtonRects();
    auto free = [&](const Rect& r) {
        if (r.x < 0 || r.y < 0 || r.x + r.width > Hud::kGuiWidth || r.y + r.height > guiHeight)
            return false;
        if (board && overlaps(r, *board)) return false;
        for (const Rect& b : buttons)
            if (overlaps(r, b)) return false;
        return true;
    };
    // The bottom corners first, then the top ones; where the board and the buttons take all
    // four (a narrow or a very short screen), the first free place along the bottom edge, the
    // top edge and then anywhere, searched in steps of a line; then the same a little smaller.
    for (const float shrink : kShrinks) {
        const float h = font * shrink * kLineHeightFactor;
        const float w = font * shrink * kWidestGlyph * static_cast<float>(text.size());
        const float m = Hud::kEdgeMargin;
        const float bottom = guiHeight - m - h, right = Hud::kGuiWidth - m - w;
        for (const Rect& r : {Rect{m, bottom, w, h}, Rect{right, bottom, w, h}, Rect{m, m, w, h},
                              Rect{right, m, w, h}})
            if (free(r)) return r;
        for (float y : {bottom, m})
            for (float x = m; x <= right; x += h)
                if (free({x, y, w, h})) return Rect{x, y, w, h};
        for (float y = bottom; y >= m; y -= h)
            for (float x = m; x <= right; x += h)
                if (free({x, y, w, h})) return Rect{x, y, w, h};
    }
    return std::nullopt;
}

// A catalogue level's name is kept until the level or the language changes: no text is built
// a frame.
const std::string& CornerLabel::shownText() {
    if (generated_.active()) {
        shownLevel_ = -1;
        shown_ = text();
    } else if (shownLevel_ != flow_.currentLevelI || shownLanguage_ != Language::generation()) {
        shownLevel_ = flow_.currentLevelI;
        shownLanguage_ = Language::generation();
        shown_ = text();
    }
    return shown_;
}

void CornerLabel::guiPass(Gui& gui) {
    const std::string& shown = shownText();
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
