// Creation and scene start: the start count, the first reports and the first-level choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "rules/Levels.h"

namespace {

namespace fs = std::filesystem;

// Creates games over prepared preferences and checks what create() alone has done: the stored
// start count, the first reports and the state the game is in. Preferences are therefore filled
// before create(), and a fresh game is made for each case. Solved levels are marked under the keys
// that this helper builds from an index counting from 0. Other tests go on to quit or pause, and
// one puts something unreadable where the preferences file belongs and compares the folder before
// and after.
std::string key(int i) { return "level_completed_" + std::to_string(i); }

// Keeps the order in which reports were sent, so the tests can rely on the screen coming first and
// the start count second.
std::vector<Event> reports(const HeadlessGame& g) { return g.recorder.ofKind("report"); }

TEST(Startup, EmptyStoreCountsTheStartReportsHomeAndOpensTheMenu) {
    HeadlessGame g;
    g.create();
    EXPECT_EQ(g.prefs->get("start-count"), 1);
    auto r = reports(g);
    // An ASSERT, because the first two reports are indexed next.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].type, "screen");
    EXPECT_EQ(r[0].title, "Home");
    EXPECT_EQ(r[1].category, "game");
    EXPECT_EQ(r[1].action, "started");
    EXPECT_EQ(r[1].label, "count");
    EXPECT_EQ(r[1].value, 1);
    EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU);
}

TEST(Startup, StartCountGrowsFromTheStoredValueAndStopsAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The count goes up by one from any stored value, negative ones included: the smallest int
    // plus one is -kMax. At the largest int it stays put, as one more would overflow.
    const std::pair<int, int> cases[] = {
        {41, 42},
        {-5, -4},
        {kMax - 1, kMax},
        {kMax, kMax},
        {std::numeric_limits<int>::min(), -kMax},
    };
    for (const auto& [stored, counted] : cases) {
        HeadlessGame g;
        g.prefs->set("start-count", stored);
        g.create();
        EXPECT_EQ(g.prefs->get("start-count"), counted) << stored;
        EXPECT_EQ(reports(g)[1].value, counted) << stored;
    }
}

// Every entry under a folder, with a link's target.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> out;
    // The iterator does not step into linked folders by default, and read_symlink() reads a target
    // without following it, so the loop of links below can be listed.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        out.push_back(entry.path().lexically_relative(folder).string());
        if (entry.is_symlink()) out.back() += " -> " + fs::read_symlink(entry.path()).string();
    }
    // Directory order is not specified, so two listings can be compared only when sorted.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Startup, ProgressThatCannotBeReadIsLeftAsItIsAndTheGameStartsFromMemory) {
    // Neither can be read by anyone, root included.
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a folder in its place",
         [](const fs::path& file) {
             // The file inside keeps the folder from being empty, so it cannot simply be replaced
             // or removed unnoticed.
             fs::create_directories(file);
             std::ofstream(file / "level_completed_0") << "mine";
         }},
        {"a loop of symlinks",
         [](const fs::path& file) {
             // prefs.txt leads to other.txt and that leads back, so opening either one fails.
             fs::create_symlink("other.txt", file);
             fs::create_symlink("prefs.txt", file.parent_path() / "other.txt");
         }},
    };
    for (const auto& [name, arrange] : cases) {
        // The process id keeps test runs at the same time out of each other's folder; a folder
        // left by an earlier run is removed next.
        const fs::path folder =
            fs::temp_directory_path() / ("stripemix-startup-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        arrange(folder / "prefs.txt");
        const std::vector<std::string> before = listing(folder);
        {
            // The inner block destroys the game before the folder is listed again, so a write on
            // quit or in a destructor would show up as well.
            HeadlessGame g((folder / "prefs.txt").string());
            g.create();
            g.frames(2);
            g.scene().quit();
            EXPECT_EQ(g.prefs->get("start-count"), 1) << name;
            EXPECT_EQ(reports(g)[1].value, 1) << name;
            EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU) << name;
            std::vector<std::string> warnings;
            for (const Event& e : g.recorder.ofKind("log"))
                if (e.level == "warning") warnings.push_back(e.text);
            // Exactly one: the failed read is reported once, and neither the frames nor quitting
            // add another warning.
            ASSERT_EQ(warnings.size(), 1u) << name;
            EXPECT_EQ(warnings[0].rfind("Could not read the preferences file", 0), 0u)
                << warnings[0];
        }
        // Compares names and link targets; the contents of files are not read.
        EXPECT_EQ(listing(folder), before) << name;
        fs::remove_all(folder);
    }
}

