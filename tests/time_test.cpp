// The frame clocks over long runs: a tab left open for days still ticks at real time.
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDay = 24 * 3600;

// Puts the clocks at `seconds` as if the game had run that long.
Time runningFor(double seconds) {
    Time t;
    t.advance(0);
    t.time = seconds;
    t.advance(0);  // the fixed-step clock catches up at once
    return t;
}

TEST(Time, OneSecondOfFramesIsOneSecondAtAnyAge) {
    struct Case {
        const char* name;
        double start;
    };
    const Case cases[] = {
        {"start", 0},
        {"one day", kDay},
        {"three days", 3 * kDay},
        {"2^19 s, where a float clock's 0.02 s step vanishes", 524288},
        {"one week", 7 * kDay},
        {"a year", 365 * kDay},
    };
    for (const Case& c : cases) {
        Time t = runningFor(c.start);
        const double fixedBefore = t.fixedTime;
        for (int i = 0; i < 60; ++i) t.advance(1.0f / 60);
        EXPECT_NEAR(t.time - c.start, 1.0, 1e-6) << c.name;
        EXPECT_NEAR(t.fixedTime - fixedBefore, 1.0, t.fixedStep) << c.name;
        EXPECT_LE(t.fixedTime, t.time) << c.name;
        EXPECT_GT(t.fixedTime + t.fixedStep, t.time) << c.name;
    }
}

TEST(Time, AWeekOfOneSecondFramesEndsOnTheWeek) {
    Time t;
    const long frames = 7 * 24 * 3600;
    for (long i = 0; i < frames; ++i) t.advance(1);
    EXPECT_EQ(t.time, 7 * kDay);
    EXPECT_EQ(t.frameCount, frames);
    EXPECT_LE(t.fixedTime, t.time);
    EXPECT_GT(t.fixedTime + t.fixedStep, t.time);
}

TEST(Time, TheFixedClockTakesALongFrameInOneGo) {
    Time t;
    t.advance(3600);  // an hour-long frame: 180000 steps, counted without stepping through them
    EXPECT_EQ(t.fixedSteps,
              static_cast<long long>(std::floor(3600 / static_cast<double>(t.fixedStep))));
    EXPECT_GT(t.fixedTime + t.fixedStep, t.time);
    t.advance(0);  // a zero-length frame moves neither clock
    EXPECT_EQ(t.time, 3600);
    EXPECT_EQ(t.frameCount, 2);
}

}  // namespace
