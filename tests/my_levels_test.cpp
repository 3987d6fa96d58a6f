// My levels as records: saving, renaming and deleting by identity, what a list shown before
// another window changed the store does, Undo, the levels older files kept by place, and how two
// copies of the store merge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/FilePrefs.h"
#include "engine/Prefs.h"
#include "game/maker/MyLevels.h"
#include "game/maker/MyLevelsList.h"
#include "game/store/ProgressMerge.h"
#include "platform/headless/HeadlessServices.h"

namespace fs = std::filesystem;

namespace {

SavedLevel made(const std::string& name, const std::string& code) {
    SavedLevel level;
    level.name = name;
    level.code = code;
    return level;
}

std::vector<std::string> names(const MyLevels& store) {
    std::vector<std::string> out;
    for (const SavedLevel& l : store.list()) out.push_back(l.name);
    return out;
}

// A progress file in a fresh folder, and stores on it as two windows would have them.
class SharedFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("my_levels_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::unique_ptr<FilePrefs> window() {
        return std::make_unique<FilePrefs>((folder_ / "prefs.txt").string(), log_,
                                           ProgressMerge::rule());
    }

    fs::path folder_;
    Time time_;
    Recorder recorder_{time_};
    RecordingLog log_{recorder_};
};

TEST(MyLevels, SavedLevelsComeBackByNameAndCodeThroughRenameAndRemove) {
    MemoryPrefs prefs;
    MyLevels store(prefs);
    const std::string code = "1AbC-_" + std::string(100, 'z');
    SavedLevel first = made("", code), second = made("Zwölf Stufen", "x"), third = made("t", "y");
    ASSERT_EQ(store.save(first), MyLevels::Outcome::Done);
    EXPECT_EQ(first.name, "level 1");  // named for its place
    ASSERT_EQ(store.save(second), MyLevels::Outcome::Done);
    ASSERT_EQ(store.save(third), MyLevels::Outcome::Done);
    EXPECT_NE(first.id, second.id);
    std::vector<SavedLevel> list = MyLevels(prefs).list();  // a later run reads the same
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, first.id);
    EXPECT_EQ(list[0].code, code);
    EXPECT_EQ(list[1].name, "Zwölf Stufen");
    EXPECT_EQ(store.rename(third, "last"), MyLevels::Outcome::Done);
    EXPECT_EQ(store.rename(third, ""), MyLevels::Outcome::Refused);
    EXPECT_EQ(store.rename(third, "two\nlines"), MyLevels::Outcome::Refused);
    ASSERT_EQ(store.remove(first), MyLevels::Outcome::Done);
    EXPECT_EQ(names(store), (std::vector<std::string>{"Zwölf Stufen", "last"}));
    EXPECT_EQ(store.remove(first), MyLevels::Outcome::Gone);
    EXPECT_EQ(store.rename(first, "again"), MyLevels::Outcome::Gone);
    // A new level is named "level N" by the first N no level has, and never takes an identity
    // used before, not even a deleted one's.
    SavedLevel fourth = made("", "n");
    ASSERT_EQ(store.save(fourth), MyLevels::Outcome::Done);
    EXPECT_EQ(fourth.name, "level 3");
    EXPECT_NE(fourth.id, first.id);
    EXPECT_EQ(store.list().back().code, "n");
}

TEST(MyLevels, RefusesWhatItCannotKeepAndSaysFullBeforeTheFiftyFirst) {
    MemoryPrefs prefs;
    MyLevels store(prefs);
    SavedLevel level = made("empty", "");
    EXPECT_EQ(store.save(level), MyLevels::Outcome::Refused);
    level = made("long", std::string(MyLevels::kMaxCodeBytes + 1, 'a'));
    EXPECT_EQ(store.save(level), MyLevels::Outcome::Refused);
    for (int i = 0; i < MyLevels::kMaxLevels; ++i) {
        level = made("", "c");
        ASSERT_EQ(store.save(level), MyLevels::Outcome::Done);
        EXPECT_EQ(store.full(), i + 1 == MyLevels::kMaxLevels);
    }
    level = made("", "c");
    EXPECT_EQ(store.save(level), MyLevels::Outcome::Full);
    EXPECT_EQ(store.count(), MyLevels::kMaxLevels);
}

