// The replay script parser and the runner's start-up output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayScript.h"
#include "app/sim/HeadlessGame.h"
#include "app/sim/Replay.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/ui/Controls.h"

namespace {

TEST(ReplayScript, ParsesCommandsSkippingCommentsAndBlankLines) {
    auto parsed = parseReplayScript(
        "# start\nscreen 1920 1080\n\nprefs audio 0 # off\ndrag-cells 0 1 3 1 20\ntap-button "
        "menu\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // An ASSERT, because the checks below index up to commands[3] and would read past the end of a
    // shorter list.
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[1].word, "audio");
    // A name after the command goes to word and the rest to numbers, so "prefs audio 0 # off"
    // gives "audio" and {0}, with nothing of the trailing comment.
    EXPECT_EQ(parsed.commands[1].numbers, std::vector<double>{0});
    // The fifth number is the step count, which may be left out: the table of malformed lines
    // expects drag-cells to take 4-5 numbers.
    EXPECT_EQ(parsed.commands[2].numbers.size(), 5u);
    EXPECT_EQ(parsed.commands[3].word, "menu");
}

// The whole message is compared, so a change of wording, range or line number in the parser has to
// be made here too. Several scripts open with a good line, such as "frames 1" before "fly 2", to
// show that commands read before the bad line are dropped with it.
TEST(ReplayScript, MalformedLinesAreNamedAndNothingIsKept) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The frame bound is worked out from the frame time in force. A wait of 11 s at 0.000001 s is
    // about 11000000 frames, past 10000000. At 0.0001 s a wait of 1000 s is about 10000000 by
    // itself, and the one frame before it tips it over. In the last case 5000000 + 4999999 leaves
    // room for one frame, and a tap needs more than that.
    const Case cases[] = {
        {"frames 1\nfly 2\n", "line 2: unknown command 'fly'"},
        {"frames\n", "line 1: frames takes 1 number(s), got 0"},
        {"press 1 2 3\n", "line 1: press takes 2 number(s), got 3"},
        {"frames 1.5\n", "line 1: frames needs a whole number from 0 to 5000000"},
        {"dt 0\n", "line 1: dt needs a frame time from 0.000001 s (a millionth) to 1 s"},
        // A float frame time of 1e-300 is 0, and a wait then divides by it: refused, as is all
        // below the shortest frame time.
        {"frames 1\ndt 1e-300\nwait 0\n",
         "line 2: dt needs a frame time from 0.000001 s (a millionth) to 1 s"},
        {"dt 0.00000099\n", "line 1: dt needs a frame time from 0.000001 s (a millionth) to 1 s"},
        {"dt -1\n", "line 1: dt needs a frame time from 0.000001 s (a millionth) to 1 s"},
        {"prefs audio 2147483648\n",
         "line 1: prefs needs a whole number from -2147483648 to 2147483647"},
        {"prefs audio -2147483649\n",
         "line 1: prefs needs a whole number from -2147483648 to 2147483647"},
        {"prefs audio 0.5\n", "line 1: prefs needs a whole number from -2147483648 to 2147483647"},
        // Lines end at a lone CR or at CRLF as at LF, and are counted so.
        {"# a script from an old editor\rframes 1\rfly 2\r", "line 3: unknown command 'fly'"},
        {"frames 1\r\n\r\nfly\r\n", "line 3: unknown command 'fly'"},
        {"frames 1\n\rfly\n", "line 3: unknown command 'fly'"},
        {"screen 0 100\n", "line 1: screen needs a width and height from 1 to 16384 pixels"},
        {"prefs audio one\n", "line 1: prefs: 'one' is not a number"},
        {"prefs\n", "line 1: prefs needs a name"},
        {"dump state\n", "line 1: dump takes nothing or layout"},
        {"dump layout 2\n", "line 1: dump takes 0 number(s), got 1"},
        {"today 2024 2 30\n", "line 1: today needs a real date: year (1970 to 9999), month, day"},
        {"today 2024 13 1\n", "line 1: today needs a real date: year (1970 to 9999), month, day"},
        {"today 1969 12 31\n", "line 1: today needs a real date: year (1970 to 9999), month, day"},
        {"today 2024 5\n", "line 1: today takes 3 number(s), got 2"},
        {"language pt-BR\n",
         "line 1: language takes en, de, fr, es, pt_BR, it, nl, pl, tr, ru, uk, "
         "ja, zh_CN or ko"},
        {"drag-cells 0 0 1\n", "line 1: drag-cells takes 4-5 number(s), got 3"},
        {"wait nan\n", "line 1: wait: 'nan' is not a number"},
        // Numbers past what the player can take: each command has its range.
        {"frames 2000000000\n", "line 1: frames needs a whole number from 0 to 5000000"},
        {"frames 1e12\n", "line 1: frames needs a whole number from 0 to 5000000"},
        {"frames -1\n", "line 1: frames needs a whole number from 0 to 5000000"},
        {"screen 1e12 5\n", "line 1: screen needs a width and height from 1 to 16384 pixels"},
        {"screen 1920 16385\n", "line 1: screen needs a width and height from 1 to 16384 pixels"},
        {"press-cell 1e12 0\n", "line 1: press-cell needs whole cell numbers from -1000 to 1000"},
        {"move-cell 0 -1001\n", "line 1: move-cell needs whole cell numbers from -1000 to 1000"},
        {"drag-cells 0 0 1e12 0\n",
         "line 1: drag-cells needs whole cell numbers from -1000 to 1000"},
        {"drag-cells 0 0 3 0 1e9\n",
         "line 1: drag-cells needs a whole number of steps from 1 to 10000"},
        {"drag-cells 0 0 3 0 0\n",
         "line 1: drag-cells needs a whole number of steps from 1 to 10000"},
        {"tap-level 1e12\n", "line 1: tap-level needs a whole level number from 0 to 999"},
        {"tap-level -1\n", "line 1: tap-level needs a whole level number from 0 to 999"},
        {"wait 2e6\n", "line 1: wait needs 0 to 1000000 seconds"},
        // The shortest frame time turns a short wait into more frames than a script may run.
        {"dt 0.000001\nwait 11\n",
         "line 2: the script runs more than 10000000 frames by here (wait at a frame time of 1e-06 "
         "s)"},
        {"dt 0.0001\nframes 1\nwait 1000\n",
         "line 3: the script runs more than 10000000 frames by here (wait at a frame time of "
         "0.0001 s)"},
        // The bound is on the whole script, however the frames are spread.
        {"frames 5000000\nframes 4999999\ntap 1 1\n",
         "line 3: the script runs more than 10000000 frames by here (tap at a frame time of "
         "0.0166667 s)"},
    };
    for (const Case& c : cases) {
        auto parsed = parseReplayScript(c.script);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        EXPECT_TRUE(parsed.commands.empty()) << c.script;
    }
}

