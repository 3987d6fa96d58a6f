// The stripemix program itself in a real window, inside a virtual X server the test starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlTestGame.h"
#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/art/Colours.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game under xvfb-run (or with no display at all) with the options and environment
// given; what it prints is captured.
GameRun runGame(const std::string& options, const std::string& env = "", bool display = true) {
    // One file per test: the tests run side by side.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path log = fs::path(STRIPEMIX_GL_TEST_OUT) / ("window-run-" + test + ".log");
    // The program's leak check cannot see into Mesa's unloaded driver (the tests pin it
    // in-process instead); it is off for the child alone.
    const std::string where =
        display ? "xvfb-run -a -s '-screen 0 1280x1024x24' " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
    std::string command = "ASAN_OPTIONS=detect_leaks=0 " + env + " " + where +
                          std::string(STRIPEMIX_GAME) + " " + options + " >" + log.string() +
                          " 2>&1";
    GameRun run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

Png readPng(const fs::path& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return png;
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) *
                                     static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(data);
    return png;
}

}  // namespace

TEST(Window, AReplaySolvesLevelOneInTheWindowAndTheScreenshotShowsTheStripe) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    fs::path shot = fs::path(STRIPEMIX_GL_TEST_OUT) / "window-level1.png";
    fs::remove(shot);
    GameRun run =
        runGame("--verbose --window 540x960 --replay " + std::string(STRIPEMIX_GL_TEST_DATA) +
                "/level1.replay --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("LEVEL COMPLETED!"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("First frame drawn"), std::string::npos) << run.output;
    Png png = readPng(shot);
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);

    // Where the stripe lies, from the same level laid out headless on the same screen.
    HeadlessGame headless;
    headless.screen = {540, 960};
    headless.create();
    headless.game().flow.loadLevel(0, false);
    const Rgb yellow = rgbOf(toColor(headless.game().flow.currentLevel->levelData(1, 0).color()));
    Capture image{png.width, png.height, png.rgba};
    Vec3 a = *cellScreenPoint(headless, 0, 1), b = *cellScreenPoint(headless, 3, 1);
    for (float share : {0.25f, 0.5f, 0.75f}) {
        Rgb got = pixelAt(image, a + (b - a) * share);
        EXPECT_LE(difference(got, yellow), 24)
            << "at " << share << " of the way: " << got << " not " << yellow;
    }
}

// A board that stands still is stepped every frame but drawn only while it changes: the level
// glides in, then the window keeps the picture it shows.
TEST(Window, AStillBoardIsSteppedButNotDrawnAgain) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    GameRun run = runGame("--verbose --window 540x960 --level 1 --frames 300");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto at = run.output.find(" frames stepped, ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const auto lineStart = run.output.rfind('\n', at);
    EXPECT_NE(run.output.find("300 frames stepped", lineStart == std::string::npos ? 0 : lineStart),
              std::string::npos)
        << run.output;
    const int drawn = std::stoi(run.output.substr(at + 17));
    EXPECT_GE(drawn, 1);
    EXPECT_LT(drawn, 150) << "the still board was drawn again and again";
}

// The window applies the screen-change rule as the page does: a resize under the finger lets
// the stripe go unjudged (the same stripe let go without one is judged and laid).
TEST(Window, AResizeMidDragLetsTheStripeGoUnjudged) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    struct Case {
        const char* name;
        const char* between;
        bool judged;
    };
    for (const Case& c :
         {Case{"resized", "screen 960 540\n", false}, Case{"not resized", "", true}}) {
        fs::path script = fs::path(STRIPEMIX_GL_TEST_OUT) / "resize-mid-drag.replay";
        std::ofstream(script) << "prefs level_completed_0 1\nprefs level_completed_1 1\nwait 2\n"
                                 "press-cell 0 0\nmove-cell 1 0\nmove-cell 2 0\nmove-cell 3 0\n"
                                 "frames 5\n"
                              << c.between << "frames 30\nrelease\nframes 5\n";
        GameRun run = runGame("--verbose --window 540x960 --replay " + script.string());
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output.find("Color difference") != std::string::npos, c.judged)
            << c.name << "\n"
            << run.output;
    }
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(Window, TheLogGoesBesideThePreferencesAndOnTheTerminalOnlyWhenVerbose) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    const fs::path folder = fs::path(STRIPEMIX_GL_TEST_OUT) / "log-beside-prefs";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path logFile = folder / "stripemix.log";
    // Two preferences files in one folder, so that each run starts from an empty store and
    // both share the log file.
    const std::string replay =
        "--replay " + std::string(STRIPEMIX_GL_TEST_DATA) + "/level1.replay --prefs ";
    struct Case {
        std::string options;
        bool lines_on_terminal;
    };
    const std::vector<Case> cases{
        {replay + (folder / "quiet.txt").string(), false},
        {replay + (folder / "verbose.txt").string() + " --verbose", true}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        GameRun run = runGame(c.options);
        ASSERT_EQ(run.exitCode, 0) << c.options << "\n" << run.output;
        for (const char* line : {"LEVEL COMPLETED!", "Color difference: ", "First frame drawn"})
            EXPECT_EQ(run.output.find(line) != std::string::npos, c.lines_on_terminal)
                << c.options << ": " << line << "\n"
                << run.output;
        // Each run appends its own lines to the same file.
        const std::string log = readText(logFile);
        EXPECT_EQ(occurrences(log, "--- stripemix started"), i + 1) << log;
        EXPECT_EQ(occurrences(log, "LEVEL COMPLETED!"), i + 1) << log;
    }
}

