// The progress code: what it carries, that it comes back the same, and that damaged, foreign or
// impossible codes are refused without touching the stored progress.
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "game/Progress.h"
#include "game/ProgressCode.h"

namespace {

constexpr int kLevels = 10;

MemoryPrefs storedWith(std::initializer_list<int> solved, std::map<std::string, int> extra = {}) {
    MemoryPrefs prefs;
    Progress progress(prefs);
    for (int levelI : solved) progress.markSolved(levelI);
    for (const auto& [key, value] : extra) prefs.set(key, value);
    return prefs;
}

}  // namespace

TEST(ProgressCode, CarriesSolvedLevelsAndSettingsButNotTheStartCount) {
    MemoryPrefs prefs = storedWith({0, 1, 4, 9}, {{"audio", 0}, {"start-count", 7}});
    const std::string code = ProgressCode::make(prefs, kLevels);
    EXPECT_EQ(code.rfind("SMX1.", 0), 0u) << code;
    EXPECT_EQ(code.find("start-count"), std::string::npos) << code;

    ProgressCode::Reading reading = ProgressCode::read(code, kLevels);
    ASSERT_EQ(reading.error, "");
    EXPECT_EQ(reading.contents.solved, (std::vector<int>{0, 1, 4, 9}));
    EXPECT_EQ(reading.contents.settings, (std::map<std::string, int>{{"audio", 0}}));

    MemoryPrefs elsewhere;
    elsewhere.set("start-count", 2);
    ASSERT_EQ(ProgressCode::apply(elsewhere, "  " + code + "\r\n", kLevels), "");
    EXPECT_EQ(elsewhere.entries(), (std::map<std::string, int>{{"audio", 0},
                                                               {"level_completed_0", 1},
                                                               {"level_completed_1", 1},
                                                               {"level_completed_4", 1},
                                                               {"level_completed_9", 1},
                                                               {"start-count", 2}}));
    EXPECT_EQ(ProgressCode::make(elsewhere, kLevels), code) << "the code comes back the same";
}

TEST(ProgressCode, AnEmptyStoreMakesACodeOfNothing) {
    MemoryPrefs prefs;
    const std::string code = ProgressCode::make(prefs, kLevels);
    ProgressCode::Reading reading = ProgressCode::read(code, kLevels);
    ASSERT_EQ(reading.error, "") << code;
    EXPECT_TRUE(reading.contents.solved.empty());
    EXPECT_TRUE(reading.contents.settings.empty());
}

TEST(ProgressCode, ImportingKeepsLevelsSolvedHereAlready) {
    MemoryPrefs here = storedWith({2, 3}, {{"audio", 1}});
    ASSERT_EQ(ProgressCode::apply(
                  here, ProgressCode::make(storedWith({0}, {{"audio", 0}}), kLevels), kLevels),
              "");
    Progress progress(here);
    for (int levelI : {0, 2, 3}) EXPECT_TRUE(progress.isSolved(levelI)) << levelI;
    EXPECT_TRUE(progress.soundOff());
}

TEST(ProgressCode, BadCodesAreRefusedAndChangeNothing) {
    const std::string good = ProgressCode::make(storedWith({0, 5}, {{"audio", 0}}), kLevels);
    std::string flipped = good;
    flipped[5] = flipped[5] == '1' ? '3' : '1';  // one more level claimed, the check unchanged
    std::string badCheck = good;
    badCheck.back() = badCheck.back() == '0' ? '1' : '0';
    const struct {
        const char* what;
        std::string code;
        const char* because;
    } cases[] = {
        {"empty", "   ", "empty"},
        {"another game's text", "hello there", "not a Stripemix progress code"},
        {"a later version", "SMX2.ff..00000000", "another version"},
        {"a level edited", flipped, "check fails"},
        {"the check edited", badCheck, "check fails"},
        {"cut short", good.substr(0, good.size() - 3), "check fails"},
        {"a part missing", "SMX1.21.00000000", "missing"},
        {"far too long", "SMX1." + std::string(5000, '0') + "..00000000", "too long"},
    };
    for (const auto& c : cases) {
        MemoryPrefs prefs = storedWith({1}, {{"audio", 1}});
        const std::map<std::string, int> before = prefs.entries();
        const std::string error = ProgressCode::apply(prefs, c.code, kLevels);
        EXPECT_NE(error.find(c.because), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("Nothing was changed"), std::string::npos) << c.what;
        EXPECT_EQ(prefs.entries(), before) << c.what;
    }
}

TEST(ProgressCode, AWellCheckedCodeThatNamesTooManyLevelsOrBadSettingsIsRefused) {
    // Codes made for a bigger catalogue, or with settings that are not names and numbers, pass
    // the check (it is only a guard against damage) and are still refused.
    const std::string bigger = ProgressCode::make(storedWith({11}), 12);
    ProgressCode::Reading reading = ProgressCode::read(bigger, kLevels);
    EXPECT_NE(reading.error.find("names level 12, and this game has 10"), std::string::npos)
        << reading.error;
    EXPECT_TRUE(reading.contents.solved.empty());

    MemoryPrefs odd;
    odd.set("Audio Level", 1);  // not a stored key's form: left out of the code
    EXPECT_EQ(ProgressCode::read(ProgressCode::make(odd, kLevels), kLevels).contents.settings,
              (std::map<std::string, int>{}));
}
