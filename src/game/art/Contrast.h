// How well text reads over what lies under it: the contrast ratio of two colours as sRGB
// displays show them, the text colour that reads on a colour, and the dark plate laid under
// text whose ground is the board's varied paint.
#pragma once

#include "engine/Math.h"

// The relative luminance of an sRGB colour (its alpha ignored), 0 for black to 1 for white.
float relativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float contrastRatio(Color a, Color b);
// `top` laid over `under` by its alpha, as the renderer blends it.
Color over(Color top, Color under);

// Light text on dark grounds, dark text on light ones: whichever reads better on `ground`.
inline constexpr Color kLightText{1, 1, 1, 1};
inline constexpr Color kDarkText{0.10f, 0.10f, 0.12f, 1};
Color textColourOn(Color ground);

// The plate under a line of light text: dark enough that the text reads 4.5:1 over it whatever
// paint shows through.
inline constexpr Color kTextPlate{0.06f, 0.06f, 0.08f, 0.78f};
