// Colour science for the tools: the sRGB curve, CIE XYZ and L*a*b* under D65, the CIEDE2000
// colour difference, and a simulation of the three kinds of dichromacy (the Machado, Oliveira
// and Fernandes 2009 model at full severity, which works on linear RGB).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace colour {

using Triple = std::array<double, 3>;

enum class Vision { normal, protan, deutan, tritan };

// "normal", "protan", "deutan", "tritan"; nothing for any other word.
std::optional<Vision> visionNamed(const std::string& name);
const char* visionName(Vision v);

// One sRGB channel (0..1) to linear light and back.
double srgbToLinear(double c);
double linearToSrgb(double c);

// Linear sRGB to CIE XYZ (D65, Y of white = 1) and XYZ to L*a*b* under the same white.
Triple linearToXyz(const Triple& rgb);
Triple xyzToLab(const Triple& xyz);
// An sRGB display colour (each 0..1) to L*a*b*.
Triple srgbToLab(const Triple& srgb);

// The CIEDE2000 difference between two L*a*b* colours (kL = kC = kH = 1).
double ciede2000(const Triple& lab1, const Triple& lab2);

// How an sRGB display colour looks with the given vision: the sRGB curve undone, the model's
// matrix applied to linear light, the result clamped to [0, 1] and curved back to sRGB.
Triple simulate(Vision v, const Triple& srgb);

}  // namespace colour
