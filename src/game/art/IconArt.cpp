// The app icon of the installed web game: on the page's blue, a yellow dot and a red dot joined
// by their mixed stripe, and a blue dot below joined to the red one, all inside the middle
// circle that every launcher's mask keeps; square to the edges for launchers that cut their own
// shape, or as a rounded square on nothing for those that show it as it is.
#include "game/art/Colours.h"
#include "game/art/GameArt.h"
#include "rules/Ryb.h"

namespace {

constexpr Color kPageBlue{48 / 255.0f, 76 / 255.0f, 120 / 255.0f, 1};
constexpr RYB kYellow{0, 1, 0}, kRed{1, 0, 0}, kBlue{0, 0, 1};
constexpr float kRoundedCorner = 0.22f;  // of the side

}  // namespace

namespace {

// The dots and stripes, on whatever background the canvas has.
void paintIconPicture(ArtCanvas& canvas, int size) {
    const float s = static_cast<float>(size);
    const Vec2 a{s * 0.30f, s * 0.36f}, b{s * 0.70f, s * 0.36f}, c{s * 0.70f, s * 0.70f};
    canvas.line(a, b, s * 0.10f, paintColor(mixTwoColors(kYellow, kRed)));
    canvas.line(b, c, s * 0.10f, paintColor(mixTwoColors(kRed, kBlue)));
    for (const auto& [at, paint] : {std::pair{a, kYellow}, {b, kRed}, {c, kBlue}}) {
        canvas.disc(at, s * 0.105f, Color{0, 0, 0, 0.25f});
        canvas.disc(at, s * 0.09f, paintColor(paint));
    }
}

}  // namespace

void paintAppIcon(Texture& texture, int size) {
    ArtCanvas canvas(size, size, kPageBlue);
    paintIconPicture(canvas, size);
    canvas.toTexture(texture);
}

void paintRoundedAppIcon(Texture& texture, int size) {
    ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    canvas.roundedBox({0, 0}, {s, s}, s * kRoundedCorner, kPageBlue);
    paintIconPicture(canvas, size);
    canvas.toTexture(texture);
}
