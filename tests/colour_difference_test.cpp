// The rules' colour difference: L*a*b* as the library's own curves give it, and the quick
// answer of ciede2000Below always the formula's own.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "rules/ColourDifference.h"

namespace {

// sRGB to L*a*b* with the C library's pow and cbrt: what the plain arithmetic must match.
colour::Lab libraryLab(double r, double g, double b) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto curve = [](double t) {
        constexpr double kDelta = 6.0 / 29.0;
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
    };
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    const double x = 0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = 0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb;
    const double fx = curve(x / 0.95047), fy = curve(y), fz = curve(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TEST(ColourDifference, LabMatchesTheLibraryCurvesOverTheWholeCube) {
    for (int r = 0; r <= 20; ++r)
        for (int g = 0; g <= 20; ++g)
            for (int b = 0; b <= 20; ++b) {
                const double c[3] = {r / 20.0, g / 20.0, b / 20.0};
                const colour::Lab mine = colour::displayLab(c[0], c[1], c[2]);
                const colour::Lab library = libraryLab(c[0], c[1], c[2]);
                for (std::size_t i = 0; i < 3; ++i)
                    ASSERT_NEAR(mine[i], library[i], 1e-9) << r << " " << g << " " << b << " " << i;
            }
}

// Random pairs, many of them near the limit, and pairs far apart in lightness alone.
TEST(ColourDifference, BelowGivesTheFormulasOwnAnswer) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1), nudge(-0.06, 0.06);
    int near = 0, skipped = 0;
    for (int k = 0; k < 200000; ++k) {
        const double r = unit(random), g = unit(random), b = unit(random);
        const colour::Lab a = colour::displayLab(r, g, b);
        const colour::Lab other = k % 2
                                      ? colour::displayLab(unit(random), unit(random), unit(random))
                                      : colour::displayLab(std::clamp(r + nudge(random), 0.0, 1.0),
                                                           std::clamp(g + nudge(random), 0.0, 1.0),
                                                           std::clamp(b + nudge(random), 0.0, 1.0));
        const double d = colour::ciede2000(a, other);
        ASSERT_EQ(colour::ciede2000Below(a, other, 10), d < 10) << k << ": " << d;
        near += std::fabs(d - 10) < 1;
        skipped += std::fabs(a[0] - other[0]) >= 17.5;
    }
    EXPECT_GT(near, 1000) << "pairs close to the limit were tried";
    EXPECT_GT(skipped, 10000) << "pairs the lightness alone sets apart were tried";
}

}  // namespace
