// Colour science for the tools: the sRGB curve, L*a*b* under D65 and the CIEDE2000 colour
// difference (the rules' own, which the level generator keeps dots apart by), and a simulation
// of the three kinds of dichromacy (the Machado, Oliveira and Fernandes 2009 model at full
// severity, which works on linear RGB).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/ColourDifference.h"

namespace colour {

using Triple = std::array<double, 3>;

enum class Vision { normal, protan, deutan, tritan };

// "normal", "protan", "deutan", "tritan"; nothing for any other word.
std::optional<Vision> visionNamed(const std::string& name);
const char* visionName(Vision v);

// One sRGB channel (0..1) to linear light and back.
double srgbToLinear(double c);
double linearToSrgb(double c);

// An sRGB display colour (each 0..1) to L*a*b*; `ciede2000` (rules/ColourDifference.h) measures
// the difference of two.
inline Triple srgbToLab(const Triple& srgb) { return displayLab(srgb[0], srgb[1], srgb[2]); }

// How an sRGB display colour looks with the given vision: the sRGB curve undone, the model's
// matrix applied to linear light, the result clamped to [0, 1] and curved back to sRGB.
Triple simulate(Vision v, const Triple& srgb);

}  // namespace colour
