// Painting the GUI's rounded plates.
#include "game/art/PlateArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/ArtCanvas.h"

namespace {

constexpr float kCornerShare = 0.5f;  // of the plate's height: a pill, as the menu's plates
constexpr int kLargest = 2048;        // pixels a side

std::uint32_t byte(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

int side(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargest); }

}  // namespace

const Texture* PlateImages::of(const Rgba& colour, float widthPixels, float heightPixels) {
    const std::uint32_t rgba =
        (byte(colour.r) << 24) | (byte(colour.g) << 16) | (byte(colour.b) << 8) | byte(colour.a);
    const int w = side(widthPixels), h = side(heightPixels);
    auto [it, made] = images_.try_emplace({rgba, w, h});
    if (made) {
        Texture& t = it->second;
        t.name =
            "plate-" + std::to_string(rgba) + "-" + std::to_string(w) + "x" + std::to_string(h);
        t.width = w;
        t.height = h;
        // A window resized through many sizes leaves no plates behind on the graphics card.
        t.letGoWhenHidden = true;
        const Color paint{colour.r, colour.g, colour.b, colour.a};
        t.paint = [w, h, paint](Texture& into) {
            ArtCanvas canvas(w, h);
            const float radius = static_cast<float>(std::min(w, h)) * kCornerShare;
            canvas.roundedBox({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, radius,
                              paint);
            canvas.toTexture(into);
        };
    }
    return &it->second;
}