TEST(Window, ScriptedRunsWithoutAPreferencesFileWriteNoLogFile) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    const fs::path home = fs::path(STRIPEMIX_GL_TEST_OUT) / "log-home";
    fs::remove_all(home);
    fs::create_directories(home);
    GameRun run = runGame("--frames 2", "HOME=" + home.string() + " XDG_DATA_HOME=");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(home / ".local")) << run.output;
}

// An ALSA that knows no device at all, whatever the machine has: OpenAL Soft goes to ALSA alone.
std::string noSoundCard() {
    return "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=" + std::string(STRIPEMIX_GL_TEST_DATA) +
           "/no-sound-card.alsa.conf";
}

TEST(Window, WithoutASoundCardOneLineSaysSoAndTheSoundLibrariesStayQuiet) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    GameRun run = runGame("--frames 2", noSoundCard());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "no audio device; sound off"), 1u) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AL lib"), std::string::npos) << run.output;
}

TEST(Window, WithoutADisplayTheWindowErrorIsAllThatPrints) {
    GameRun run = runGame("--frames 2", noSoundCard(), false);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("error: Cannot open a window (no display?)"), std::string::npos)
        << run.output;
    // Sound is not even tried before there is a window.
    for (const char* text : {"ALSA lib", "AL lib", "audio", "sound"})
        EXPECT_EQ(run.output.find(text), std::string::npos) << text << "\n" << run.output;
}

TEST(Window, BadOptionsAndScriptsStopWithAMessage) {
    fs::path script = fs::path(STRIPEMIX_GL_TEST_OUT) / "broken.replay";
    std::ofstream(script) << "wait 1\nhop 3\n";
    struct Case {
        std::string options, message;
    };
    const std::vector<Case> cases{
        {"--level 0", "--level needs a level number"},
        {"--window big", "--window needs WIDTHxHEIGHT"},
        {"--replay " + script.string(), "line 2: unknown command 'hop'"},
        {"--replay /no/such/file.replay", "Cannot read the replay script"},
    };
    for (const Case& c : cases) {
        // Option errors come before any window opens, so no X server is needed.
        std::string command = std::string(STRIPEMIX_GAME) + " " + c.options + " 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        int status = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.options << "\n" << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.options << "\n" << output;
    }
}

// The system's language: with LANG asking for German, or for a language whose letters come
// from a font of its own, the window shows the menu's words (and the code pill's in the lower
// right corner) in that language and nothing else differs from an English run (the discs below
// them are the same); the log names the language and stays English, with no word of a font or
// atlas that failed, and an English run's log is as it always was.
TEST(Window, TheSystemsLanguageShowsInTheMenuAndTheLogStaysEnglish) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    const fs::path out(STRIPEMIX_GL_TEST_OUT);
    const fs::path english = out / "window-language-en.png";
    const std::string options = "--verbose --window 540x960 --frames 200 --screenshot ";
    GameRun en = runGame(options + english.string(), "LC_ALL= LC_MESSAGES= LANG=C.UTF-8");
    ASSERT_EQ(en.exitCode, 0) << en.output;
    EXPECT_EQ(en.output.find("Language:"), std::string::npos) << en.output;
    const Png b = readPng(english);
    struct Case {
        const char* locale;
        const char* code;
    };
    for (const Case c : {Case{"de_DE.UTF-8", "de"}, Case{"ja_JP.UTF-8", "ja"},
                         Case{"zh_CN.UTF-8", "zh_CN"}, Case{"ko_KR.UTF-8", "ko"}}) {
        SCOPED_TRACE(c.code);
        const fs::path shot = out / (std::string("window-language-") + c.code + ".png");
        GameRun run =
            runGame(options + shot.string(), std::string("LC_ALL= LC_MESSAGES= LANG=") + c.locale);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("Language: ") + c.code), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("First frame drawn"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
        const Png a = readPng(shot);
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        int differing = 0, lowest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            if (a.rgba[i] != b.rgba[i]) {
                ++differing;
                const int x = static_cast<int>(i / 4) % a.width,
                          y = static_cast<int>(i / 4) / a.width;
                const bool inCodePill = x > a.width / 2 && y > a.height * 88 / 100;
                if (!inCodePill) lowest = std::max(lowest, y);
            }
        EXPECT_GT(differing, 1000) << "the menu looks like the English one";
        EXPECT_LT(lowest, a.height * 6 / 10) << "more than the menu's words differ";
    }
}

