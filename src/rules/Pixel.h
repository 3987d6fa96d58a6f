// One cell of a level: its paint, kind flags and solver fields (the paint stripes leave on it
// in play is the board value's); and the colour model (paint to display colour).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Int2.h"
#include "rules/Rgba.h"
#include "rules/Ryb.h"

class Pixel {
public:
    float R = 0, Y = 0, B = 0;
    bool isConnected = false;
    bool isDisabled = false;
    bool isStartColor = false;
    std::optional<Int2> location;
    std::int32_t stripesOverlapping = 0;
    bool isCalculatedColor = false;
    bool calculateColor = false;
    std::int32_t calculateId = 0;
    std::optional<Int2> calculateTarget;
    RYB colorForCalculation = kNoPaint;

    // The eight corners of the RYB cube as display colours (RGB).
    static const std::array<float, 3> white, red, yellow, blue, violet, green, orange, black;

    Rgba color() const { return getColor(); }
    Rgba getColor() const { return rybToColor(getRYB()); }
    RYB getRYB() const { return {R, Y, B}; }
    void setRYB(const RYB& ryb) {
        R = ryb[0];
        Y = ryb[1];
        B = ryb[2];
    }
    bool isClickable() const { return isStartColor || isCalculatedColor; }
    void clearCalculatedColor() { colorForCalculation = kNoPaint; }

    // The average of two paints, clamped to [0, 1] (the one in rules/Ryb.h).
    static RYB mixTwoColors(const RYB& ryb1, const RYB& ryb2) { return ::mixTwoColors(ryb1, ryb2); }
    // Trilinear blend of the corner colours; alpha 1.
    static Rgba rybToColor(const RYB& ryb);
    static float getRed(float r, float y, float b);
    static float getGreen(float r, float y, float b);
    static float getBlue(float r, float y, float b);
    // The display colour darkened to 90 %, alpha included.
    static Rgba getShadowColor(const RYB& ryb);
};