TEST(Startup, FirstLevelChoiceResumesAtTheLowestUnsolvedIndexFromOne) {
    struct Case {
        std::vector<int> solved;
        int expectedLevel;  // -1: the menu opens
    };
    // Solved levels after a gap do not count: with 0, 1, 2 and 4 solved the game resumes at 3, and
    // with 0 and 2 at 1.
    const Case cases[] = {
        {{}, -1}, {{1, 2, 3}, -1},  // level 0 unsolved: the menu, whatever else is solved
        {{0}, 1}, {{0, 1}, 2},     {{0, 2}, 1}, {{0, 1, 2, 4}, 3},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        for (int i : c.solved) g.prefs->set(key(i), 1);
        g.create();
        std::string name = "solved " + std::to_string(c.solved.size());
        if (c.expectedLevel < 0) {
            EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU) << name;
        } else {
            EXPECT_EQ(g.game().flow.gameState, States::LEVEL_STARTING) << name;
            EXPECT_EQ(g.game().flow.currentLevelI, c.expectedLevel) << name;
            // The screen report of the level is the last one sent, so back() finds it.
            EXPECT_EQ(reports(g).back().title, "Level-" + std::to_string(c.expectedLevel)) << name;
        }
    }
}

TEST(Startup, AllLevelsSolvedReportsOnceAndOpensTheMenu) {
    const int n = static_cast<int>(Levels::levelSet1().size());
    HeadlessGame g;
    for (int i = 0; i < n; ++i) g.prefs->set(key(i), 1);
    g.create();
    int allCompleted = 0;
    // Counted rather than searched for, so that a report sent twice fails too.
    for (const Event& e : reports(g)) allCompleted += e.action == "all_completed" ? 1 : 0;
    EXPECT_EQ(allCompleted, 1);
    EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU);
}

TEST(Startup, AllButTheFirstSolvedOpensTheMenuWithoutTheReport) {
    const int n = static_cast<int>(Levels::levelSet1().size());
    HeadlessGame g;
    // Starts at 1 to leave index 0 open. That single gap is enough to hold the report back, though
    // every later level is solved.
    for (int i = 1; i < n; ++i) g.prefs->set(key(i), 1);
    g.create();
    for (const Event& e : reports(g)) EXPECT_NE(e.action, "all_completed");
    EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU);
}

TEST(Startup, QuitAndPauseReportTheFixedClockInWholeSeconds) {
    HeadlessGame g;
    g.create();
    // 150 frames at 60 a second make 2.5 s, which is reported as 2: the fraction is cut off, not
    // rounded up.
    for (int i = 0; i < 150; ++i) g.frame();  // 2.5 s
    g.scene().pause(true);
    // Coming back from a pause reports too, with the same "paused" label, which is why two such
    // reports stand before the one for quitting.
    g.scene().pause(false);
    g.scene().quit();
    auto r = reports(g);
    ASSERT_GE(r.size(), 3u);
    // Looks at the last three reports. The ASSERT above keeps the unsigned subtraction from
    // wrapping round.
    for (std::size_t i = r.size() - 3; i < r.size(); ++i) {
        EXPECT_EQ(r[i].category, "game");
        EXPECT_EQ(r[i].action, "exit");
        EXPECT_EQ(r[i].value, 2);
    }
    EXPECT_EQ(r[r.size() - 3].label, "paused");
    EXPECT_EQ(r[r.size() - 2].label, "paused");
    EXPECT_EQ(r.back().label, "quit");
}

}  // namespace
