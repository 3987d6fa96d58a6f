// The paint marks: a dot's red, yellow and blue amounts drawn as three bars inside it, and
// what a refused stripe's paint lacked or had too much of. Plain functions of the paint.
#pragma once

#include <array>
#include <string>

#include "rules/Ryb.h"

// The three bars, red, yellow and blue from left to right, as shares of the full bar height:
// the paint's amounts clamped to [0, 1]. Equal paint gives equal bars.
std::array<float, 3> markBars(const RYB& paint);

// A full bar's height and each bar's width, in dot widths; the bars stand side by side on a
// common foot, centred in the dot, and all three fit inside its circle.
inline constexpr float kMarkBarHeight = 0.8f;
inline constexpr float kMarkBarWidth = 0.18f;
inline constexpr float kMarkBarGap = 0.03f;
// Two bars whose heights differ by this many pixels or more look different.
inline constexpr float kMarkVisiblePixels = 1.5f;

// With a dot `dotPixels` wide on screen, the bars of the two paints differ visibly in at least
// one of the three.
bool marksTellApart(const RYB& a, const RYB& b, float dotPixels);

// Which part of the paint the arriving stripe is furthest off in, as a short line for the
// player: "needs more yellow", "too much blue". Empty when the paints are close enough.
std::string refusalText(const RYB& arriving, const RYB& wanted);
