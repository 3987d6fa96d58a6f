// The paint marks' bars and the refusal line, as plain functions of the paint.
#include <gtest/gtest.h>

#include "rules/PaintMarks.h"

namespace {

// A dot on the largest board at the phone size.
constexpr float kPhoneDot = 960.0f / 27;

TEST(PaintMarks, BarsAreTheAmountsClampedAndEqualPaintGivesEqualBars) {
    struct Case {
        RYB paint;
        std::array<float, 3> bars;
    };
    const Case cases[] = {
        {{0.25f, 0.5f, 1}, {0.25f, 0.5f, 1}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1.2f, -0.1f, 0.5f}, {1, 0, 0.5f}},
        // Amounts on no round step are drawn as they are, not snapped to one.
        {{0.3f, 0.6f, 0.1f}, {0.3f, 0.6f, 0.1f}},
        {{0.6365f, 0.575f, 0.075f}, {0.6365f, 0.575f, 0.075f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markBars(c.paint), c.bars)
            << c.paint[0] << "," << c.paint[1] << "," << c.paint[2];
}

TEST(PaintMarks, MarksTellApartWhatTheGameDoesAndNotWhatItTakesAsOne) {
    struct Case {
        RYB a, b;
        float dotPixels;
        bool apart;
    };
    const Case cases[] = {
        // Equal paint: never apart.
        {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, kPhoneDot, false},
        // Just inside the closeness limit (0.019 in all): the game takes them as one paint.
        {{0.5f, 0.5f, 0}, {0.5f, 0.519f, 0}, kPhoneDot, false},
        {{0.3f, 0.3f, 0.3f}, {0.306f, 0.306f, 0.306f}, kPhoneDot, false},
        // Just outside it in one part, on a board of four: a bar differs by two pixels.
        {{0.5f, 0.5f, 0}, {0.5f, 0.525f, 0}, 80, true},
        // The same pair on the largest board is below what shows.
        {{0.5f, 0.5f, 0}, {0.5f, 0.525f, 0}, kPhoneDot, false},
        // Outside it by a twentieth in one part: apart on every board.
        {{0.9f, 0.1f, 0.1f}, {0.9f, 0.1f, 0.155f}, kPhoneDot, true},
        // Clamped parts are compared as drawn.
        {{1.3f, 0, 0}, {1, 0, 0}, kPhoneDot, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marksTellApart(c.a, c.b, c.dotPixels), c.apart)
            << c.a[0] << "," << c.a[1] << "," << c.a[2] << " vs " << c.b[0] << "," << c.b[1] << ","
            << c.b[2] << " at " << c.dotPixels;
        EXPECT_EQ(marksTellApart(c.b, c.a, c.dotPixels), c.apart);
    }
}

TEST(RefusalText, NamesThePartFurthestOffAndWhichWay) {
    struct Case {
        RYB arriving, wanted;
        const char* text;
    };
    const Case cases[] = {
        {{0.5f, 0.2f, 0}, {0.5f, 0.6f, 0}, "needs more yellow"},
        {{0.2f, 0.2f, 0.9f}, {0.2f, 0.2f, 0.4f}, "too much blue"},
        {{0.1f, 0.5f, 0.5f}, {0.6f, 0.3f, 0.5f}, "needs more red"},
        {{1, 0.3f, 0}, {0.8f, 0.35f, 0}, "too much red"},
        // Equal differences: the first part is named.
        {{0.4f, 0.4f, 0}, {0.6f, 0.2f, 0}, "needs more red"},
        // Close enough: nothing to say.
        {{0.5f, 0.5f, 0}, {0.5f, 0.51f, 0}, ""},
        {{0, 0, 0}, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalText(c.arriving, c.wanted), c.text);
}

}  // namespace
