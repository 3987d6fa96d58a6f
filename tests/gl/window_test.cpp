// The stripemix program itself in a real window, inside a virtual X server the test starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlTestGame.h"
#include "app/replay/ScreenPoints.h"
#include "game/Game.h"
#include "app/sim/HeadlessGame.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game under xvfb-run with the options given; its log is captured.
GameRun runGame(const std::string& options) {
    fs::path log = fs::path(STRIPEMIX_GL_TEST_OUT) / "window-run.log";
    // The program's leak check cannot see into Mesa's unloaded driver (the tests pin it
    // in-process instead); it is off for the child alone.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " +
                          std::string(STRIPEMIX_GAME) + " " + options + " >" + log.string() + " 2>&1";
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
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(data);
    return png;
}

}  // namespace

TEST(Window, AReplaySolvesLevelOneInTheWindowAndTheScreenshotShowsTheStripe) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps installs it)";
    fs::path shot = fs::path(STRIPEMIX_GL_TEST_OUT) / "window-level1.png";
    fs::remove(shot);
    GameRun run = runGame("--window 540x960 --replay " + std::string(STRIPEMIX_GL_TEST_DATA) + "/level1.replay --screenshot " +
                      shot.string());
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
    headless.game().loadLevel(0, false);
    const Rgb yellow = rgbOf(headless.game().currentLevel->levelData(1, 0).color());
    Capture image{png.width, png.height, png.rgba};
    Vec3 a = *cellScreenPoint(headless, 0, 1), b = *cellScreenPoint(headless, 3, 1);
    for (float share : {0.25f, 0.5f, 0.75f}) {
        Rgb got = pixelAt(image, a + (b - a) * share);
        EXPECT_LE(difference(got, yellow), 24) << "at " << share << " of the way: " << got << " not " << yellow;
    }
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
