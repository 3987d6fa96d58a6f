// The round button images: a translucent badge with a white symbol; disabled forms fade both.
#include <cmath>

#include "game/art/GameArt.h"

namespace {

// Builds the round button images. The painters start from the canvas buttonBadge returns, lay a
// symbol over it and finish with toTexture. paintButtons itself paints nothing: through
// paintWhenDrawn it gives each texture a size and a painter to run later. Many symbol coordinates
// are written for a 128-pixel square centred on (64, 64), so changing the size constant alone
// would misplace them.
constexpr int kButtonSize = 128;
constexpr float kBadgeRadius = 60;
constexpr float kStroke = 11;
constexpr Color kBadge{0, 0, 0, 0.30f};
constexpr Color kSymbol{1, 1, 1, 1};
constexpr float kDisabledBadgeShare = 0.4f;
constexpr float kDisabledSymbolShare = 0.3f;
constexpr float kPi = 3.14159265f;

// Scales alpha and leaves the colour channels as they are, because the canvas takes straight
// colours. A disabled badge gets 0.30 * 0.4 = 0.12.
Color faded(Color c, float share) { return {c.r, c.g, c.b, c.a * share}; }

}  // namespace

ArtCanvas buttonBadge(bool enabled) {
    ArtCanvas canvas(kButtonSize, kButtonSize);
    const Vec2 centre{kButtonSize * 0.5f, kButtonSize * 0.5f};
    canvas.disc(centre, kBadgeRadius, enabled ? kBadge : faded(kBadge, kDisabledBadgeShare));
    // The rim spans radii 56.5 to 59.5, so it stays within the disc's radius of 60.
    canvas.ring(centre, kBadgeRadius - 2, 3, faded(kSymbol, enabled ? 0.35f : 0.12f));
    return canvas;
}

namespace {

// A chevron pointing right (direction 1) or left (-1).
void paintArrow(Texture& texture, float direction, bool enabled) {
    ArtCanvas canvas = buttonBadge(enabled);
    Color c = enabled ? kSymbol : faded(kSymbol, kDisabledSymbolShare);
    // Shifts the chevron towards its point. Pointing right, cx is 71, the arms start at x = 55 and
    // the tip is at 87; pointing left mirrors this to 73 and 41.
    const float cx = kButtonSize * 0.5f + direction * 7;
    Vec2 tip{cx + direction * 16, 64};
    canvas.line({cx - direction * 16, 34}, tip, kStroke, c);
    canvas.line({cx - direction * 16, 94}, tip, kStroke, c);
    canvas.toTexture(texture);
}

// Nine small discs: the level grid.
void paintMenu(Texture& texture) {
    ArtCanvas canvas = buttonBadge(true);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            canvas.disc(
                {40.0f + 24.0f * static_cast<float>(col), 40.0f + 24.0f * static_cast<float>(row)},
                8.5f, kSymbol);
    canvas.toTexture(texture);
}

void paintSpeaker(ArtCanvas& canvas) {
    canvas.roundedBox({30, 52}, {50, 76}, 3, kSymbol);
    // The cone starts at x = 44, inside the box that ends at 50, so no seam shows between them.
    // Both are opaque, so the overlap does not show either.
    canvas.convexPolygon({{44, 52}, {68, 32}, {68, 96}, {44, 76}}, kSymbol);
}

void paintSound(Texture& texture, bool on) {
    ArtCanvas canvas = buttonBadge(true);
    paintSpeaker(canvas);
    if (on) {
        // Both waves share a centre and open a quarter turn to the right. At 7 thick they cover
        // radii 12.5 to 19.5 and 26.5 to 33.5, leaving a gap of 7 pixels.
        canvas.arc({66, 64}, 16, 7, -kPi / 4, kPi / 4, kSymbol);
        canvas.arc({66, 64}, 30, 7, -kPi / 4, kPi / 4, kSymbol);
    } else {
        canvas.line({80, 52}, {100, 76}, 8, kSymbol);
        canvas.line({100, 52}, {80, 76}, 8, kSymbol);
    }
    canvas.toTexture(texture);
}

// Three bars of a paint's parts, each with its own pattern as the dots' marks draw them and in
// its paint's colour (red solid, yellow outlined, blue in rungs); faded and struck through when
// the marks are off.
void paintMarksButton(Texture& texture, bool on) {
    const float share = on ? 1 : 0.45f;
    const Color red = faded({0.95f, 0.33f, 0.27f, 1}, share);
    const Color yellow = faded({1, 0.82f, 0.16f, 1}, share);
    const Color blue = faded({0.40f, 0.62f, 1, 1}, share);
    ArtCanvas canvas = buttonBadge(true);
    canvas.line({30, 94}, {98, 94}, 3, faded(kSymbol, share));
    canvas.roundedBox({34, 52}, {50, 92}, 2, red);
    canvas.line({58, 40}, {58, 92}, 5, yellow);
    canvas.line({70, 40}, {70, 92}, 5, yellow);
    canvas.line({58, 40}, {70, 40}, 5, yellow);
    // Draws four rungs, at y = 64, 73, 82 and 91.
    for (float y = 64; y <= 92; y += 9) canvas.line({80, y}, {94, y}, 4, blue);
    if (!on) {
        // The wider dark line must go first: it leaves a 2.5 pixel border on each side of the
        // white strike, setting it apart from the bars.
        canvas.line({30, 100}, {98, 28}, 12, {0, 0, 0, 0.6f});
        canvas.line({30, 100}, {98, 28}, 7, kSymbol);
    }
    canvas.toTexture(texture);
}

}  // namespace

void paintWhenDrawn(Texture& texture, void (*painter)(Texture&)) {
    texture.width = texture.height = kButtonSize;
    // Until the painter runs, the texture has a size but no pixels.
    texture.rgba.clear();
    texture.paint = painter;
}

void paintButtons(GameAssets& a) {
    paintWhenDrawn(a.menu, paintMenu);
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // paintWhenDrawn takes; direction and state are therefore written out in each.
    paintWhenDrawn(a.next, [](Texture& t) { paintArrow(t, 1, true); });
    paintWhenDrawn(a.nextDisabled, [](Texture& t) { paintArrow(t, 1, false); });
    paintWhenDrawn(a.prev, [](Texture& t) { paintArrow(t, -1, true); });
    paintWhenDrawn(a.prevDisabled, [](Texture& t) { paintArrow(t, -1, false); });
    paintWhenDrawn(a.audioOn, [](Texture& t) { paintSound(t, true); });
    paintWhenDrawn(a.audioOff, [](Texture& t) { paintSound(t, false); });
    paintWhenDrawn(a.marksOn, [](Texture& t) { paintMarksButton(t, true); });
    paintWhenDrawn(a.marksOff, [](Texture& t) { paintMarksButton(t, false); });
}
