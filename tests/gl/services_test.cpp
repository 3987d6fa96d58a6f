// The desktop services around the game: where files go, the local statistics, the local ad
// card, desktop keys, pause and quit reports, quick taps, and the program's options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlTestGame.h"
#include "app/game/Options.h"
#include "game/Game.h"
#include "platform/local/LocalAds.h"
#include "platform/local/PrefsLocation.h"
#include "platform/local/StatsReporter.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the build tree for one test.
fs::path freshFolder(const std::string& name) {
    // The name is the only thing that keeps two tests' folders apart, so each caller passes its
    // own.
    fs::path folder = fs::path(STRIPEMIX_GL_TEST_OUT) / "scratch" / name;
    // Removing a folder that is not there is no error, so the first run works too. Files left by
    // an earlier run would spoil exact checks such as "start-count 1".
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A file that cannot be opened gives no lines rather than an error, so callers check the count or
// the content.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Sets or unsets one environment variable for a block and puts the old state back at its end. The
// environment belongs to the whole process, so later tests depend on that.
class ScopedEnv {
public:
    // A null value unsets the variable, which is not the same as setting it to "". The name is
    // kept as a pointer, so it must outlive the object; the callers pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change below, because setenv and unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set before, so the destructor can tell that from one set to
    // "".
    std::optional<std::string> old_;
};

}  // namespace

TEST(PrefsLocation, FollowsXdgDataHomeThenHome) {
    fs::path root = freshFolder("location");
    LinesLog log;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        EXPECT_EQ(defaultPrefsPath(log), (root / "xdg" / "stripemix" / "prefs.txt").string());
        // freshFolder made only the root, so asking for the path is what created these two
        // folders.
        EXPECT_TRUE(fs::is_directory(root / "xdg" / "stripemix"));
    }
    for (const char* ignored : {"", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        ScopedEnv home("HOME", (root / "home").c_str());
        EXPECT_EQ(defaultPrefsPath(log),
                  (root / "home" / ".local" / "share" / "stripemix" / "prefs.txt").string())
            << "XDG_DATA_HOME=" << ignored;
    }
    // Falling back to HOME is an ordinary case and must not warn.
    EXPECT_EQ(log.count("warning"), 0);
    // A relative HOME would put the file under whatever folder the game was started in.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home", "."}) {
        // With XDG_DATA_HOME out of the way, HOME alone decides the result.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv unset("HOME", home);
        EXPECT_FALSE(defaultPrefsPath(log)) << "HOME=" << (home ? home : "(unset)");
    }
    // One warning for each of the four HOME values above, since the count still stood at 0 before
    // that loop.
    EXPECT_EQ(log.count("warning"), 4);
    EXPECT_EQ(statsPathBeside("/a/b/prefs.txt"), "/a/b/stats.jsonl");
}

