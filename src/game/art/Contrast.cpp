// Contrast ratios and readable text colours.
#include "game/art/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Scores colour pairs for legibility: each sRGB channel is made linear, the channels are weighted
// into a luminance, and two luminances form the ratio by which textColourOn picks a text colour.
float linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

}  // namespace

float relativeLuminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color over(Color top, Color under) {
    const float a = top.a;
    // The result is opaque, as `under` is treated as a solid ground.
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}

Color textColourOn(Color ground) {
    // A tie goes to the light text.
    return contrastRatio(kLightText, ground) >= contrastRatio(kDarkText, ground) ? kLightText
                                                                                 : kDarkText;
}
