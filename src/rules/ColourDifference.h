// How different two display colours look: CIE L*a*b* under D65 and the CIEDE2000 difference,
// worked out with + - * / and square roots alone (the curves, angles and exponentials by series),
// so that the desktop and the browser builds get the same bits and make the same levels.
#pragma once

#include <array>

namespace colour {

using Lab = std::array<double, 3>;

// An sRGB display colour, each channel 0 to 1, in L*a*b* under D65.
Lab displayLab(double r, double g, double b);

// The CIEDE2000 difference between two L*a*b* colours (kL = kC = kH = 1).
double ciede2000(const Lab& lab1, const Lab& lab2);

// ciede2000(lab1, lab2) < limit, for colours of lightness 0 to 100; pairs whose lightness alone
// keeps them that far apart are answered without the whole formula.
bool ciede2000Below(const Lab& lab1, const Lab& lab2, double limit);

}  // namespace colour
