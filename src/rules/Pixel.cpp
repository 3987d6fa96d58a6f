// The RYB colour model: conversion to display colours.
#include "rules/Pixel.h"

// Turns paint into display colour by blending eight corner colours, one for each mix of no or full
// red, yellow and blue. One helper does the sum for a single channel, and rybToColor runs it once
// per channel.
const std::array<float, 3> Pixel::white{1, 1, 1};
const std::array<float, 3> Pixel::red{1, 0, 0};
const std::array<float, 3> Pixel::yellow{1, 1, 0};
const std::array<float, 3> Pixel::blue{0.163f, 0.5f, 0.8f};
const std::array<float, 3> Pixel::violet{0.5f, 0, 0.5f};
const std::array<float, 3> Pixel::green{0, 0.8f, 0};
const std::array<float, 3> Pixel::orange{1, 0.5f, 0};
const std::array<float, 3> Pixel::black{0.2f, 0.094f, 0};

namespace {

// The eight weighted corners summed in a fixed order, in single precision.
float blend(int k, float r, float y, float b) {
    // For amounts within 0 to 1 the eight weights add up to 1, so the result stays between the
    // corners. Paint (0.5, 0.5, 0) weighs white, red, yellow and orange 0.25 each, which gives (1,
    // 0.625, 0.25).
    float result = Pixel::white[k] * (1 - r) * (1 - y) * (1 - b);
    result += Pixel::red[k] * r * (1 - y) * (1 - b);
    result += Pixel::blue[k] * (1 - r) * (1 - y) * b;
    result += Pixel::violet[k] * r * (1 - y) * b;
    result += Pixel::yellow[k] * (1 - r) * y * (1 - b);
    result += Pixel::orange[k] * r * y * (1 - b);
    result += Pixel::green[k] * (1 - r) * y * b;
    result += Pixel::black[k] * r * y * b;
    return result;
}

}  // namespace

float Pixel::getRed(float r, float y, float b) { return blend(0, r, y, b); }
float Pixel::getGreen(float r, float y, float b) { return blend(1, r, y, b); }
float Pixel::getBlue(float r, float y, float b) { return blend(2, r, y, b); }

Rgba Pixel::rybToColor(const RYB& ryb) {
    return {getRed(ryb[0], ryb[1], ryb[2]), getGreen(ryb[0], ryb[1], ryb[2]),
            getBlue(ryb[0], ryb[1], ryb[2]), 1};
}

Rgba Pixel::getShadowColor(const RYB& ryb) { return rybToColor(ryb) * 0.9f; }
