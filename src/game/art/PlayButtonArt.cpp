// The play screen's undo, redo, restart and hint images: the same translucent badge as the
// other buttons with a white symbol; and the ring the keyboard's cursor shows on a cell.
#include <cmath>

#include "game/art/GameArt.h"

namespace {

constexpr int kButtonSize = 128;
constexpr float kStroke = 11;
constexpr Color kSymbol{1, 1, 1, 1};
constexpr float kPi = 3.14159265f;

// The symbols are laid out on the 128-pixel button; `at` maps a point of it to the canvas
// drawn on, centred on `centre` and `scale` times the size.
struct Place {
    Vec2 centre{64, 64};
    float scale = 1;
    Color ink = kSymbol;
    Vec2 at(Vec2 p) const { return {centre.x + (p.x - 64) * scale, centre.y + (p.y - 64) * scale}; }
    float size(float length) const { return length * scale; }
};

// A hooked arrow turning back to the left (direction -1, undo) or on to the right (1, redo).
void turnSymbol(ArtCanvas& canvas, const Place& at, float direction) {
    const Vec2 centre{64, 72};
    const float radius = 24;
    // An arch over the middle; its arrow head points down on the side the arrow turns to.
    canvas.arc(at.at(centre), at.size(radius), at.size(kStroke), kPi, 2 * kPi, at.ink);
    const Vec2 tip{64 + direction * radius, 72 + 20};
    const Vec2 base{64 + direction * radius, 70};
    canvas.convexPolygon({at.at({base.x - 16, base.y}), at.at({base.x + 16, base.y}), at.at(tip)},
                         at.ink);
}

// A circle nearly closed with an arrow head: start over.
void restartSymbol(ArtCanvas& canvas, const Place& at) {
    canvas.arc(at.at({64, 64}), at.size(28), at.size(kStroke), kPi * 0.35f, kPi * 2.0f, at.ink);
    canvas.convexPolygon({at.at({92 - 14, 64 - 2}), at.at({92 + 14, 64 - 2}), at.at({92, 64 + 16})},
                         at.ink);
}

// A light bulb: a disc on a short base.
void hintSymbol(ArtCanvas& canvas, const Place& at) {
    canvas.disc(at.at({64, 54}), at.size(22), at.ink);
    canvas.roundedBox(at.at({52, 74}), at.at({76, 92}), at.size(3), at.ink);
    canvas.line(at.at({54, 100}), at.at({74, 100}), at.size(6), at.ink);
}

void symbol(ArtCanvas& canvas, PlaySymbol which, const Place& at) {
    switch (which) {
        case PlaySymbol::Undo:
            turnSymbol(canvas, at, -1);
            break;
        case PlaySymbol::Redo:
            turnSymbol(canvas, at, 1);
            break;
        case PlaySymbol::Restart:
            restartSymbol(canvas, at);
            break;
        case PlaySymbol::Hint:
            hintSymbol(canvas, at);
            break;
    }
}

// A disabled badge is fainter, and so is its symbol.
constexpr float kDisabledInk = 0.35f;

void paintBadge(Texture& texture, PlaySymbol which, bool enabled = true) {
    ArtCanvas canvas = buttonBadge(enabled);
    Place at;
    if (!enabled) at.ink = Color{1, 1, 1, kDisabledInk};
    symbol(canvas, which, at);
    canvas.toTexture(texture);
}

void paintCursor(Texture& texture) {
    ArtCanvas canvas(kButtonSize, kButtonSize);
    canvas.ring({64, 64}, 58, 8, {1, 1, 1, 0.9f});
    canvas.ring({64, 64}, 50, 3, {0, 0, 0, 0.45f});
    canvas.toTexture(texture);
}

}  // namespace

void paintPlaySymbol(ArtCanvas& canvas, PlaySymbol which, Vec2 centre, float size) {
    symbol(canvas, which, Place{centre, size / static_cast<float>(kButtonSize)});
}

void paintPlayButtons(GameAssets& a) {
    paintWhenDrawn(a.undo, [](Texture& t) { paintBadge(t, PlaySymbol::Undo); });
    paintWhenDrawn(a.redo, [](Texture& t) { paintBadge(t, PlaySymbol::Redo); });
    paintWhenDrawn(a.restart, [](Texture& t) { paintBadge(t, PlaySymbol::Restart); });
    paintWhenDrawn(a.hint, [](Texture& t) { paintBadge(t, PlaySymbol::Hint); });
    paintWhenDrawn(a.undoDisabled, [](Texture& t) { paintBadge(t, PlaySymbol::Undo, false); });
    paintWhenDrawn(a.redoDisabled, [](Texture& t) { paintBadge(t, PlaySymbol::Redo, false); });
    paintWhenDrawn(a.hintDisabled, [](Texture& t) { paintBadge(t, PlaySymbol::Hint, false); });
    paintWhenDrawn(a.cursor, paintCursor);
}
