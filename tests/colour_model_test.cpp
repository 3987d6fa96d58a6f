// The RYB colour model: corners, blends, mixing and the shadow colour.
#include <gtest/gtest.h>

#include "rules/Pixel.h"

namespace {

struct ColourCase {
    RYB ryb;
    Rgba expected;
};

// Compares the four channels one by one within a millionth, since blended values carry float
// rounding; `what` labels a failure with its case.
void expectColour(Rgba got, Rgba want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-6f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-6f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-6f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-6f) << what;
}

// Between corners the colour is a weighted mean of the corners around it. Half red and half yellow
// weighs white, red, yellow and orange by a quarter, so green is (1 + 0 + 1 + 0.5) / 4 = 0.625 and
// blue is (1 + 0 + 0 + 0) / 4 = 0.25.
TEST(ColourModel, CornersAndBlendsGiveTheTableColours) {
    const ColourCase cases[] = {
        {{0, 0, 0}, {1, 1, 1, 1}},
        {{1, 0, 0}, {1, 0, 0, 1}},
        {{0, 1, 0}, {1, 1, 0, 1}},
        {{0, 0, 1}, {0.163f, 0.5f, 0.8f, 1}},
        {{1, 0, 1}, {0.5f, 0, 0.5f, 1}},
        {{0, 1, 1}, {0, 0.8f, 0, 1}},
        {{1, 1, 0}, {1, 0.5f, 0, 1}},
        {{1, 1, 1}, {0.2f, 0.094f, 0, 1}},
        {{0.5f, 0.5f, 0}, {1, 0.625f, 0.25f, 1}},
        {{0.5f, 0, 0.5f}, {0.66575f, 0.375f, 0.575f, 1}},
        {{0.5f, 0.5f, 0.5f}, {0.607875f, 0.48675f, 0.2875f, 1}},
        {{0.273f, 1, 0}, {1, 0.8635f, 0, 1}},
    };
    for (const auto& c : cases) {
        std::string name = std::to_string(c.ryb[0]) + "," + std::to_string(c.ryb[1]) + "," +
                           std::to_string(c.ryb[2]);
        expectColour(Pixel::rybToColor(c.ryb), c.expected, name.c_str());
    }
}

// Compared by equality where the table test allows a millionth: a weight of 0 or 1 must hand back
// the corner itself.
TEST(ColourModel, CornersAreExact) {
    EXPECT_EQ(Pixel::rybToColor({0, 0, 0}), (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(Pixel::rybToColor({1, 1, 1}), (Rgba{0.2f, 0.094f, 0, 1}));
    EXPECT_EQ(Pixel::rybToColor({0, 0, 1}), (Rgba{0.163f, 0.5f, 0.8f, 1}));
}

TEST(ColourModel, MixingAveragesEvenIntoOneOfItsOwnInputs) {
    const RYB none{0, 0, 0}, full{1, 1, 1}, red{1, 0, 0}, blue{0, 0, 1};
    EXPECT_EQ(Pixel::mixTwoColors(none, full), (RYB{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Pixel::mixTwoColors(red, blue), (RYB{0.5f, 0, 0.5f}));
    const RYB odd{0.2999375f, 0.5757199f, 0.1f};
    // Uneven fractions show rounding that 0, 0.5 and 1 would hide.
    EXPECT_EQ(Pixel::mixTwoColors(odd, odd), odd);
    // The paint walk mixes into the paint it carries: every component must be read before
    // any is written.
    RYB carried{0.25f, 0.5f, 1};
    carried = Pixel::mixTwoColors(carried, RYB{1, 0, 0.5f});
    EXPECT_EQ(carried, (RYB{0.625f, 0.25f, 0.75f}));
    RYB top{1, 0, 0.5f};
    top = Pixel::mixTwoColors(RYB{0.25f, 0.5f, 1}, top);
    EXPECT_EQ(top, (RYB{0.625f, 0.25f, 0.75f}));
    // The worked crossing of the fourth level.
    RYB crossed = Pixel::mixTwoColors({0.273f, 1, 0}, {1, 0.15f, 0.15f});
    // The mean by component: (0.273 + 1) / 2 = 0.6365, (1 + 0.15) / 2 = 0.575 and (0 + 0.15) / 2 =
    // 0.075.
    EXPECT_NEAR(crossed[0], 0.6365f, 1e-6f);
    EXPECT_NEAR(crossed[1], 0.575f, 1e-6f);
    EXPECT_NEAR(crossed[2], 0.075f, 1e-6f);
}

// The mean of the two equal paints is (3, -3, 1); its components are brought into 0 to 1, giving
// (1, 0, 1).
TEST(ColourModel, MixingClampsOutOfRangePaint) {
    EXPECT_EQ(Pixel::mixTwoColors({3, -3, 1}, {3, -3, 1}), (RYB{1, 0, 1}));
}

TEST(ColourModel, ShadowScalesAlphaToo) {
    EXPECT_EQ(Pixel::getShadowColor({1, 0, 0}), (Rgba{0.9f, 0, 0, 0.9f}));
}

// A negative first component marks a cell without paint. Yellow is (0, 1, 0), so a check for paint
// must accept zero there; `> 0` would lose yellow and blue.
TEST(Cells, NewCellHasNoPaintMarkerButZeroRedIsPaint) {
    Pixel cell;
    EXPECT_LT(cell.colorForCalculation[0], 0);
    cell.colorForCalculation = {0, 1, 0};
    EXPECT_GE(cell.colorForCalculation[0], 0);
    cell.clearCalculatedColor();
    EXPECT_LT(cell.colorForCalculation[0], 0);
    EXPECT_FALSE(cell.location);
    EXPECT_FALSE(cell.calculateTarget);
}

}  // namespace
