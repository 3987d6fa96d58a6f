// The tools' colour science against published reference values, and the confusable-dots
// measure on a small fixture level.
#include <gtest/gtest.h>

#include "app/sim/ColourScience.h"
#include "app/sim/Confusable.h"
#include "rules/Levels.h"

namespace {

struct DeltaCase {
    colour::Triple lab1, lab2;
    double expected;
};

// Pairs from the published CIEDE2000 test data (Sharma, Wu and Dalal 2005), chosen to cover
// the hue wrap-round, the mean-hue branches, grey and the rotation term.
const DeltaCase kSharmaPairs[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
    {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
    {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
    {{50.0, -0.0010, 2.4900}, {50.0, 0.0009, -2.4900}, 4.8045},
    {{50.0, -0.0010, 2.4900}, {50.0, 0.0011, -2.4900}, 4.7461},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
    {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
    {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
};

TEST(ColourScience, Ciede2000MatchesThePublishedPairsBothWays) {
    for (const DeltaCase& c : kSharmaPairs) {
        EXPECT_NEAR(colour::ciede2000(c.lab1, c.lab2), c.expected, 1e-4)
            << c.lab1[0] << " " << c.lab1[1] << " " << c.lab1[2];
        EXPECT_NEAR(colour::ciede2000(c.lab2, c.lab1), c.expected, 1e-4);
    }
    EXPECT_EQ(colour::ciede2000({40, 10, -20}, {40, 10, -20}), 0);
}

TEST(ColourScience, SrgbToLabGivesTheKnownPrimariesAndWhite) {
    struct Case {
        colour::Triple srgb, lab;
    };
    // sRGB primaries under D65, to two places.
    const Case cases[] = {
        {{1, 1, 1}, {100, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1, 0, 0}, {53.24, 80.09, 67.20}},
        {{0, 1, 0}, {87.73, -86.18, 83.18}},
        {{0, 0, 1}, {32.30, 79.19, -107.86}},
    };
    for (const Case& c : cases) {
        const colour::Triple lab = colour::srgbToLab(c.srgb);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(lab[i], c.lab[i], 0.02) << i;
    }
    // The curve and its inverse meet at the knee and go back and forth.
    for (double v : {0.0, 0.02, 0.04045, 0.2, 0.5, 1.0})
        EXPECT_NEAR(colour::linearToSrgb(colour::srgbToLinear(v)), v, 1e-7);
}

TEST(ColourScience, TheSimulationKeepsGreysAndFoldsTheConfusionAxis) {
    using colour::Vision;
    for (Vision v : {Vision::protan, Vision::deutan, Vision::tritan}) {
        // Each row of the model's matrices sums to one: greys are seen as they are.
        const colour::Triple grey = colour::simulate(v, {0.5, 0.5, 0.5});
        for (double c : grey) EXPECT_NEAR(c, 0.5, 2e-3) << colour::visionName(v);
    }
    // Red and green are far apart with normal vision and close without the green cones.
    auto seen = [](Vision v, const colour::Triple& srgb) {
        return colour::srgbToLab(colour::simulate(v, srgb));
    };
    const colour::Triple red{0.8, 0.3, 0.1}, green{0.45, 0.5, 0.1};
    EXPECT_GT(colour::ciede2000(seen(Vision::normal, red), seen(Vision::normal, green)), 25);
    EXPECT_LT(colour::ciede2000(seen(Vision::deutan, red), seen(Vision::deutan, green)),
              colour::ciede2000(seen(Vision::normal, red), seen(Vision::normal, green)) / 2);
    EXPECT_EQ(colour::visionNamed("deutan"), Vision::deutan);
    EXPECT_FALSE(colour::visionNamed("deuteranope"));
}

// One row of four dots: two reds that differ by a visible bar, two that are the same paint to
// the game, and a yellow far from both.
Level fixtureLevel() {
    Level level(PixelGrid{{Levels::c(1, 0, 0), Levels::c(1, 0.12f, 0), Levels::c(1, 0.125f, 0),
                           Levels::c(0, 1, 0)}},
                std::nullopt, 1);
    return level;
}

TEST(Confusable, AFixtureLevelGivesItsCloseRedsAndLeavesOutTheSamePaint) {
    const Level level = fixtureLevel();
    const std::vector<ConfusablePair> pairs = confusablePairs(level, colour::Vision::normal);
    // (1, 0) and (2, 0) are close enough to be one paint, so only the pure red pairs with them.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].a, Int2(0, 0));
    EXPECT_EQ(pairs[0].b, Int2(1, 0));
    EXPECT_EQ(pairs[1].b, Int2(2, 0));
    for (const ConfusablePair& p : pairs) {
        EXPECT_LT(p.difference, kHardToTellApart);
        EXPECT_TRUE(p.toldApartByMarks);
    }
    // A four-cell row is shown at 1.5 units a cell over half the phone's height.
    EXPECT_FLOAT_EQ(phoneDotPixels(level), 960.0f / 12);
}

TEST(Confusable, DeutanVisionFindsAPairThatNormalVisionTellsApart) {
    // A yellow and a yellow with some red in it (as on level 8), and a blue far from both.
    const Level level(PixelGrid{{Levels::c(0, 1, 0), Levels::c(0.4f, 1, 0), Levels::c(0, 0, 1)}},
                      std::nullopt, 1);
    EXPECT_TRUE(confusablePairs(level, colour::Vision::normal).empty());
    const std::vector<ConfusablePair> deutan = confusablePairs(level, colour::Vision::deutan);
    ASSERT_EQ(deutan.size(), 1u);
    EXPECT_EQ(deutan[0].a, Int2(0, 0));
    EXPECT_EQ(deutan[0].b, Int2(1, 0));
}

}  // namespace