// A home of the test's own for speech-dispatcher: its dummy output module, audio to libao's
// null driver, so the desktop's settings play no part.
std::string speechHome(const fs::path& home) {
    fs::remove_all(home);
    fs::create_directories(home / "speech-dispatcher");
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    std::ofstream(home / ".libao") << "default_driver=null\n";
    std::ofstream(home / "speech-dispatcher" / "speechd.conf")
        << "AudioOutputMethod \"libao\"\nAddModule \"dummy\" \"sd_dummy\" \"dummy.conf\"\n"
           "DefaultModule dummy\n";
    return "HOME=" + home.string() + " XDG_CONFIG_HOME=" + home.string() +
           " XDG_RUNTIME_DIR=" + (home / "run").string() +
           " XDG_CACHE_HOME=" + (home / "cache").string();
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// With --speak the sentences a screen reader is told are said through speech-dispatcher and
// logged; the board-as-text key says the board; the speech key turns speech off and says so;
// the menu's speech plate shows that and turns it on again, and the choice is kept.
TEST(Window, WithSpeakAReplaysSentencesAreSaidThroughSpeechDispatcher) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    if (!fs::exists("/usr/lib/speech-dispatcher-modules/sd_dummy"))
        GTEST_SKIP() << "speech-dispatcher is not installed (scripts/install-deps installs it)";
    const fs::path home = fs::path(STRIPEMIX_GL_TEST_OUT) / "speech-home";
    const std::string env = speechHome(home);
    const fs::path script = home / "level1-spoken.replay";
    {
        std::ifstream level1(std::string(STRIPEMIX_GL_TEST_DATA) + "/level1.replay");
        std::ofstream out(script);
        out << level1.rdbuf()
            << "key b\nframes 2\nkey a\nframes 2\nkey escape\nwait 2\ndump layout\n"
               "tap-button speech\nframes 3\n";
    }
    const fs::path prefs = home / "prefs.txt";
    const GameRun run = runGame("--verbose --speak --window 540x960 --prefs " + prefs.string() +
                                    " --replay " + script.string(),
                                env);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::size_t at = 0;
    for (const char* said :
         {"Speech through speech-dispatcher", "Said: Level 1: 3 rows by 4 columns, 2 dots.",
          "Said: Press on a dot and drag along its row or column to the next dot.",
          "Said: Stripe laid from row 2, column 1 to row 2, column 4, yellow (red 0, yellow 1, "
          "blue 0). Stripes laid: 1 of 1.",
          "Said: Level solved!",
          "Row 2, column 1: start dot, yellow (red 0, yellow 1, blue 0). No stripe can start "
          "here now.",
          "Said: Speech off.", R"("name":"speech","text":"Speech off")", "Said: Speech on."}) {
        const std::size_t found = run.output.find(said, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << said << "\n" << run.output;
        at = found;
    }
    EXPECT_NE(fileText(prefs).find("speech 1"), std::string::npos) << fileText(prefs);
}

// Without speech-dispatcher's library the game runs: the log says so once, the menu has no
// speech plate, and --speak, or the speech key, tells the player on a card; nothing is said and
// nothing is stored.
TEST(Window, WithoutTheSpeechLibraryTheGameRunsAndSaysSpeechIsNotAvailable) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    struct Case {
        const char* options;
        const char* keys;  // after the menu shows
    };
    for (const Case& c :
         {Case{"--speak", "key space\nframes 2\n"}, Case{"", "key a\nframes 3\n"}}) {
        SCOPED_TRACE(c.keys);
        const fs::path home = fs::path(STRIPEMIX_GL_TEST_OUT) / "speech-missing-home";
        const std::string env =
            speechHome(home) + " STRIPEMIX_SPEECH_LIBRARY=libspeechd-not-here.so.2";
        const fs::path script = home / "menu.replay";
        std::ofstream(script) << "wait 2\ndump layout\n" << c.keys << "key right\nframes 2\n";
        const fs::path prefs = home / "prefs.txt";
        const GameRun run =
            runGame("--verbose " + std::string(c.options) + " --window 540x960 --prefs " +
                        prefs.string() + " --replay " + script.string(),
                    env);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string missing =
            "Speech: nothing can be said: libspeechd-not-here.so.2 is not installed";
        const std::size_t warned = run.output.find(missing);
        ASSERT_NE(warned, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(missing, warned + 1), std::string::npos) << "said twice";
        EXPECT_NE(run.output.find("Notice: Speech is not available: speech-dispatcher is missing."),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find(R"("name":"speech")"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(R"("name":"statistics")"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Said: "), std::string::npos) << run.output;
        EXPECT_EQ(fileText(prefs).find("speech"), std::string::npos) << fileText(prefs);
    }
}
