// Generated levels: level codes read back and refuse damage, the day's date and seed, the day
// streak, and a generated level played through the game without touching catalogue progress.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/Prefs.h"
#include "game/store/DailyStreak.h"
#include "rules/ColourDifference.h"
#include "rules/LevelFacts.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/Decimals.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"
#include "rules/generator/Rng.h"

namespace {

const GeneratorParams kCodeCases[] = {
    {4, 1, 0}, {9, 5, kMaxGeneratedSeed}, {6, 3, 12345}, {7, 2, 1}, {5, 4, 0x155555},
};

TEST(LevelCode, EveryCornerOfTheParametersReadsBack) {
    for (const GeneratorParams& p : kCodeCases) {
        const std::string code = levelCode(p);
        ASSERT_EQ(code.size(), 9u) << code;
        EXPECT_EQ(code[4], '-');
        const CodeReading r = readLevelCode(code);
        ASSERT_TRUE(r.params) << code << ": " << r.problem;
        EXPECT_EQ(*r.params, p) << code;
    }
}

TEST(LevelCode, ReadsAsAPlayerTypesIt) {
    const std::string code = levelCode({8, 2, 777});
    std::string lower;
    for (char c : code)
        if (c != '-') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const CodeReading r = readLevelCode(" " + lower + " ");
    ASSERT_TRUE(r.params) << r.problem;
    EXPECT_EQ(*r.params, (GeneratorParams{8, 2, 777}));
}

TEST(LevelCode, EveryChangedCharacterAndEverySwapIsRefused) {
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (const GeneratorParams& p : kCodeCases) {
        const std::string code = levelCode(p);
        for (std::size_t at = 0; at < code.size(); ++at) {
            if (code[at] == '-') continue;
            for (char c : alphabet) {
                if (c == code[at]) continue;
                std::string damaged = code;
                damaged[at] = c;
                const CodeReading r = readLevelCode(damaged);
                EXPECT_FALSE(r.params) << damaged << " from " << code;
                EXPECT_FALSE(r.problem.empty());
            }
        }
        std::string plain = code.substr(0, 4) + code.substr(5);
        for (std::size_t at = 0; at + 1 < plain.size(); ++at) {
            if (plain[at] == plain[at + 1]) continue;
            std::string swapped = plain;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_FALSE(readLevelCode(swapped).params) << swapped << " from " << code;
        }
    }
}

TEST(LevelCode, MalformedCodesSayWhatIsWrong) {
    struct Case {
        std::string text, problem;
    };
    const Case cases[] = {
        {"", "8 letters and digits"},
        {"1K3P-9QX", "8 letters and digits"},
        {"1K3P-9QX22", "8 letters and digits"},
        {"1K3P-9QU2", "'U' is not one of them"},
        {"1K3P_9QX2", "'_' is not one of them"},
    };
    for (const Case& c : cases) {
        const CodeReading r = readLevelCode(c.text);
        EXPECT_FALSE(r.params) << c.text;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.text << ": " << r.problem;
    }
}

// Eight digits are a code, dash or no dash; a catalogue level's number is far shorter.
TEST(LevelCode, AnAllDigitCodeIsReadAsACodeAndShortNumbersAsLevelNumbers) {
    const GeneratorParams allDigits{4, 1, 1805};
    ASSERT_EQ(levelCode(allDigits), "1832-2141");
    for (const char* typed : {"1832-2141", "18322141", "1832 2141"}) {
        EXPECT_FALSE(isLevelNumberText(typed)) << typed;
        const CodeReading r = readLevelCode(typed);
        ASSERT_TRUE(r.params) << typed << ": " << r.problem;
        EXPECT_EQ(*r.params, allDigits) << typed;
    }
    for (const char* number : {"1", "4", "90", "0004", "1234567"})
        EXPECT_TRUE(isLevelNumberText(number)) << number;
    for (const char* other : {"", "-4", "4a", "12345678", "4 ", "1F8Q-T922"})
        EXPECT_FALSE(isLevelNumberText(other)) << other;
}

// A first character other than this version's says so, whether or not the rest checks out the
// way this version checks; a mistyped character elsewhere still does not check out.
TEST(LevelCode, ACodeOfAnotherVersionSaysSo) {
    const std::string code = levelCode({6, 3, 12345});
    ASSERT_EQ(code[0], '1');
    struct Case {
        std::string text, problem;
    };
    std::string mistyped = code;
    mistyped[2] = mistyped[2] == 'A' ? 'B' : 'A';
    // Another first character, in place: GCC 12's release build misreads "2" + substr as
    // overlapping copies.
    const auto firstAs = [](std::string text, char first) {
        text[0] = first;
        return text;
    };
    const Case cases[] = {
        {firstAs(code, '2'),
         "from another version of the game: it begins with 2, and this one "
         "reads codes that begin with 1 (or its first character is mistyped)"},
        {firstAs(code, 'Z'), "it begins with Z"},
        {firstAs(mistyped, '0'),
         "from another version of the game: it begins with 0, and this "
         "one reads codes that begin with 1"},
        {mistyped, "the code does not check out"},
    };
    for (const Case& c : cases) {
        const CodeReading r = readLevelCode(c.text);
        EXPECT_FALSE(r.params) << c.text;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.text << ": " << r.problem;
    }
    EXPECT_EQ(readLevelCode(firstAs(mistyped, '0')).problem.find("mistyped"), std::string::npos)
        << "a code that does not check out in this version either is not called mistyped";
}

TEST(LevelCode, NeighbouringSeedsLookUnrelated) {
    std::set<std::string> middles;
    for (std::uint32_t seed = 0; seed < 50; ++seed)
        middles.insert(levelCode({6, 3, seed}).substr(1, 3));
    EXPECT_GT(middles.size(), 45u);
}

TEST(DailySeed, DatesOfInstantsAcrossYearEndsAndTimeZones) {
    struct Case {
        std::int64_t unixSeconds;
        int offsetMinutes;
        CalendarDate date;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1}},
        {-1, 0, {1969, 12, 31}},
        {1704067199, 0, {2023, 12, 31}},    // the last second of 2023 in UTC
        {1704067200, 0, {2024, 1, 1}},      // midnight
        {1704067200, -60, {2023, 12, 31}},  // still the old year an hour west
        {1704063600, 60, {2024, 1, 1}},     // already the new year an hour east
        {1704067199, 14 * 60, {2024, 1, 1}},
        {1704067200, -12 * 60, {2023, 12, 31}},
        {1709164800, 0, {2024, 2, 29}},  // a leap day
        {1709251200, 0, {2024, 3, 1}},
        {1735689599, 330, {2025, 1, 1}},  // half-hour zones
        {4102444800, 0, {2100, 1, 1}},
    };
    for (const Case& c : cases) {
        const CalendarDate d = localDate(c.unixSeconds, c.offsetMinutes);
        EXPECT_EQ(d, c.date) << c.unixSeconds << " at " << c.offsetMinutes << ": " << d.year << "-"
                             << d.month << "-" << d.day;
        EXPECT_EQ(dateOfDay(dayNumber(c.date)), c.date);
    }
}