TEST(StatsReporter, WritesOneJsonObjectPerReportAndNothingWhenItCannot) {
    fs::path folder = freshFolder("stats");
    LinesLog log;
    {
        // The reporter lives in its own block so that its file is closed before the lines are read
        // back.
        StatsReporter reporter((folder / "stats.jsonl").string(), log);
        reporter.screen("Home");
        reporter.event("level-3", "mistakes", "", 2);
        reporter.event("game", "say \"hi\"\\", "count", -1);
    }
    std::vector<std::string> lines = linesOf(folder / "stats.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // The time at the start of the line varies, so the search begins after it. The closing brace
    // shows that nothing follows the title.
    EXPECT_NE(lines[0].find(R"("type":"screen","title":"Home"})"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("category":"level-3","action":"mistakes","label":"","value":2})"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(R"("action":"say \"hi\"\\")"), std::string::npos) << lines[2];
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(lines[0].rfind("{\"time\":", 0), 0u);

    // The folder "missing" is never created, so this reporter cannot open its file.
    StatsReporter broken((folder / "missing" / "stats.jsonl").string(), log);
    broken.screen("Home");
    broken.screen("Home");
    // Two failed reports give one warning, and the working reporter above gave none to the same
    // log.
    EXPECT_EQ(log.count("warning"), 1);
}

TEST(GameFiles, ProgressAndStatisticsLiveInTheFolderOfThePreferences) {
    fs::path folder = freshFolder("files");
    GlGameOptions options;
    options.prefsPath = (folder / "prefs.txt").string();
    {
        // The game is destroyed at the end of this block, before its two files are read.
        GlTestGame t(540, 960, options);
        SKIP_WITHOUT_GL(t);
        t.start();
        t.steps(2);
        t.game().session().setPaused(true);
        t.game().session().setPaused(true);  // focus loss and iconifying together: one report
        t.game().session().setPaused(false);
        t.game().session().quit();
        t.game().session().quit();
    }
    std::vector<std::string> prefs = linesOf(folder / "prefs.txt");
    EXPECT_EQ(prefs, std::vector<std::string>{"start-count 1"});
    std::string stats;
    for (const std::string& line : linesOf(folder / "stats.jsonl")) stats += line + "\n";
    auto count = [&](const std::string& what) {
        int n = 0;
        for (auto at = stats.find(what); at != std::string::npos; at = stats.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(R"("title":"Home")"), 1);
    EXPECT_EQ(count(R"("action":"started","label":"count","value":1)"), 1);
    // The doubled setPaused(true) accounts for one of these; the other belongs to the resume, quit
    // and shutdown after it.
    EXPECT_EQ(count(R"("action":"exit","label":"paused")"), 2);
    EXPECT_EQ(count(R"("action":"exit","label":"quit")"), 1);
}

TEST(LocalAds, TheCardIsOfferedOnlyWithAdsOnAndHoldsTheGame) {
    LinesLog log;
    LocalAds off(false, log);
    EXPECT_FALSE(off.isReady("video"));
    off.show("video");
    EXPECT_FALSE(off.showing());

    GlGameOptions options;
    options.ads = true;
    GlTestGame t(540, 960, options);
    SKIP_WITHOUT_GL(t);
    t.start();
    LocalAds& ads = t.game().ads();
    EXPECT_FALSE(ads.isReady("banner"));
    ASSERT_TRUE(ads.isReady("video"));
    ads.show("video");
    EXPECT_FALSE(ads.isReady("video"));
    // Taken while the card is up, so the exact comparison below holds only if no frame adds any
    // time.
    const float clock = t.game().time().time;
    t.steps(60);  // one second: the game waits
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(t.game().time().time, clock);
    // 60 + 250 = 310 frames are about 5.2 seconds, which leaves some ten frames after the card
    // closes for the clock to move on.
    t.steps(250);  // past five seconds the card closes by itself
    EXPECT_FALSE(ads.showing());
    EXPECT_GT(t.game().time().time, clock);

    ads.show("video");
    t.game().session().pointerDown(10, 10);
    // One frame is far short of five seconds, so only the click can have closed the card.
    t.steps(1);
    EXPECT_FALSE(ads.showing()) << "a click closes the card";
}

TEST(DesktopKeys, ActAsTheButtonsTheyNameWhereThoseShow) {
    GlTestGame t(540, 960);
    SKIP_WITHOUT_GL(t);
    t.start();
    t.steps(100);
    Game& game = t.game().game();
    ASSERT_EQ(game.flow.gameState, States::MENU);
    // M: the sound toggle of the menu.
    t.game().session().pressKey(GameKey::SoundToggle);
    // A key takes effect when a frame runs, so each press is followed by a step before the check.
    t.steps(1);
    EXPECT_EQ(t.game().prefs().get("audio"), 0);
    t.game().session().pressKey(GameKey::SoundToggle);
    t.steps(1);
    EXPECT_EQ(t.game().prefs().get("audio"), 1);
    // Esc does nothing in the menu, where no menu button shows.
    t.game().session().pressKey(GameKey::Menu);
    t.steps(1);
    EXPECT_EQ(game.flow.gameState, States::MENU);

    // Levels count from 0 here: index 1 is level 2, and going back ends at index 0.
    game.flow.loadLevel(1, false);
    t.steps(90);
    ASSERT_EQ(game.flow.gameState, States::WAITING_INPUT);
    // Right: level 2 is not solved, so next is disabled. Left: back to level 1.
    t.game().session().pressKey(GameKey::Next);
    t.steps(1);
    EXPECT_EQ(game.flow.gameState, States::WAITING_INPUT);
    t.game().session().pressKey(GameKey::Previous);
    t.steps(1);
    EXPECT_EQ(game.flow.gameState, States::LEVEL_PREVIOUS);
    t.steps(90);
    EXPECT_EQ(game.flow.currentLevelI, 0);
    t.game().session().pressKey(GameKey::Menu);
    t.steps(1);
    EXPECT_EQ(game.flow.gameState, States::LOAD_MENU);
}

TEST(Pointer, AQuickTapStillReachesTheGameAsAPressAndARelease) {
    GlTestGame t(540, 960);
    SKIP_WITHOUT_GL(t);
    t.start();
    Input& input = t.game().input();
    t.game().session().pointerDown(100, 100);
    t.game().session().pointerUp();  // both before the frame runs
    EXPECT_TRUE(input.pressedThisFrame());
    EXPECT_FALSE(input.releasedThisFrame());
    // The release is held back until this frame, so that the game sees the press and the release
    // in different frames.
    t.steps(1);
    EXPECT_TRUE(input.releasedThisFrame());
    EXPECT_FALSE(input.isDown());
    t.steps(1);
    EXPECT_FALSE(input.releasedThisFrame());
}

TEST(GameOptions, ParsesWhatItDocumentsAndRejectsTheRest) {
    OptionsParse ok = parseGameOptions({"--window", "1080x1920", "--prefs", "p.txt", "--level",
                                        "90", "--replay", "r.replay", "--screenshot", "s.png",
                                        "--frames", "5", "--ads", "--verbose"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.width, 1080);
    EXPECT_EQ(ok.options.height, 1920);
    EXPECT_EQ(ok.options.prefsPath, "p.txt");
    EXPECT_EQ(ok.options.level, 90);
    EXPECT_EQ(ok.options.replayPath, "r.replay");
    EXPECT_EQ(ok.options.screenshotPath, "s.png");
    EXPECT_EQ(ok.options.frames, 5);
    EXPECT_TRUE(ok.options.ads);
    EXPECT_TRUE(ok.options.verbose);
    // With no arguments the defaults stand and there is nothing to refuse.
    EXPECT_EQ(parseGameOptions({}).options.width, 540);
    EXPECT_FALSE(parseGameOptions({}).options.verbose);

    // Level 90 is accepted above and 91 refused here, which pins the upper end of the range. A
    // screenshot by itself is refused, though it passes above beside a replay and a frame count.
    const std::vector<std::vector<std::string>> bad{
        {"--window", "1080"},      {"--window", "0x10"}, {"--window", "10x-1"}, {"--window"},
        {"--level", "0"},          {"--level", "91"},    {"--level", "4.5"},    {"--frames", "0"},
        {"--screenshot", "a.png"}, {"--prefs"},          {"--bogus"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_NE(parseGameOptions(args).error, "") << line;
    }
}
