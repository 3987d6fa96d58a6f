// The easing curves at the points the animations rely on.
#include "game/view/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Pins the animation curves and the frame-time helpers to numbers worked out by hand. The first
// three tests sample curves at their ends, middle and beyond; the last checks that a share or
// factor given per 60th of a second adds up to the same movement however the time is cut into
// frames.
TEST(Easing, CurvesAtTheirKeyPoints) {
    struct Case {
        const char* name;
        float got, want;
    };
    // With start 2 and change 4 the cubic runs from 2 through 4 to 6. At a quarter of the time,
    // from 0 to 1, it gives 4 * 0.25^3 = 0.0625.
    const Case cases[] = {
        {"cubic start", Easing::easeInOutCubic(0, 2, 4, 1), 2},
        {"cubic middle", Easing::easeInOutCubic(0.5f, 2, 4, 1), 4},
        {"cubic end", Easing::easeInOutCubic(1, 2, 4, 1), 6},
        {"cubic quarter", Easing::easeInOutCubic(0.25f, 0, 1, 1), 0.0625f},
        {"shake start", Easing::shake(0, 0.8f, 3), 0},
        {"shake end", Easing::shake(1, 0.8f, 3), 0},
        {"grow middle", Easing::growAndBack(0.5f, 0.15f), 1.15f},
        {"grow rest", Easing::growAndBack(0, 0), 1},
        {"sinwave middle", Easing::sinwave(0.5f, 0.2f), 0.2f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.name;
}

TEST(Easing, ElasticOvershootsBeforeSettling) {
    float peak = 0;
    // Samples 101 points from 0 to 1, both ends included, and keeps the highest.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Easing::easeOutElastic(static_cast<float>(i) / 100));
    EXPECT_GT(peak, 1.1f);
    EXPECT_NEAR(Easing::easeOutElastic(1), 1, 1e-3f);  // within 2^-10 of rest at the end
    // 0.075 / 0.3 is a quarter turn, whose sine is 1, so the curve starts at 0 within the
    // tolerance.
    EXPECT_NEAR(Easing::easeOutElastic(0), 1 - std::sin(0.075f * Easing::TWO_PI / 0.3f), 1e-5f);
}

TEST(Easing, NothingIsClamped) {
    EXPECT_NE(Easing::sinwave(1.5f, 0.2f), 0);
    EXPECT_LT(Easing::sinwave(1.5f, 0.2f), 0);
}

TEST(Easing, GlideSharesArePerSixtiethOfASecond) {
    const float sixtieth = 1.0f / 60;
    // The negative share moves away from the goal: -0.1 leaves 1.1 times the distance.
    for (float share : {0.15f, 0.1f, -0.1f, 0.3f, 0.4f}) {
        EXPECT_EQ(Easing::shareFor(share, sixtieth), share)
            << "a 60th of a second keeps the share bit for bit";
        // Two half-length frames leave the same part of the way as one whole frame.
        const float half = Easing::shareFor(share, sixtieth / 2);
        // What is left multiplies from frame to frame, so two halves are squared: for 0.15 they
        // must leave 0.85.
        EXPECT_NEAR((1 - half) * (1 - half), 1 - share, 1e-6f) << share;
        // A tenth of a second is six 60ths.
        EXPECT_NEAR(1 - Easing::shareFor(share, 0.1f), std::pow(1 - share, 6.0f), 1e-5f) << share;
        EXPECT_EQ(Easing::shareFor(share, 0), 0) << "a frame without time moves nothing";
    }
    // About 0.9167 is kept per 60th; factorFor takes the part kept, where shareFor takes the part
    // covered.
    const float decay = 1 - 5 * sixtieth;
    EXPECT_EQ(Easing::factorFor(decay, sixtieth), decay);
    EXPECT_NEAR(Easing::factorFor(decay, 0.1f), std::pow(decay, 6.0f), 1e-6f);
    EXPECT_EQ(Easing::factorFor(decay, 0), 1);
}

}  // namespace
