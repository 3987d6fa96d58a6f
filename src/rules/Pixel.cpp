// The RYB colour model: mixing and conversion to display colours.
#include "rules/Pixel.h"

#include <algorithm>

const std::array<float, 3> Pixel::white{1, 1, 1};
const std::array<float, 3> Pixel::red{1, 0, 0};
const std::array<float, 3> Pixel::yellow{1, 1, 0};
const std::array<float, 3> Pixel::blue{0.163f, 0.5f, 0.8f};
const std::array<float, 3> Pixel::violet{0.5f, 0, 0.5f};
const std::array<float, 3> Pixel::green{0, 0.8f, 0};
const std::array<float, 3> Pixel::orange{1, 0.5f, 0};
const std::array<float, 3> Pixel::black{0.2f, 0.094f, 0};

RYB Pixel::mixTwoColors(const RYB& ryb1, const RYB& ryb2) {
    RYB out;
    for (int i = 0; i < 3; ++i) {
        float mixed = ryb1[i] + (ryb2[i] - ryb1[i]) * 0.5f;
        out[i] = std::clamp(mixed, 0.0f, 1.0f);
    }
    return out;
}

namespace {

// The eight weighted corners summed in a fixed order, in single precision.
float blend(int k, float r, float y, float b) {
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

Color Pixel::rybToColor(const RYB& ryb) {
    return {getRed(ryb[0], ryb[1], ryb[2]), getGreen(ryb[0], ryb[1], ryb[2]),
            getBlue(ryb[0], ryb[1], ryb[2]), 1};
}

Color Pixel::getShadowColor(const RYB& ryb) { return rybToColor(ryb) * 0.9f; }
