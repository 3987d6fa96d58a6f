// The sRGB curve and the dichromacy simulation.
#include "app/sim/ColourScience.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

using Matrix = std::array<Triple, 3>;

// Full-severity matrices of the 2009 model, on linear RGB.
constexpr Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

// Multiplies row by column, so row i weights the three input channels into output channel i. The
// weights of each row add up to 1 within rounding, which leaves greys as they were.
Triple apply(const Matrix& m, const Triple& v) {
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

}  // namespace

// Compares against visionName, so a word is spelled in one place. A new Vision value must also
// join the list in this loop to be found.
std::optional<Vision> visionNamed(const std::string& name) {
    for (Vision v : {Vision::normal, Vision::protan, Vision::deutan, Vision::tritan})
        if (name == visionName(v)) return v;
    return std::nullopt;
}

const char* visionName(Vision v) {
    switch (v) {
        case Vision::normal:
            return "normal";
        case Vision::protan:
            return "protan";
        case Vision::deutan:
            return "deutan";
        case Vision::tritan:
            return "tritan";
    }
    return "?";
}

double srgbToLinear(double c) {
    // The straight and curved pieces meet here: 0.04045 / 12.92 is about 0.0031308, the limit
    // linearToSrgb switches at.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Triple simulate(Vision v, const Triple& srgb) {
    if (v == Vision::normal) return srgb;
    const Matrix& m = v == Vision::protan ? kProtan : v == Vision::deutan ? kDeutan : kTritan;
    const Triple seen =
        apply(m, {srgbToLinear(srgb[0]), srgbToLinear(srgb[1]), srgbToLinear(srgb[2])});
    Triple out{};
    // The matrices can leave the range. Pure green under kProtan gives linear (1.052583, 0.786281,
    // -0.048116), which is cut to (1, 0.786281, 0) before the curve.
    for (std::size_t i = 0; i < 3; ++i) out[i] = linearToSrgb(std::clamp(seen[i], 0.0, 1.0));
    return out;
}

}  // namespace colour