TEST(DailySeed, OneLevelPerDateAndEveryDayADifferentOne) {
    // The same date gives the same level wherever and whenever it is asked for, on every
    // build; the days either side give others.
    const GeneratorParams newYearsEve = dailyParams({2023, 12, 31});
    EXPECT_EQ(newYearsEve.seed, 1546353u);
    EXPECT_EQ(newYearsEve.size, 6);
    EXPECT_EQ(newYearsEve.difficulty, 3);
    for (const std::int64_t seconds : {1703980800, 1704067199, 1704067200 + 3599})
        EXPECT_EQ(dailyParams(localDate(seconds, seconds < 1704067200 ? 0 : -60)), newYearsEve)
            << seconds;
    EXPECT_NE(dailyParams({2023, 12, 30}).seed, newYearsEve.seed);
    EXPECT_NE(dailyParams({2024, 1, 1}).seed, newYearsEve.seed);
    std::set<std::uint32_t> seeds;
    const std::int64_t first = dayNumber({2023, 12, 1});
    for (std::int64_t day = first; day < first + 400; ++day) {
        const GeneratorParams p = dailyParams(dateOfDay(day));
        EXPECT_FALSE(paramsProblem(p));
        seeds.insert(p.seed);
    }
    EXPECT_EQ(seeds.size(), 400u);
}

