// The plate laid under a line of text over the board: one dark, translucent colour.
#include <cmath>

#include "game/art/Contrast.h"
#include "game/art/GameArt.h"

namespace {

constexpr int kPlateSide = 4;  // stretched over its rectangle, a single colour

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); }

}  // namespace

void paintTextPlate(Texture& texture) {
    texture.width = texture.height = kPlateSide;
    texture.rgba.clear();
    for (int i = 0; i < kPlateSide * kPlateSide; ++i)
        for (float v : {kTextPlate.r, kTextPlate.g, kTextPlate.b, kTextPlate.a})
            texture.rgba.push_back(byte(v));
}