// A button is named as the controls table names it; a name it lacks is refused with the list.
TEST(ReplayScript, TapButtonTakesTheButtonsOfTheControlsTable) {
    const std::vector<std::string> names = buttonNames();
    // At least two names are needed, since the checks below expect a list that joins its last two
    // names with "or".
    ASSERT_GT(names.size(), 1u);
    for (const std::string& name : names)
        EXPECT_EQ(parseReplayScript("tap-button " + name + "\n").error, "") << name;
    for (const char* wrong : {"home", "Menu", "level-1", "enter-codes"}) {
        // The names have to match exactly: "Menu" differs from an accepted name only in its
        // capital and is still refused.
        const std::string error =
            parseReplayScript(std::string("tap-button ") + wrong + "\n").error;
        EXPECT_EQ(error.compare(0, 25, "line 1: tap-button takes "), 0) << wrong << ": " << error;
        // Walks all names but the last. A name is followed by a comma, except the last but one,
        // which is followed by "or". With three names, i = 0 gives 2 < 3 and a comma, and i = 1
        // gives 3 < 3, which is false, and so "or".
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            EXPECT_NE(error.find(" " + names[i] + (i + 2 < names.size() ? "," : " or")),
                      std::string::npos)
                << names[i] << " in " << error;
        // The message must end with the last name, with nothing after it; the 4 is the length of "
        // or ".
        EXPECT_EQ(error.substr(error.size() - names.back().size() - 4), " or " + names.back());
    }
}

// A language is named by its catalogue's code as po/LINGUAS writes it, English by "en".
TEST(ReplayScript, LanguageTakesTheCodesOfTheGamesLanguages) {
    // Taken from the game's own list, so a language added there is tried here without a change to
    // this loop. The full list in the message is spelled out in the table of malformed lines and
    // does need the change.
    for (const Language::Choice& choice : Language::choices())
        EXPECT_EQ(
            parseReplayScript(std::string("language ").append(choice.code).append("\n")).error, "")
            << choice.code;
    // Near misses: a hyphen where the code has an underscore, capitals, a language's name in place
    // of its code, and a code that is not in the list.
    for (const char* wrong : {"pt-BR", "DE", "english", "xx"}) {
        const std::string error = parseReplayScript(std::string("language ") + wrong + "\n").error;
        EXPECT_EQ(error.compare(0, 27, "line 1: language takes en, "), 0) << wrong << ": " << error;
    }
}

