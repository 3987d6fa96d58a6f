// The game on the real backend inside a test: an EGL context, a GlGame with a recording log,
// replay scripts played frame by frame (drawing only when asked), and pixel probes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EglContext.h"
#include "app/common/GlGame.h"
#include "engine/Log.h"
#include "engine/Math.h"

class LinesLog : public Log {
public:
    struct Line {
        std::string level, text;
    };
    void info(const std::string& text) override { lines.push_back({"info", text}); }
    void warning(const std::string& text) override { lines.push_back({"warning", text}); }
    void error(const std::string& text) override { lines.push_back({"error", text}); }
    bool has(const std::string& text) const;
    int count(const std::string& level) const;
    std::vector<Line> lines;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};
std::ostream& operator<<(std::ostream& out, Rgb c);
Rgb rgbOf(Color c);
int difference(Rgb a, Rgb b);  // the largest channel difference
int brightness(Rgb c);         // the smallest channel

// A capture probed in the game's screen pixels (origin bottom-left), as pointers give them.
Rgb pixelAt(const Capture& image, Vec3 screenPoint);
// The same with the origin top-left.
Rgb pixelAtTopLeft(const Capture& image, float x, float y);

class GlTestGame {
public:
    // A game with in-memory preferences (unless options name a file) and no sound.
    GlTestGame(int width, int height, GlGameOptions options = {});
    ~GlTestGame();

    // False (with the reason) when this machine cannot give a surfaceless GL context.
    bool ready() const { return ready_; }
    const std::string& why() const { return why_; }

    GlGame& game() { return *game_; }
    LinesLog log;

    // Starts the scene, on level index `level` when given.
    void start(std::optional<int> level = std::nullopt);
    // Plays a replay script (starting the scene at its first command); fails the test on a bad
    // script. Frames are stepped, not drawn.
    void replay(const std::string& script, std::optional<int> level = std::nullopt);
    void steps(int frames);
    Capture capture(int supersample = 2) { return game_->capture(supersample); }

private:
    EglContext egl_;
    std::unique_ptr<GlGame> game_;
    bool ready_ = false;
    std::string why_;
};

#define SKIP_WITHOUT_GL(t)                           \
    do {                                             \
        if (!(t).ready()) GTEST_SKIP() << (t).why(); \
    } while (0)