TEST(DailyStreak, KeptAcrossARestartAndResetAfterAMissedDay) {
    MemoryPrefs prefs;
    const std::int64_t monday = dayNumber({2024, 12, 30});
    DailyStreak(prefs).markSolved(monday);
    DailyStreak(prefs).markSolved(monday);  // solving again the same day counts once
    DailyStreak(prefs).markSolved(monday + 1);
    // A new run reads the same preferences.
    MemoryPrefs restarted = prefs;
    DailyStreak streak(restarted);
    EXPECT_EQ(streak.current(monday + 1), 2);
    EXPECT_EQ(streak.current(monday + 2), 2);  // today not solved yet: still standing
    streak.markSolved(monday + 2);             // across the year end
    EXPECT_EQ(streak.current(monday + 2), 3);
    EXPECT_EQ(streak.current(monday + 4), 0);  // a day missed
    streak.markSolved(monday + 4);
    EXPECT_EQ(streak.current(monday + 4), 1);
    EXPECT_EQ(streak.best(), 3);
    for (const auto& entry : restarted.entries())
        EXPECT_EQ(entry.first.rfind("level_completed_", 0), std::string::npos) << entry.first;
}

// The paint amounts must come out exactly as writing them as text and reading it back did: the
// levels of every code depend on it.
TEST(Decimals, ReadBackAsTheTextWouldBe) {
    const auto throughText = [](double v, int decimals) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        return std::strtof(text, nullptr);
    };
    struct Case {
        const char* name;
        double value;
        int decimals;
    };
    const Case cases[] = {
        {"zero", 0, 7},
        {"a tie in binary: 1/256 at seven decimals", 1.0 / 256, 7},
        {"a tie in binary: 3/256 at seven decimals", 3.0 / 256, 7},
        {"a tie at three decimals", 0.0625, 3},
        {"another tie at three decimals", 0.1875, 3},
        {"just below a tie", std::nextafter(1.0 / 256, 0.0), 7},
        {"just above a tie", std::nextafter(1.0 / 256, 1.0), 7},
        {"rounds up to one", 0.99999996, 7},
        {"rounds up to one at three decimals", 0.9996, 3},
        {"the largest amount below one", std::nextafter(1.0, 0.0), 7},
        {"one, outside the arithmetic's range", 1.0, 7},
        {"negative, outside the arithmetic's range", -0.25, 3},
        {"eight decimals, outside the arithmetic's range", 0.123456789, 8},
    };
    for (const Case& c : cases) {
        const float got = readBackDecimals(c.value, c.decimals);
        EXPECT_EQ(got, throughText(c.value, c.decimals)) << c.name;
    }
    // The amounts the generator draws, and every decimal count, over many values.
    Rng rng(17);
    for (int k = 0; k < 200000; ++k) {
        const double u = rng.uniform();
        const int decimals = 1 + k % 7;
        for (double v : {u, 0.05 + 0.949 * u, 0.1 + 0.8999999 * u})
            ASSERT_EQ(readBackDecimals(v, decimals), throughText(v, decimals))
                << v << " with " << decimals << " decimals";
    }
    // Amounts that are exact decimals already, spread over the range.
    for (int n = 1; n < 10000000; n += 997) {
        const double v = n / 1e7;
        ASSERT_EQ(readBackDecimals(v, 7), throughText(v, 7)) << n;
    }
}

TEST(LevelGenerator, SameParametersSameLevelAndEachPassesTheChecks) {
    for (int size = kMinGeneratedSize; size <= kMaxGeneratedSize; ++size) {
        const GeneratorParams p{size, 1 + size % kMaxDifficulty, 4242};
        const Level a = generateLevel(p).level;
        EXPECT_EQ(levelFingerprint(a), levelFingerprint(generateLevel(p).level));
        EXPECT_EQ(a.levelData.rows(), size);
        EXPECT_EQ(checkLevel(a, kGeneratedLevelNumber), std::vector<std::string>{});
        GeneratorParams other = p;
        other.seed += 1;
        EXPECT_NE(levelFingerprint(a), levelFingerprint(generateLevel(other).level));
    }
}