// The other side of the limits in the table of malformed lines: a value on the limit is still
// accepted. Two runs of 5000000 frames make exactly 10000000, which is allowed, so only a script
// that goes above that total is refused.
TEST(ReplayScript, TheLargestNumbersInRangeAreKept) {
    const char* scripts[] = {
        "dt 1\nwait 700000\n",  // over a week of seconds, one second a frame
        "frames 5000000\nframes 5000000\n",
        "screen 16384 1\n",
        "drag-cells -1000 0 1000 0 10000\ntap-level 999\n",
        "prefs audio -2147483648\nprefs audio 2147483647\n",  // the whole int range
        "dt 0.000001\nframes 10\n",  // the shortest frame time alone takes no more frames
    };
    // An empty error is not enough by itself; the list must hold commands too, so a script that
    // was silently dropped would fail here.
    for (const char* script : scripts) {
        auto parsed = parseReplayScript(script);
        EXPECT_EQ(parsed.error, "") << script;
        EXPECT_FALSE(parsed.commands.empty()) << script;
    }
}

TEST(ReplayScript, LinesEndAtLfCrlfOrALoneCr) {
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"LF", "# opening\nprefs audio 0\n\nframes 3 # rest\ndump\n"},
        {"CRLF", "# opening\r\nprefs audio 0\r\n\r\nframes 3 # rest\r\ndump\r\n"},
        {"CR", "# opening\rprefs audio 0\r\rframes 3 # rest\rdump\r"},
        {"mixed, no last ending", "# opening\rprefs audio 0\r\n\nframes 3 # rest\rdump"},
    };
    for (const Case& c : cases) {
        const ReplayParse parsed = parseReplayScript(c.script);
        EXPECT_EQ(parsed.error, "") << c.name;
        // Stops the test when the count is off, as the lines below index the three commands.
        ASSERT_EQ(parsed.commands.size(), 3u) << c.name;
        EXPECT_EQ(parsed.commands[0].name, "prefs") << c.name;
        EXPECT_EQ(parsed.commands[0].line, 2) << c.name;
        EXPECT_EQ(parsed.commands[1].name, "frames") << c.name;
        EXPECT_EQ(parsed.commands[1].numbers, std::vector<double>{3}) << c.name;
        EXPECT_EQ(parsed.commands[1].line, 4) << c.name;
        EXPECT_EQ(parsed.commands[2].name, "dump") << c.name;
        EXPECT_EQ(parsed.commands[2].line, 5) << c.name;
    }
}

// The headless game, except that the clock can be held still, as a float clock is once it
// is large enough that a frame time no longer moves it.
class FrozenClockTarget : public ReplayTarget {
public:
    void create() override { g.create(); }
    Game& game() override { return g.game(); }
    Session& session() override { return g.session(); }
    const Screen& screen() override { return g.screen; }
    void setScreen(int width, int height) override { g.screen = {width, height}; }
    Prefs& prefs() override { return *g.prefs; }
    // Only the clock the player reads stands still; the game's own time is left alone, so frames
    // still run as usual. The 5 is arbitrary: what matters is that it does not change from one
    // frame to the next.
    double clock() override { return frozen ? 5 : g.time.time; }
    void setFrameTime(float dt) override { g.dt = dt; }

    // Plays the script and counts the frames it asks for.
    int play(const std::string& script) {
        auto parsed = parseReplayScript(script);
        // An EXPECT and not an ASSERT, because googletest's ASSERT macros return without a value
        // and cannot be used in a function that returns int.
        EXPECT_EQ(parsed.error, "");
        ReplayPlayer player(parsed.commands, *this);
        int frames = 0;
        // The player is asked before each frame, so a script that is over adds none to the count.
        // The cap ends a wait that would go on for ever: the count then comes back as 100000 and
        // fails the comparison in the caller, where the test would otherwise hang.
        while (player.nextFrame() && frames < 100000) {
            g.frame();
            ++frames;
        }
        // Asked after the loop, so that a script stopped by an error is told apart from one that
        // came to its end.
        EXPECT_FALSE(player.failed()) << player.error();
        return frames;
    }

    // Public so that a test can store prefs before play() and look at the scene and the prefs
    // after it.
    HeadlessGame g;
    bool frozen = false;
};

