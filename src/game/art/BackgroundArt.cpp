// The background: a light centre and darker corners over the level's colour.
#include <algorithm>
#include <cmath>

#include "game/art/GameArt.h"

namespace {

constexpr int kBackgroundSize = 256;
constexpr float kCornerShade = 0.30f;
constexpr float kCentreLight = 0.06f;

}  // namespace

void paintBackground(Texture& texture) {
    texture.width = texture.height = kBackgroundSize;
    texture.rgba.assign(static_cast<std::size_t>(kBackgroundSize * kBackgroundSize) * 4, 0);
    const float half = kBackgroundSize * 0.5f;
    for (int y = 0; y < kBackgroundSize; ++y)
        for (int x = 0; x < kBackgroundSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - half) / half;
            float dy = (static_cast<float>(y) + 0.5f - half) / half;
            float d = std::min(std::sqrt(dx * dx + dy * dy) / 1.41421356f, 1.0f);
            float shade = d * d * (3 - 2 * d);  // smoothstep from the centre to the corners
            std::uint8_t* p =
                &texture.rgba[(static_cast<std::size_t>(y) * kBackgroundSize + x) * 4];
            // White light in the middle fading into black shade at the corners.
            float light = kCentreLight * (1 - shade), dark = kCornerShade * shade;
            float alpha = light + dark;
            std::uint8_t grey =
                static_cast<std::uint8_t>(std::lround(alpha > 0 ? 255 * light / alpha : 0));
            p[0] = p[1] = p[2] = grey;
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        }
}