// FNV-1a of a level's fingerprint: a short stand-in for the whole text.
std::uint64_t fingerprintHash(const Level& level) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : levelFingerprint(level)) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The smallest CIEDE2000 difference between the display colours of two dots of unlike paint.
double closestUnlikeDots(const Level& level) {
    const LevelFacts f = describeLevel(level);
    double closest = 1e9;
    for (int a = 0; a < f.rows * f.cols; ++a)
        for (int b = a + 1; b < f.rows * f.cols; ++b) {
            const Pixel& p = f.solved(a / f.cols, a % f.cols);
            const Pixel& q = f.solved(b / f.cols, b % f.cols);
            if (!p.isStartColor || !q.isStartColor || p.isDisabled || q.isDisabled ||
                closeEnough(p.getRYB(), q.getRYB()))
                continue;
            const Rgba c = p.getColor(), d = q.getColor();
            closest = std::min(closest, colour::ciede2000(colour::displayLab(c.r, c.g, c.b),
                                                          colour::displayLab(d.r, d.g, d.b)));
        }
    return closest;
}

// Levels whose dots were apart already are made as they were, byte for byte; a level that had
// two dots of unlike paint closer than CIEDE2000 10 is dealt again until none are. The hashes
// are of the levels these parameters made before the rule.
TEST(LevelGenerator, LevelsWithDotsApartStayAsTheyWereAndTwinColoursAreDealtAgain) {
    struct Case {
        GeneratorParams params;
        std::uint64_t before;
        bool hadTwins;
    };
    const Case cases[] = {
        {{4, 1, 0}, 0x4e4cbb4e7393f57aull, false},
        {{7, 1, 3}, 0x39763bd6f7c022aeull, false},
        {{6, 2, 8}, 0x506a993f3cb29c32ull, false},
        {{8, 2, 10}, 0x49b7da4a996cc6d6ull, false},
        {{5, 3, 13}, 0x0dd6a1a39f5c9547ull, false},
        {{8, 4, 22}, 0xfae429f52547d5dfull, false},
        {{7, 5, 27}, 0x7d94c1d8880461e8ull, false},
        {{7, 5, 0}, 0x2a4b287f44c7c72aull, true},  // 13Z7-9E7V: two targets 4.6 apart
        {{9, 5, 29}, 0x2fc1575947b385d2ull, true},
        {{6, 1, 2}, 0xcf9b032344e73515ull, true},
    };
    for (const Case& c : cases) {
        const std::string code = levelCode(c.params);
        const Level level = generateLevel(c.params).level;
        EXPECT_EQ(fingerprintHash(level) == c.before, !c.hadTwins) << code;
        EXPECT_GE(closestUnlikeDots(level), 10) << code;
        EXPECT_EQ(checkLevel(level, kGeneratedLevelNumber), std::vector<std::string>{}) << code;
    }
}

// Easing ends in a plan that can be met: no chain without depth, whatever it started from.
TEST(LevelGenerator, EasingAPlanAllTheWayLeavesOneThatCanBeMet) {
    for (int size = kMinGeneratedSize; size <= kMaxGeneratedSize; ++size)
        for (int difficulty = kMinDifficulty; difficulty <= kMaxDifficulty; ++difficulty) {
            LevelPlan plan = generatorPlan(size, difficulty);
            for (int step = 0; step < 100; ++step) {
                plan = eased(plan);
                ASSERT_GE(plan.chained, plan.depth - 1) << size << "x" << size << " " << step;
                if (plan.depth == 1) {
                    ASSERT_EQ(plan.chained, 0) << size << "x" << size << " " << step;
                }
                ASSERT_LE(plan.chained, plan.stripes - plan.starts) << size << "x" << size;
            }
            EXPECT_EQ(plan.crossings, 1);
            EXPECT_EQ(plan.depth, 1);
            EXPECT_EQ(plan.stripes, plan.starts);
        }
}

TEST(LevelGenerator, ParametersOutsideTheRangesAreRefused) {
    EXPECT_TRUE(paramsProblem({3, 3, 0}));
    EXPECT_TRUE(paramsProblem({10, 3, 0}));
    EXPECT_TRUE(paramsProblem({6, 0, 0}));
    EXPECT_TRUE(paramsProblem({6, 6, 0}));
    EXPECT_TRUE(paramsProblem({6, 3, kMaxGeneratedSeed + 1}));
    EXPECT_FALSE(paramsProblem({9, 5, kMaxGeneratedSeed}));
}

}  // namespace