// Frame counts pin down how a wait ends. With no dt the frame time is 1/60 s, so "wait 1" takes 60
// frames; at 0.25 s, 2 s take 8. When the clock stands, the wait ends on a count of frames, here
// 62, two more than the moving clock needs. A wait of 0 takes no frame, so "wait 0" and "frames 1"
// give 1.
TEST(ReplayPlayer, FramesAndWaitsRunTheirLengthAndAWaitEndsEvenWhenTheClockStands) {
    struct Case {
        const char* name;
        const char* script;
        bool frozen;
        int frames;
    };
    const Case cases[] = {
        {"frames", "frames 250\n", false, 250},
        {"a wait on the clock", "wait 1\n", false, 60},
        {"a wait at a set frame time", "dt 0.25\nwait 2\n", false, 8},
        {"a wait on a clock that stands", "wait 1\n", true, 62},
        {"a zero wait", "wait 0\nframes 1\n", true, 1},
        {"a zero wait at the shortest frame time", "dt 0.000001\nwait 0\nframes 1\n", false, 1},
        {"a wait at the shortest frame time", "dt 0.000001\nwait 0.0001\n", false, 100},
    };
    for (const Case& c : cases) {
        // A new target for each case, so that the clock, the frame time and the prefs of one
        // script do not reach the next.
        FrozenClockTarget target;
        target.frozen = c.frozen;
        EXPECT_EQ(target.play(c.script), c.frames) << c.name;
    }
}

// The parser keeps its numbers as doubles, which hold every 32-bit int exactly, so both ends of
// the range must come back from the prefs unchanged.
TEST(ReplayPlayer, PrefsTakeTheWholeIntRange) {
    FrozenClockTarget target;
    target.play("prefs low -2147483648\nprefs high 2147483647\nframes 1\n");
    EXPECT_EQ(target.g.prefs->get("low"), -2147483648);
    EXPECT_EQ(target.g.prefs->get("high"), 2147483647);
}

// The streak line the menu shows (as last drawn), under the day's plate.
std::string streakShown(HeadlessGame& g) {
    // Either the object or its text component may be absent; both give the same placeholder, so a
    // failed comparison prints that the line was missing and nothing is read through a null
    // pointer.
    SceneObject* label = g.scene().find("menu_streak");
    return label && label->getComponent<TextLabel>() ? label->getComponent<TextLabel>()->text
                                                     : "(no streak line)";
}

// A streak of 3 kept up to 2024-05-17 (day 19860) stands on that day; `today` names it.
TEST(ReplayPlayer, TodayIsTheDateTheMenuShowsFromItsFirstFrame) {
    struct Case {
        const char* name;
        const char* script;
    };
    // The date has to take effect whenever it is given: before the first frame, with the menu
    // already on show, or during a level that is left for the menu afterwards. The last case
    // stores a completed level first, so that the game opens in play and tap-button has a menu to
    // go back to.
    const Case cases[] = {
        {"given before the game starts", "today 2024 5 17\nframes 1\n"},
        {"given before, the menu slid in", "today 2024 5 17\nwait 1.4\n"},
        {"given while the menu shows", "wait 1.4\ntoday 2024 5 17\n"},
        {"given during play, then the menu",
         "prefs level_completed_0 1\ntoday 2024 5 17\nwait 2\n"
         "tap-button menu\nwait 1.4\n"},
    };
    for (const Case& c : cases) {
        FrozenClockTarget target;
        // Days are counted from 1970-01-01: 2024-01-01 is day 19723 and 17 May comes 137 days
        // later, which gives 19860. The values are stored before play(), so they are in place when
        // the game is created.
        target.g.prefs->set("daily_last_solved", 19860);
        target.g.prefs->set("daily_streak", 3);
        target.g.prefs->set("daily_best", 3);
        target.play(c.script);
        EXPECT_EQ(streakShown(target.g), "streak 3 days") << c.name;
    }
}

