// The frame-by-frame replay player.
#include "app/sim/ReplayPlayer.h"

#include "app/sim/ScreenPoints.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

namespace {

constexpr int kDefaultDragSteps = 12;
// If sixty float steps add up to 0.9999999, a one-second wait ends there instead of taking a
// sixty-first frame.
constexpr double kWaitSlack = 1e-6;  // frame times are floats: 1/60 s is not exact

}  // namespace

ReplayPlayer::ReplayPlayer(std::vector<ReplayCommand> commands, ReplayTarget& target)
    : commands_(std::move(commands)), target_(target) {}

void ReplayPlayer::ensureCreated() {
    if (created_) return;
    target_.create();
    created_ = true;
}

// Returns true when the caller should run a game frame. Queued input goes first, one entry a
// frame, then a pending wait, and only then the next command. Commands that queue nothing, such as
// `dt` or `dump`, are carried out within the same call, so several can pass between two frames.
bool ReplayPlayer::nextFrame() {
    while (true) {
        if (!frames_.empty()) {
            frames_.front()();
            frames_.pop_front();
            return true;
        }
        if (waiting_) {
            if (target_.clock() < waitUntil_ - kWaitSlack) return true;
            waiting_ = false;
        }
        // Reached at the end of the script or after a failure. A script of setup commands alone,
        // or an empty one, gets its game created here.
        if (failed() || next_ >= commands_.size()) {
            ensureCreated();
            return false;
        }
        begin(commands_[next_++]);
    }
}

// Only `prefs`, `screen` and `dt` return before ensureCreated(), so they alone can act on a game
// not yet created. Numbers are indexed without a count check: the parser must supply as many as
// each command uses.
void ReplayPlayer::begin(const ReplayCommand& c) {
    const auto& n = c.numbers;
    auto fail = [&](const std::string& why) { error_ = "line " + std::to_string(c.line) + ": " + c.name + ": " + why; };
    if (c.name == "prefs") {
        target_.prefs().set(c.word, static_cast<int>(n[0]));
        return;
    }
    if (c.name == "screen") {
        target_.setScreen(static_cast<int>(n[0]), static_cast<int>(n[1]));
        return;
    }
    if (c.name == "dt") {
        target_.setFrameTime(static_cast<float>(n[0]));
        return;
    }
    ensureCreated();
    Input& input = target_.input();
    // Nothing is pressed here: each call queues one frame's input, which nextFrame() runs later.
    // `p` and `press` are copied because this function has returned by then; `input` is held by
    // reference and must outlive the queue.
    auto at = [this, &input](Vec3 p, bool press) {
        frames_.push_back([&input, p, press] {
            if (press)
                input.pointerDown(p.x, p.y);
            else
                input.pointerMove(p.x, p.y);
        });
    };
    auto release = [this, &input] { frames_.push_back([&input] { input.pointerUp(); }); };
    auto number = [&](std::size_t i) { return static_cast<float>(n[i]); };
    auto whole = [&](std::size_t i) { return static_cast<int>(n[i]); };

    if (c.name == "frames") {
        for (int i = 0; i < whole(0); ++i) frames_.push_back([] {});
    } else if (c.name == "wait") {
        waiting_ = true;
        waitUntil_ = target_.clock() + n[0];
    } else if (c.name == "press" || c.name == "move") {
        at({number(0), number(1), 0}, c.name == "press");
    } else if (c.name == "release") {
        release();
    } else if (c.name == "tap") {
        at({number(0), number(1), 0}, true);
        release();
    } else if (c.name == "press-cell" || c.name == "move-cell") {
        auto p = cellScreenPoint(target_.game(), target_.screen(), whole(0), whole(1));
        if (!p) return fail("no level is on the board");
        at(*p, c.name == "press-cell");
    } else if (c.name == "drag-cells") {
        auto a = cellScreenPoint(target_.game(), target_.screen(), whole(0), whole(1));
        auto b = cellScreenPoint(target_.game(), target_.screen(), whole(2), whole(3));
        if (!a || !b) return fail("no level is on the board");
        const int steps = n.size() == 5 ? whole(4) : kDefaultDragSteps;
        at(*a, true);
        // With 12 steps, move i lies i/12 of the way, so the last one lands on the end cell and
        // the drag takes 14 frames: press, twelve moves, release. The cast prevents an integer
        // division, which would give 0 until the last step.
        for (int i = 1; i <= steps; ++i) at(*a + (*b - *a) * (static_cast<float>(i) / steps), false);
        release();
    } else if (c.name == "tap-level") {
        auto p = levelDiscScreenPoint(target_.game(), whole(0));
        if (!p) return fail("the menu is not open");
        at(*p, true);
        release();
    } else if (c.name == "tap-button") {
        auto p = buttonScreenPoint(target_.game(), target_.screen(), c.word);
        if (!p) return fail("no button named " + c.word);
        at(*p, true);
        release();
    } else if (c.name == "pause" || c.name == "resume") {
        target_.scene().pause(c.name == "pause");
    } else if (c.name == "quit") {
        target_.scene().quit();
    } else if (c.name == "dump") {
        target_.dump();
    }
}
