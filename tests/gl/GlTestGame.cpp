// The test game's EGL set-up, replay target and pixel probes.
#include "GlTestGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayScript.h"

namespace {

// Runs a real game on a surfaceless GL context and advances it by stepping its session, so frames
// pass without drawing. A replay script is parsed into commands, and the player applies them
// through an adapter that forwards to the same game, each frame's commands coming before that
// frame's step. Construction can stop early and leave no game, so readiness has to be checked
// before anything else is used. The probes turn captured pixels into 0 to 255 channels for
// comparison.
constexpr float kStep = 1.0f / 60.0f;

// Holds references to the test game and to the frame time of the running replay() call, so it must
// not outlive either.
class TestReplayTarget : public ReplayTarget {
public:
    TestReplayTarget(GlTestGame& t, std::optional<int> level, float& dt)
        : t_(t), level_(level), dt_(dt) {}
    void create() override { t_.start(level_); }
    Game& game() override { return t_.game().game(); }
    Session& session() override { return t_.game().session(); }
    const Screen& screen() override { return t_.game().screen(); }
    void setScreen(int width, int height) override { t_.game().setScreenSize(width, height); }
    Prefs& prefs() override { return t_.game().prefs(); }
    double clock() override { return t_.game().time().time; }
    // Writes the variable that replay() passes to step(), so a change takes effect from the next
    // step.
    void setFrameTime(float dt) override { dt_ = dt; }

private:
    GlTestGame& t_;
    std::optional<int> level_;
    float& dt_;
};

}  // namespace

bool LinesLog::has(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; });
}

int LinesLog::count(const std::string& level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
}

std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb rgbOf(Color c) {
    auto channel = [](float v) {
        // Clamping first keeps out-of-range floats within 0 to 255; 0.5 gives 127.5, which lround
        // takes to 128.
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

int difference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int brightness(Rgb c) { return std::min({c.r, c.g, c.b}); }

Rgb pixelAtTopLeft(const Capture& image, float x, float y) {
    int px = std::clamp(static_cast<int>(std::floor(x)), 0, image.width - 1);
    int py = std::clamp(static_cast<int>(std::floor(y)), 0, image.height - 1);
    const std::uint8_t* p =
        &image.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(px)) *
                    4];
    return {p[0], p[1], p[2]};
}

Rgb pixelAt(const Capture& image, Vec3 p) {
    // Flips y, since captures are stored top row first: in a 960-high image y = 0 becomes 960,
    // which pixelAtTopLeft clamps to the bottom row, 959.
    return pixelAtTopLeft(image, p.x, static_cast<float>(image.height) - p.y);
}

GlTestGame::GlTestGame(int width, int height, GlGameOptions options) {
    // On failure game_ stays null and why_ holds the reason; ready_ is still false.
    if (!egl_.open(why_)) return;
    if (!options.prefsPath) options.memoryPrefs = true;
    if (!options.audio) options.sound = GlGameOptions::Sound::Silent;
    options.log = &log;
    game_ = std::make_unique<GlGame>(options);
    ready_ = game_->init(width, height);
    if (!ready_) why_ = "the GL resources could not be made";
}

// The game goes first, while the context in egl_ and the log it points to still exist.
GlTestGame::~GlTestGame() { game_.reset(); }

void GlTestGame::start(std::optional<int> level) {
    game_->session().start();
    if (level) game_->session().openLevelAtStart(*level);
}

void GlTestGame::steps(int frames) {
    for (int i = 0; i < frames; ++i) game_->session().step(kStep);
}

void GlTestGame::replay(const std::string& script, std::optional<int> level) {
    ReplayParse parsed = parseReplayScript(script);
    // A fatal assertion only returns from this function; the calling test carries on.
    ASSERT_EQ(parsed.error, "");
    float dt = kStep;
    TestReplayTarget target(*this, level, dt);
    ReplayPlayer player(parsed.commands, target);
    while (player.nextFrame()) game_->session().step(dt);
    ASSERT_FALSE(player.failed()) << player.error();
}
