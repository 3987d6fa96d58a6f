// The easing curves at the points the animations rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Easing.h"

namespace {

TEST(Easing, CurvesAtTheirKeyPoints) {
    struct Case {
        const char* name;
        float got, want;
    };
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
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::easeOutElastic(static_cast<float>(i) / 100));
    EXPECT_GT(peak, 1.1f);
    EXPECT_NEAR(Easing::easeOutElastic(1), 1, 1e-3f);  // within 2^-10 of rest at the end
    EXPECT_NEAR(Easing::easeOutElastic(0), 1 - std::sin(0.075f * Easing::TWO_PI / 0.3f), 1e-5f);
}

TEST(Easing, NothingIsClamped) {
    EXPECT_NE(Easing::sinwave(1.5f, 0.2f), 0);
    EXPECT_LT(Easing::sinwave(1.5f, 0.2f), 0);
}

}  // namespace
