// The share and skip buttons, round like the others: an arrow leaving a tray, and two
// triangles against a bar.
#include "game/art/GameArt.h"

namespace {

constexpr Color kSymbol{1, 1, 1, 1};
constexpr float kStroke = 9;

void paintShare(Texture& texture) {
    ArtCanvas canvas = buttonBadge(true);
    canvas.line({64, 30}, {64, 74}, kStroke, kSymbol);
    canvas.line({64, 30}, {48, 46}, kStroke, kSymbol);
    canvas.line({64, 30}, {80, 46}, kStroke, kSymbol);
    canvas.line({42, 62}, {42, 94}, kStroke, kSymbol);
    canvas.line({42, 94}, {86, 94}, kStroke, kSymbol);
    canvas.line({86, 94}, {86, 62}, kStroke, kSymbol);
    canvas.toTexture(texture);
}

void paintSkip(Texture& texture) {
    ArtCanvas canvas = buttonBadge(true);
    canvas.convexPolygon({{34, 40}, {60, 64}, {34, 88}}, kSymbol);
    canvas.convexPolygon({{60, 40}, {86, 64}, {60, 88}}, kSymbol);
    canvas.line({94, 40}, {94, 88}, kStroke, kSymbol);
    canvas.toTexture(texture);
}

}  // namespace

void paintShareButtons(GameAssets& assets) {
    paintWhenDrawn(assets.shareButton, paintShare);
    paintWhenDrawn(assets.skipButton, paintSkip);
}
