// The play screen's undo, redo, restart and hint images: the same translucent badge as the
// other buttons with a white symbol; and the ring the keyboard's cursor shows on a cell.
#include <cmath>

#include "game/GameArt.h"

namespace {

constexpr int kButtonSize = 128;
constexpr float kBadgeRadius = 60;
constexpr float kStroke = 11;
constexpr Color kBadge{0, 0, 0, 0.30f};
constexpr Color kSymbol{1, 1, 1, 1};
constexpr float kPi = 3.14159265f;

ArtCanvas badge() {
    ArtCanvas canvas(kButtonSize, kButtonSize);
    const Vec2 centre{kButtonSize * 0.5f, kButtonSize * 0.5f};
    canvas.disc(centre, kBadgeRadius, kBadge);
    canvas.ring(centre, kBadgeRadius - 2, 3, {1, 1, 1, 0.35f});
    return canvas;
}

// A hooked arrow turning back to the left (direction -1, undo) or on to the right (1, redo).
void paintTurn(Texture& texture, float direction) {
    ArtCanvas canvas = badge();
    const Vec2 centre{64, 72};
    const float radius = 24;
    // An arch over the middle; its arrow head points down on the side the arrow turns to.
    canvas.arc(centre, radius, kStroke, kPi, 2 * kPi, kSymbol);
    const Vec2 tip{64 + direction * radius, 72 + 20};
    const Vec2 base{64 + direction * radius, 70};
    canvas.convexPolygon({{base.x - 16, base.y}, {base.x + 16, base.y}, tip}, kSymbol);
    canvas.toTexture(texture);
}

// A circle nearly closed with an arrow head: start over.
void paintRestart(Texture& texture) {
    ArtCanvas canvas = badge();
    const Vec2 centre{64, 64};
    canvas.arc(centre, 28, kStroke, kPi * 0.35f, kPi * 2.0f, kSymbol);
    canvas.convexPolygon({{92 - 14, 64 - 2}, {92 + 14, 64 - 2}, {92, 64 + 16}}, kSymbol);
    canvas.toTexture(texture);
}

// A light bulb: a disc on a short base.
void paintHint(Texture& texture) {
    ArtCanvas canvas = badge();
    canvas.disc({64, 54}, 22, kSymbol);
    canvas.roundedBox({52, 74}, {76, 92}, 3, kSymbol);
    canvas.line({54, 100}, {74, 100}, 6, kSymbol);
    canvas.toTexture(texture);
}

void paintCursor(Texture& texture) {
    ArtCanvas canvas(kButtonSize, kButtonSize);
    canvas.ring({64, 64}, 58, 8, {1, 1, 1, 0.9f});
    canvas.ring({64, 64}, 50, 3, {0, 0, 0, 0.45f});
    canvas.toTexture(texture);
}

}  // namespace

void paintPlayButtons(GameAssets& a) {
    paintTurn(a.undo, -1);
    paintTurn(a.redo, 1);
    paintRestart(a.restart);
    paintHint(a.hint);
    paintCursor(a.cursor);
}