// A hand-edited file: bytes that are not UTF-8 and control characters read as U+FFFD, so a
// name never breaks a log line or a JSON one; a length out of range reads as no text.
TEST(MyLevels, NamesAreReadAsOneLineOfTextAndDamageAsNoText) {
    MemoryPrefs prefs;
    MyLevels store(prefs);
    SavedLevel level = made("ok", "c");
    ASSERT_EQ(store.save(level), MyLevels::Outcome::Done);
    const std::string key = "made_" + level.id + "_name";
    prefs.setMany({{key, 4}, {key + "_0", 0x61FF0A}, {key + "_1", 0x620000}});  // a, FF, LF, b
    EXPECT_EQ(store.list()[0].name,
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
    prefs.set(key, 100000);
    EXPECT_EQ(store.list()[0].name, "level 1");
    prefs.set("made_" + level.id + "_code_0", -5);
    EXPECT_EQ(store.list()[0].code, "");
}

// The levels an older version kept by place ("my_levels", "my_level_N_...") are read once into
// records, in their order, and only once however many stores open the file.
TEST_F(SharedFile, LevelsKeptByPlaceBecomeRecordsOnce) {
    {
        std::ofstream file(folder_ / "prefs.txt");
        file << "level_completed_0 1\nmy_levels 2\n"
                "my_level_0_code 2\nmy_level_0_code_0 6382179\n"   // "abc" cut to "ab"
                "my_level_0_name 3\nmy_level_0_name_0 7302244\n"   // "old"
                "my_level_1_code 1\nmy_level_1_code_0 7995392\n";  // "z", no name
    }
    auto a = window(), b = window();
    const MyLevels first(*a), second(*b);
    const std::vector<SavedLevel> list = MyLevels(*window()).list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "old");
    EXPECT_EQ(list[0].code, "ab");
    EXPECT_EQ(list[1].name, "level 2");
    EXPECT_EQ(list[1].code, "z");
    std::ifstream file(folder_ / "prefs.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find("my_level"), std::string::npos) << text;
    EXPECT_NE(text.find("level_completed_0 1"), std::string::npos);
}

// Two windows on one file: what each saves is kept; a list shown before the other window
// deleted or changed a level deletes nothing else and says so; Undo brings a level back in its
// place, and no stale copy of the store brings back a deleted one.
TEST_F(SharedFile, TwoWindowsKeepEveryLevelAndAStaleDeleteTouchesNoOther) {
    auto a = window(), b = window();
    MyLevels inA(*a), inB(*b);
    std::vector<SavedLevel> saved;
    for (int i = 0; i < 4; ++i) {
        SavedLevel level = made("", "code" + std::to_string(i));
        ASSERT_EQ((i % 2 ? inB : inA).save(level), MyLevels::Outcome::Done);
        saved.push_back(level);
    }
    EXPECT_EQ(names(MyLevels(*window())),
              (std::vector<std::string>{"level 1", "level 2", "level 3", "level 4"}));

    const std::vector<SavedLevel> seenInA = inA.list();  // A's list on screen
    ASSERT_EQ(inB.remove(saved[0]), MyLevels::Outcome::Done);
    ASSERT_EQ(inB.rename(saved[1], "renamed"), MyLevels::Outcome::Done);
    EXPECT_EQ(inA.remove(seenInA[0]), MyLevels::Outcome::Gone);
    EXPECT_EQ(inA.remove(seenInA[1]), MyLevels::Outcome::Changed);
    ASSERT_EQ(inA.remove(seenInA[2]), MyLevels::Outcome::Done);
    EXPECT_EQ(names(MyLevels(*window())), (std::vector<std::string>{"renamed", "level 4"}));

    ASSERT_EQ(inA.restore(seenInA[2]), MyLevels::Outcome::Done);
    EXPECT_EQ(names(inB), (std::vector<std::string>{"renamed", "level 3", "level 4"}));
    // B saves again from what it holds, which still has level 1: it stays deleted.
    SavedLevel fifth = made("", "code4");
    ASSERT_EQ(inB.save(fifth), MyLevels::Outcome::Done);
    EXPECT_EQ(names(MyLevels(*window())),
              (std::vector<std::string>{"renamed", "level 3", "level 4", fifth.name}));
    // The count the menu reads agrees, in every window.
    for (FilePrefs* prefs : {a.get(), b.get()}) {
        prefs->refresh();
        EXPECT_EQ(MyLevels(*prefs).count(), 4);
    }
}

// The merge alone: each identity keeps its later version; at the same time a deletion wins.
TEST(MadeLevelRecords, EachIdentityKeepsItsLaterVersion) {
    using MadeLevelRecords::Entries;
    SavedLevel one = made("one", "c1"), two = made("two", "c2");
    one.id = "00000000000000a1";
    two.id = "00000000000000b2";
    one.changed = 10;
    two.changed = 10;
    Entries disk = MadeLevelRecords::keysOf(one), memory = MadeLevelRecords::keysOf(two);
    SavedLevel renamed = one;
    renamed.name = "uno";
    renamed.changed = 11;
    const Entries later = MadeLevelRecords::keysOf(renamed);
    memory.insert(later.begin(), later.end());
    struct Case {
        const char* name;
        Entries into, other;
        std::vector<std::string> names;
    } cases[] = {
        {"a level only one has joins", disk, MadeLevelRecords::keysOf(two), {"one", "two"}},
        {"the later rename wins", disk, memory, {"uno", "two"}},
        {"an older copy loses", memory, disk, {"uno", "two"}},
        {"a deletion wins over the same time", disk, MadeLevelRecords::deletedKeys(one.id, 10), {}},
        {"an older deletion loses", later, MadeLevelRecords::deletedKeys(one.id, 10), {"uno"}},
    };
    for (Case& c : cases) {
        MadeLevelRecords::takeIn(c.into, c.other);
        std::vector<std::string> got;
        for (const SavedLevel& l : MadeLevelRecords::live(c.into)) got.push_back(l.name);
        EXPECT_EQ(got, c.names) << c.name;
    }
    Entries deleted = disk;
    MadeLevelRecords::takeIn(deleted, MadeLevelRecords::deletedKeys(one.id, 12));
    // Nothing else of it is kept, and the count says there is none.
    EXPECT_EQ(deleted, MadeLevelRecords::counted(MadeLevelRecords::deletedKeys(one.id, 12), {}));
}

// The list's renaming keys type into a draft that only Done keeps; Back drops it; Delete takes
// the chosen level and leaves an Undo until the next action.
TEST(MyLevelsList, RenameTypesADraftDoneKeepsItDeleteLeavesAnUndoUntilTheNextAction) {
    MemoryPrefs prefs;
    MyLevels store(prefs);
    for (const char* name : {"first", "second", "third"}) {
        SavedLevel level = made(name, "a");
        ASSERT_EQ(store.save(level), MyLevels::Outcome::Done);
    }
    MyLevelsList screen;
    screen.refresh(store);
    std::string said;
    EXPECT_EQ(screen.key(GameKey::Down, store, said), MyLevelsAction::None);
    EXPECT_EQ(screen.chosen(), 1);
    screen.press("my-level-rename", store, said);
    ASSERT_TRUE(screen.renaming());
    for (const char* k :
         {"my-level-key-erase", "my-level-key-erase", "my-level-key- ", "my-level-key-2"})
        screen.press(k, store, said);
    EXPECT_EQ(screen.draft(), "seco 2");
    screen.press("my-level-row-1", store, said);  // no choosing while renaming
    EXPECT_EQ(screen.chosen(), 1);
    EXPECT_EQ(screen.key(GameKey::Select, store, said), MyLevelsAction::None);  // Done
    EXPECT_FALSE(screen.renaming());
    EXPECT_EQ(store.list()[1].name, "seco 2");
    EXPECT_EQ(said, "Renamed to \"seco 2\"");
    screen.press("my-level-rename", store, said);
    screen.press("my-level-key-x", store, said);
    EXPECT_EQ(screen.press("my-level-back", store, said), MyLevelsAction::None);
    EXPECT_EQ(store.list()[1].name, "seco 2");
    screen.press("my-level-rename", store, said);
    for (int i = 0; i < 6; ++i) screen.press("my-level-key-erase", store, said);
    screen.press("my-level-rename", store, said);
    EXPECT_TRUE(screen.renaming());
    EXPECT_EQ(said, "A name has 1 to 40 letters");
    screen.press("my-level-back", store, said);

    const auto hasUndo = [&] { return screen.undoable().has_value(); };
    screen.press("my-level-delete", store, said);
    EXPECT_EQ(said, "Deleted \"seco 2\"");
    EXPECT_EQ(names(store), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(hasUndo());
    screen.press("my-level-undo", store, said);
    EXPECT_EQ(names(store), (std::vector<std::string>{"first", "seco 2", "third"}));
    EXPECT_EQ(screen.levels()[static_cast<std::size_t>(screen.chosen())].name, "seco 2");
    EXPECT_FALSE(hasUndo());
    screen.press("my-level-delete", store, said);
    EXPECT_EQ(said, "Deleted \"seco 2\"");
    EXPECT_EQ(names(store), (std::vector<std::string>{"first", "third"}));
    screen.key(GameKey::Up, store, said);  // the next action
    EXPECT_FALSE(hasUndo());
    screen.press("my-level-undo", store, said);
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(screen.press("my-level-play", store, said), MyLevelsAction::Play);
    EXPECT_EQ(screen.press("my-level-back", store, said), MyLevelsAction::Back);
}

}  // namespace
