// The progress code: what it carries, that it comes back the same, and that damaged, foreign or
// impossible codes are refused without touching the stored progress.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "engine/Prefs.h"
#include "game/maker/MyLevels.h"
#include "game/store/Progress.h"
#include "game/store/ProgressCode.h"

namespace {

// The catalogue size handed to make, read and apply. Levels are counted from 0 here, so 9 is the
// last one a code may claim, while the refusal messages count from 1.
constexpr int kLevels = 10;

// Solved levels go in through Progress, so they get the keys the game itself uses. The extras are
// written raw afterwards, which lets a test plant values no setting should have, such as
// endless_size 12.
MemoryPrefs storedWith(std::initializer_list<int> solved, std::map<std::string, int> extra = {}) {
    MemoryPrefs prefs;
    Progress progress(prefs);
    for (int levelI : solved) progress.markSolved(levelI);
    for (const auto& [key, value] : extra) prefs.set(key, value);
    return prefs;
}

// A code with a good check around any body: the check only guards against damage, so a code
// can hold anything and still pass it.
std::string checked(const std::string& body) {
    // This is the common CRC-32 in its reflected form: start with all ones, take in the low bit
    // first, invert at the end. It has to give the same result as the check in ProgressCode, or
    // each case built on it would stop at "check fails" and not reach the rule it is meant to
    // test.
    std::uint32_t crc = 0xFFFFFFFFu;
    // The bytes are read as unsigned so that one above 0x7F is not sign-extended into the upper
    // bits of the sum.
    for (unsigned char c : body) {
        crc ^= c;
        // 0 - (crc & 1) is all ones when the low bit is set and zero when it is not, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // Eight hex digits and the terminator. The zero padding keeps a small sum at eight digits.
    char check[9];
    std::snprintf(check, sizeof check, "%08x", ~crc);
    // The sum covers the body without the dot that joins the two.
    return body + "." + check;
}

}  // namespace

TEST(ProgressCode, CarriesSolvedLevelsAndSettingsButNotTheStartCount) {
    MemoryPrefs prefs = storedWith({0, 1, 4, 9}, {{"audio", 0}, {"start-count", 7}});
    const std::string code = ProgressCode::make(prefs, kLevels);
    // rfind with position 0 can only match at the very start, so this asks whether the code starts
    // with the prefix.
    EXPECT_EQ(code.rfind("SMX1.", 0), 0u) << code;
    EXPECT_EQ(code.find("start-count"), std::string::npos) << code;

    ProgressCode::Reading reading = ProgressCode::read(code, kLevels);
    ASSERT_EQ(reading.error, "");
    EXPECT_EQ(reading.contents.solved, (std::vector<int>{0, 1, 4, 9}));
    EXPECT_EQ(reading.contents.settings, (std::map<std::string, int>{{"audio", 0}}));

    // The receiving store has a start count of its own, 2 against the sender's 7, so the
    // comparison below shows whether the import leaves it alone.
    MemoryPrefs elsewhere;
    elsewhere.set("start-count", 2);
    // An empty string from apply means success. The spaces and the line end stand for what a
    // pasted code picks up around it, and must not count as part of it.
    ASSERT_EQ(ProgressCode::apply(elsewhere, "  " + code + "\r\n", kLevels), "");
    EXPECT_EQ(elsewhere.entries(), (std::map<std::string, int>{{"audio", 0},
                                                               {"level_completed_0", 1},
                                                               {"level_completed_1", 1},
                                                               {"level_completed_4", 1},
                                                               {"level_completed_9", 1},
                                                               {"start-count", 2}}));
    // The two stores still differ in start-count, so equal codes also show that the count has no
    // influence on the code.
    EXPECT_EQ(ProgressCode::make(elsewhere, kLevels), code) << "the code comes back the same";
}

// With nothing solved and nothing set, the parts between the dots are empty but still there, so
// reading gives no error, unlike a code with a part missing.
TEST(ProgressCode, AnEmptyStoreMakesACodeOfNothing) {
    MemoryPrefs prefs;
    const std::string code = ProgressCode::make(prefs, kLevels);
    ProgressCode::Reading reading = ProgressCode::read(code, kLevels);
    ASSERT_EQ(reading.error, "") << code;
    EXPECT_TRUE(reading.contents.solved.empty());
    EXPECT_TRUE(reading.contents.settings.empty());
}

TEST(ProgressCode, ImportingKeepsLevelsSolvedHereAlready) {
    // The two stores disagree on audio, 1 here and 0 in the code. Levels are joined to {0, 2, 3},
    // but the setting is replaced by the code's, hence soundOff at the end.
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
    // Index 5 is the first character after the five of "SMX1.", so the edit falls in the solved
    // levels. Either branch gives a character other than the one that was there.
    flipped[5] = flipped[5] == '1' ? '3' : '1';  // one more level claimed, the check unchanged
    std::string badCheck = good;
    badCheck.back() = badCheck.back() == '0' ? '1' : '0';
    // Each text is looked for inside the error, so a case pins the reason and not the whole
    // wording. Several cases carry a check of 00000000 and still expect "missing", "too long" or
    // "another version": those faults must be reported ahead of a failed check. The cases built
    // with checked() go the other way, with a good check so that the fault in the body is what
    // gets reported.
    const struct {
        const char* what;
        std::string code;
        const char* because;
    } cases[] = {
        {"empty", "   ", "empty"},
        {"another game's text", "hello there", "not a Stripemix progress code"},
        {"a later version", "SMX3.ff..00000000", "another version"},
        {"a damaged separator", "SMX1Xf3..00000000", "damaged"},
        {"a damaged version", "SMXl.ff..00000000", "damaged"},
        {"a part too many", checked("SMX1.ff...x"), "damaged"},
        {"a made level damaged", checked("SMX2.1..0123456789abcdef:1:1:bmFtZQ:"), "damaged"},
        {"a made level's name on two lines", checked("SMX2.1..0123456789abcdef:1:1:YQpi:Y29kZQ"),
         "damaged"},
        {"a level edited", flipped, "check fails"},
        {"the check edited", badCheck, "check fails"},
        {"cut short", good.substr(0, good.size() - 3), "check fails"},
        {"a part missing", "SMX1.21.00000000", "missing"},
        {"far too long", "SMX1." + std::string(50000, '0') + "..00000000", "too long"},
    };
    for (const auto& c : cases) {
        // A fresh store for each case, so that one case cannot hide or cause a change seen in the
        // next.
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
    // Level index 11 is valid in a catalogue of 12 and out of range in one of 10. The message
    // names it as level 12 because it counts from 1.
    ProgressCode::Reading reading = ProgressCode::read(bigger, kLevels);
    EXPECT_NE(reading.error.find("names level 12, and this game has 10"), std::string::npos)
        << reading.error;
    // A refused reading hands back no solved levels, not even those that would have been in range.
    EXPECT_TRUE(reading.contents.solved.empty());

    MemoryPrefs odd;
    odd.set("Audio Level", 1);  // not a stored key's form: left out of the code
    EXPECT_EQ(ProgressCode::read(ProgressCode::make(odd, kLevels), kLevels).contents.settings,
              (std::map<std::string, int>{}));
}

TEST(ProgressCode, AnImportNeverLowersProgress) {
    using Entries = std::map<std::string, int>;
    // The day and its streak belong together: the later day brings its streak even when that is
    // shorter, so 100 with 5 against 120 with 2 gives 120 with 2. The best is compared by itself,
    // 7 against 6 staying 7. The endless counts take the larger and not the sum, so reading the
    // same code twice does not count anything twice.
    const struct {
        const char* what;
        Entries here, code, after;
    } cases[] = {
        {"an older code keeps the streak and the best",
         {{"daily_last_solved", 100}, {"daily_streak", 5}, {"daily_best", 7}},
         {{"daily_last_solved", 90}, {"daily_streak", 1}, {"daily_best", 1}},
         {{"daily_last_solved", 100}, {"daily_streak", 5}, {"daily_best", 7}}},
        {"a later day brings its own streak, the best stays the larger",
         {{"daily_last_solved", 100}, {"daily_streak", 5}, {"daily_best", 7}},
         {{"daily_last_solved", 120}, {"daily_streak", 2}, {"daily_best", 6}},
         {{"daily_last_solved", 120}, {"daily_streak", 2}, {"daily_best", 7}}},
        {"on the same day the longer streak",
         {{"daily_last_solved", 100}, {"daily_streak", 3}, {"daily_best", 3}},
         {{"daily_last_solved", 100}, {"daily_streak", 4}, {"daily_best", 4}},
         {{"daily_last_solved", 100}, {"daily_streak", 4}, {"daily_best", 4}}},
        {"a code without a daily streak leaves this one",
         {{"daily_last_solved", 100}, {"daily_streak", 3}, {"daily_best", 3}},
         {{"audio", 0}},
         {{"audio", 0}, {"daily_last_solved", 100}, {"daily_streak", 3}, {"daily_best", 3}}},
        {"a streak where there was none",
         {},
         {{"daily_last_solved", 100}, {"daily_streak", 2}, {"daily_best", 2}},
         {{"daily_last_solved", 100}, {"daily_streak", 2}, {"daily_best", 2}}},
        {"solved levels are a union, the other settings the code's",
         {{"level_completed_0", 1}, {"level_completed_2", 1}, {"audio", 1}, {"endless_size", 5}},
         {{"level_completed_1", 1}, {"audio", 0}, {"endless_seed", 9}},
         {{"level_completed_0", 1},
          {"level_completed_1", 1},
          {"level_completed_2", 1},
          {"audio", 0},
          {"endless_seed", 9},
          {"endless_size", 5}}},
        {"the endless counts keep the larger of each size and difficulty",
         {{"endless_solved_6_3", 5}, {"endless_skipped_4_1", 2}, {"endless_solved_4_1", 1}},
         {{"endless_solved_6_3", 3}, {"endless_solved_9_5", 1}, {"endless_skipped_4_1", 4}},
         {{"endless_skipped_4_1", 4},
          {"endless_solved_4_1", 1},
          {"endless_solved_6_3", 5},
          {"endless_solved_9_5", 1}}},
    };
    for (const auto& c : cases) {
        MemoryPrefs from, here;
        // Both stores are filled directly, and what is in the first can reach the second only
        // through the code.
        from.setMany(c.code);
        here.setMany(c.here);
        ASSERT_EQ(ProgressCode::apply(here, ProgressCode::make(from, kLevels), kLevels), "")
            << c.what;
        // The whole store is compared, so a key that was lost or added by the import fails the
        // case too.
        EXPECT_EQ(here.entries(), c.after) << c.what;
    }
}

TEST(ProgressCode, ACodeRefusesAnyKeyOrValueThatIsNotOneOfTheSettings) {
    // Settings are written as key=value, joined by commas, and one bad entry refuses the whole
    // code. Solved levels have a part of their own, so a level_completed key is refused here even
    // for a level that exists. In the endless counts the first number is the size, 4 to 9, and the
    // second the difficulty, 1 to 5, so 3_1 and 6_6 are no keys at all. The range cases sit just
    // past a limit where they can, such as 33554432 against a largest seed of 33554431.
    const struct {
        const char* settings;
        const char* because;  // empty: taken
    } cases[] = {
        {"level_completed_500=1", "\"level_completed_500\", which is not a setting"},
        {"level_completed_89=0", "\"level_completed_89\", which is not a setting"},
        {"level_completed_3=1", "\"level_completed_3\", which is not a setting"},
        {"start-count=-7", "\"start-count\", which is not a setting"},
        {"volume=3", "\"volume\", which is not a setting"},
        {"audio=1,start-count=9", "\"start-count\", which is not a setting"},
        {"audio=7", "audio=7 is outside 0 to 1"},
        {"paint-marks=-1", "paint-marks=-1 is outside 0 to 1"},
        {"endless_size=3", "endless_size=3 is outside 4 to 9"},
        {"endless_difficulty=6", "endless_difficulty=6 is outside 1 to 5"},
        {"endless_seed=33554432", "endless_seed=33554432 is outside 0 to 33554431"},
        {"daily_last_solved=-1", "daily_last_solved=-1 is outside 0 to"},
        {"daily_streak=-2", "daily_streak=-2 is outside 0 to"},
        {"endless_solved_3_1=2", "\"endless_solved_3_1\", which is not a setting"},
        {"endless_skipped_6_6=1", "\"endless_skipped_6_6\", which is not a setting"},
        {"endless_solved_6_3=-1", "endless_solved_6_3=-1 is outside 0 to"},
        {"endless_solved_4_1=2,endless_skipped_9_5=2147483647", ""},
        {"audio=1,endless_size=9,endless_difficulty=1,endless_seed=0,paint-marks=0,"
         "daily_last_solved=20000,daily_streak=3,daily_best=4",
         ""},
    };
    for (const auto& c : cases) {
        MemoryPrefs prefs = storedWith({1}, {{"audio", 1}});
        const auto before = prefs.entries();
        // The solved part "1" claims level 0, which the store does not have. If a refused code
        // were applied in part, that level would show up in the comparison with the entries from
        // before.
        const std::string code = checked(std::string("SMX1.1.") + c.settings);
        const std::string error = ProgressCode::apply(prefs, code, kLevels);
        // An accepted code does change the store, so the checks for a refusal must be skipped for
        // it.
        if (*c.because == '\0') {
            EXPECT_EQ(error, "") << c.settings;
            continue;
        }
        EXPECT_NE(error.find(c.because), std::string::npos) << c.settings << ": " << error;
        EXPECT_NE(error.find("Nothing was changed"), std::string::npos) << error;
        EXPECT_EQ(prefs.entries(), before) << c.settings;
    }
}

TEST(ProgressCode, AStoredSettingGoesIntoACodeAsWhatItMeans) {
    // Sound and marks are off for any value but 1; an endless size or a streak out of range
    // means nothing and stays out; a key the game does not keep never travels.
    MemoryPrefs prefs = storedWith({0}, {{"audio", 7},
                                         {"paint-marks", 2},
                                         {"endless_size", 12},
                                         {"daily_streak", -4},
                                         {"endless_difficulty", 2},
                                         {"volume", 5},
                                         {"start-count", 9}});
    // The reader refuses audio=7 outright, so make has to put such values right or leave them out,
    // or the game would refuse its own code. Here audio 7 and paint-marks 2 become 0, size 12 and
    // streak -4 are dropped, and difficulty 2 goes through as it is.
    const ProgressCode::Reading reading =
        ProgressCode::read(ProgressCode::make(prefs, kLevels), kLevels);
    ASSERT_EQ(reading.error, "");
    EXPECT_EQ(
        reading.contents.settings,
        (std::map<std::string, int>{{"audio", 0}, {"endless_difficulty", 2}, {"paint-marks", 0}}));
}

// My levels travel in the code: an import adds the levels it does not have here, by identity,
// and never removes or renames one here; a level deleted here comes back.
TEST(ProgressCode, CarriesMadeLevelsAndAnImportOnlyAddsThem) {
    MemoryPrefs there;
    MyLevels made(there);
    std::vector<SavedLevel> levels;
    // The second name holds a two-byte UTF-8 letter, to show that names outside ASCII survive the
    // trip. The hex escape ends there because "l" is no hex digit; a letter from a to f in its
    // place would be read as part of the escape.
    for (const char* name : {"first", "Zw\xC3\xB6lf", "third"}) {
        SavedLevel level;
        level.name = name;
        level.code = std::string("CODE-") + name;
        ASSERT_EQ(made.save(level), MyLevels::Outcome::Done);
        // The copy is kept after the save, since the save is what gives the level the id that the
        // lookups below rely on.
        levels.push_back(level);
    }
    const std::string code = ProgressCode::make(there, kLevels);
    // Made levels raise the prefix to SMX2; a store without them still gives SMX1, as the last
    // check of this test shows.
    EXPECT_EQ(code.rfind("SMX2.", 0), 0u) << code;

    MemoryPrefs here = storedWith({1});
    MyLevels mine(here);
    SavedLevel own;
    own.name = "mine";
    own.code = "OWN";
    ASSERT_EQ(mine.save(own), MyLevels::Outcome::Done);
    // Reads the list anew at each call, so it sees imports, renames and removals. An unknown id
    // gives an empty level, which then fails the comparison of names.
    const auto named = [&](const std::string& id) {
        for (const SavedLevel& l : mine.list())
            if (l.id == id) return l;
        return SavedLevel{};
    };
    ProgressCode::Imported imported;
    ASSERT_EQ(ProgressCode::apply(here, code, kLevels, &imported), "");
    EXPECT_EQ(imported.madeAdded, 3);
    EXPECT_EQ(mine.count(), 4);
    EXPECT_EQ(named(own.id).name, "mine");
    for (const SavedLevel& l : levels) {
        EXPECT_EQ(named(l.id).name, l.name);
        EXPECT_EQ(named(l.id).code, l.code);
    }

    // Renaming one level and deleting another sets up both rules for the second import. The
    // renamed level is found by its id and left as it is, while the deleted one has no match and
    // is added again under the name in the code.
    ASSERT_EQ(mine.rename(named(levels[0].id), "renamed here"), MyLevels::Outcome::Done);
    ASSERT_EQ(mine.remove(named(levels[1].id)), MyLevels::Outcome::Done);
    ASSERT_EQ(ProgressCode::apply(here, code, kLevels, &imported), "");
    // The count is for this import alone: 1, not 3 and 1 added up. The total is 4 - 1 + 1 = 4.
    EXPECT_EQ(imported.madeAdded, 1);  // the deleted one
    EXPECT_EQ(mine.count(), 4);
    EXPECT_EQ(named(levels[0].id).name, "renamed here");
    EXPECT_EQ(named(levels[1].id).name, "Zw\xC3\xB6lf");
    // The code came from a store with no solved levels, and that must not clear the one solved
    // here.
    EXPECT_TRUE(Progress(here).isSolved(1));

    // A code without made levels is the code older versions made and read.
    EXPECT_EQ(ProgressCode::make(storedWith({0}), kLevels).rfind("SMX1.1..", 0), 0u);
}

TEST(ProgressCode, AnImportIntoAFullMyLevelsAddsWhatFitsAndSaysWhatDidNot) {
    MemoryPrefs there, here;
    for (Prefs* prefs : {static_cast<Prefs*>(&there), static_cast<Prefs*>(&here)}) {
        MyLevels store(*prefs);
        // Three levels to send, and one free place to receive them.
        for (int i = 0; i < (prefs == &there ? 3 : MyLevels::kMaxLevels - 1); ++i) {
            SavedLevel level;
            // Both stores use the same codes, C0, C1 and so on, yet none of the three counts as
            // present already: levels are matched by id, not by their code.
            level.code = std::string("C").append(std::to_string(i));
            ASSERT_EQ(store.save(level), MyLevels::Outcome::Done);
        }
    }
    ProgressCode::Imported imported;
    // Running out of room is not an error: apply still returns an empty string, and the counts
    // tell what happened, 1 added and 2 left out.
    ASSERT_EQ(ProgressCode::apply(here, ProgressCode::make(there, kLevels), kLevels, &imported),
              "");
    EXPECT_EQ(imported.madeAdded, 1);
    EXPECT_EQ(imported.madeLeftOut, 2);
    EXPECT_EQ(MyLevels(here).count(), MyLevels::kMaxLevels);
}