// The replay command as the terminal runs it: a refused input names its line and why, and the
// run exits with 2 before anything plays; a script with CR endings plays.
TEST(ReplayCommandLine, RefusedInputsExitTwoWithTheirLineAndAReason) {
    struct Case {
        const char* name;
        std::string script;
        int exitCode;
        std::string output;
    };
    const std::vector<Case> cases{
        {"a frame time that rounds to 0", "dt 1e-300\nwait 0\n", 2,
         ": line 1: dt needs a frame time from 0.000001 s (a millionth) to 1 s"},
        {"a stored value past an int", "prefs audio 2147483648\n", 2,
         ": line 1: prefs needs a whole number from -2147483648 to 2147483647"},
        {"a bad line in a CR script", "# old editor\rwait 1\rhop\r", 2,
         ": line 3: unknown command 'hop'"},
        {"the lowest int stored", "prefs audio -2147483648\nframes 1\ndump\n", 0,
         "\"audio\":-2147483648"},
        {"a CR script plays", "# old editor\rprefs level_completed_0 1\rwait 2\rdump\r", 0,
         "\"gameState\":\"WAITING_INPUT\",\"currentLevelI\":1"},
        {"the layout on a line of its own", "wait 1.4\ndump layout\n", 0,
         "\n{\"layout\":[{\"screen\":\"menu\",\"kind\":\"disc\",\"name\":\"level-1\""},
    };
    // Named by the process, so that two test runs on one machine do not write each other's script.
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() /
        ("stripemix-replay-command-line-" + std::to_string(getpid()) + ".replay");
    for (const Case& c : cases) {
        // Binary mode keeps the CR and LF bytes as the case spells them. The stream is a temporary
        // that closes at the end of this statement, so the script is fully written before the
        // command opens it. Each case overwrites the one before.
        std::ofstream(script, std::ios::binary) << c.script;
        // Standard error is joined to standard output because popen reads only the latter, and the
        // output is searched for refusals and dumps alike.
        const std::string command =
            std::string(STRIPEMIX_SIM) + " replay " + script.string() + " 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe) << c.name;
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // pclose gives a wait status and not the exit code itself. The code can be taken from it
        // only if the process ended by exiting, which is checked first; one killed by a signal has
        // none.
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.name << "\n" << output;
        EXPECT_NE(output.find(c.output), std::string::npos) << c.name << "\n" << output;
        if (c.exitCode == 2) {
            // A run that plays reports its screens, so a refused script must leave no report in
            // the output.
            EXPECT_EQ(output.find(" report "), std::string::npos) << c.name;
        }
    }
    std::filesystem::remove(script);
}

// Runs scripts in this process against a prefs file on disk. The file's name holds the process id
// and the test's name, so tests do not share it, while several runs within one test do.
class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        path = (std::filesystem::temp_directory_path() /
                ("stripemix-replay-" + std::to_string(getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        // Cleared before the test as well as after it, since a process id can come round again and
        // an earlier run that was cut short may have left its file. The ".corrupt" file beside it
        // is cleared for the same reason.
        std::remove(path.c_str());
        std::remove((path + ".corrupt").c_str());
    }
    void TearDown() override {
        std::remove(path.c_str());
        std::remove((path + ".corrupt").c_str());
    }
    // Each call starts a new run on the same prefs path, so a second call finds what the first one
    // stored. The JSON lines it returns are what the tests search; a run that does not exit with 0
    // is reported with its error text.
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

// The closing brace in the searched text matters: without it "value":1 would also match 10 or 12.
TEST_F(ReplayRun, StartCountPersistsBetweenRuns) {
    std::string first = run("frames 1\n");
    EXPECT_NE(first.find(R"("kind":"report","type":"screen","title":"Home")"), std::string::npos);
    EXPECT_NE(first.find(R"("category":"game","action":"started","label":"count","value":1})"),
              std::string::npos);
    std::string second = run("frames 1\n");
    EXPECT_NE(second.find(R"("action":"started","label":"count","value":2})"), std::string::npos)
        << second;
}

TEST_F(ReplayRun, CorruptPrefsGiveOneWarningAndTheRunGoesOn) {
    // One good entry and one unreadable line. The good one must survive: the run adds 1 to the
    // stored 5, which is the 6 looked for below.
    std::ofstream(path) << "start-count 5\n%%% not a line\n";
    std::string out = run("frames 3\ndump\n");
    std::size_t warning = out.find(R"("kind":"log","level":"warning")");
    // Has to stop the test when nothing is found: npos + 1 is 0, so the search for a second
    // warning would start again from the beginning.
    ASSERT_NE(warning, std::string::npos) << out;
    EXPECT_EQ(out.find(R"("kind":"log","level":"warning")", warning + 1), std::string::npos) << out;
    EXPECT_NE(out.find(R"("value":6})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("kind":"dump")"), std::string::npos);
}

// This script parses, and fails only while it plays: after one frame on fresh prefs the menu is up
// and there are no cells to press. The exit code is 2, as for a refused script, and the message
// still names the command's line. runReplay is called directly because run() expects 0.
TEST_F(ReplayRun, CellCommandsWithoutALevelAreAClearError) {
    ReplayOptions options;
    std::ostringstream out, err;
    EXPECT_EQ(
        runReplay(parseReplayScript("frames 1\npress-cell 0 0\n").commands, options, out, err), 2);
    EXPECT_EQ(err.str(), "line 2: press-cell: no level is on the board\n");
}

}  // namespace
