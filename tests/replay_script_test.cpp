// The replay script parser and the runner's start-up output.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/Replay.h"
#include "app/replay/ReplayScript.h"

namespace {

TEST(ReplayScript, ParsesCommandsSkippingCommentsAndBlankLines) {
    auto parsed = parseReplayScript("# start\nscreen 1920 1080\n\nprefs audio 0 # off\ndrag-cells 0 1 3 1 20\ntap-button menu\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[1].word, "audio");
    EXPECT_EQ(parsed.commands[1].numbers, std::vector<double>{0});
    EXPECT_EQ(parsed.commands[2].numbers.size(), 5u);
    EXPECT_EQ(parsed.commands[3].word, "menu");
}

TEST(ReplayScript, MalformedLinesAreNamedAndNothingIsKept) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nfly 2\n", "line 2: unknown command 'fly'"},
        {"frames\n", "line 1: frames takes 1 number(s), got 0"},
        {"press 1 2 3\n", "line 1: press takes 2 number(s), got 3"},
        {"frames 1.5\n", "line 1: frames needs a whole number"},
        {"dt 0\n", "line 1: dt needs a frame time above 0 and at most 1 s"},
        {"screen 0 100\n", "line 1: screen needs a width and height of at least 1 pixel"},
        {"prefs audio one\n", "line 1: prefs: 'one' is not a number"},
        {"prefs\n", "line 1: prefs needs a name"},
        {"tap-button home\n", "line 1: tap-button takes menu, next, prev or sound"},
        {"drag-cells 0 0 1\n", "line 1: drag-cells takes 4-5 number(s), got 3"},
        {"wait nan\n", "line 1: wait: 'nan' is not a number"},
    };
    for (const Case& c : cases) {
        auto parsed = parseReplayScript(c.script);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        EXPECT_TRUE(parsed.commands.empty()) << c.script;
    }
}

class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        path = (std::filesystem::temp_directory_path() /
                ("stripemix-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        std::remove(path.c_str());
        std::remove((path + ".corrupt").c_str());
    }
    void TearDown() override {
        std::remove(path.c_str());
        std::remove((path + ".corrupt").c_str());
    }
    std::string run(const std::string& script) {
        ReplayOptions options;
        options.prefsPath = path;
        options.json = true;
        std::ostringstream out, err;
        EXPECT_EQ(runReplay(parseReplayScript(script).commands, options, out, err), 0) << err.str();
        return out.str();
    }
    std::string path;
};

TEST_F(ReplayRun, StartCountPersistsBetweenRuns) {
    std::string first = run("frames 1\n");
    EXPECT_NE(first.find(R"("kind":"report","type":"screen","title":"Home")"), std::string::npos);
    EXPECT_NE(first.find(R"("category":"game","action":"started","label":"count","value":1})"), std::string::npos);
    std::string second = run("frames 1\n");
    EXPECT_NE(second.find(R"("action":"started","label":"count","value":2})"), std::string::npos) << second;
}

TEST_F(ReplayRun, CorruptPrefsGiveOneWarningAndTheRunGoesOn) {
    std::ofstream(path) << "start-count 5\n%%% not a line\n";
    std::string out = run("frames 3\ndump\n");
    std::size_t warning = out.find(R"("kind":"log","level":"warning")");
    ASSERT_NE(warning, std::string::npos) << out;
    EXPECT_EQ(out.find(R"("kind":"log","level":"warning")", warning + 1), std::string::npos) << out;
    EXPECT_NE(out.find(R"("value":6})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("kind":"dump")"), std::string::npos);
}

TEST_F(ReplayRun, CellCommandsWithoutALevelAreAClearError) {
    ReplayOptions options;
    std::ostringstream out, err;
    EXPECT_EQ(runReplay(parseReplayScript("frames 1\npress-cell 0 0\n").commands, options, out, err), 2);
    EXPECT_EQ(err.str(), "line 2: press-cell: no level is on the board\n");
}

}  // namespace
