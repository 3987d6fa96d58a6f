// The frame-by-frame replay player.
#include "app/replay/ReplayPlayer.h"

#include <cmath>

#include "app/replay/ScreenPoints.h"
#include "engine/Prefs.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/play/Session.h"
#include "game/store/StoredKeys.h"

namespace {

// Turns replay commands into single frames of input for a ReplayTarget. nextFrame first uses up
// what the last command left, and starts the next command only when nothing is left; begin carries
// out instant commands on the spot and queues one closure for each frame of input. prefs, screen,
// dt and today run without creating the scene, so a script can put them first, while any other
// command creates it. The caller must run one frame after each true result, since waits are
// measured on the target's clock.
constexpr double kWaitSlack = 1e-6;  // frame times are floats: 1/60 s is not exact
// A wait ends on the clock; these extra frames past its length in frames only come into play
// where a float clock no longer moves by a frame time.
constexpr long kWaitSpareFrames = 2;

}  // namespace

ReplayPlayer::ReplayPlayer(std::vector<ReplayCommand> commands, ReplayTarget& target)
    : commands_(std::move(commands)), target_(target) {}

// The flag makes create() run once, however often this is called. The end of the script calls it
// too, so a script of setup commands alone, or an empty one, still gets a scene.
void ReplayPlayer::ensureCreated() {
    if (created_) return;
    target_.create();
    created_ = true;
}

bool ReplayPlayer::nextFrame() {
    // Loops past commands that take no frame: a dt followed by a tap sets the frame time and the
    // press in one call.
    while (true) {
        // One closure per call keeps the steps of a command in separate frames: a tap presses in
        // one frame and releases in the next.
        if (!frames_.empty()) {
            frames_.front()();
            frames_.pop_front();
            return true;
        }
        if (idleFrames_ > 0) {
            --idleFrames_;
            return true;
        }
        if (waiting_) {
            // The slack stops a clock that falls a rounding error short of the end from costing
            // one more frame. The frame count is the second way out, for a clock that has stopped
            // moving.
            if (target_.clock() < waitUntil_ - kWaitSlack && waitFramesLeft_ > 0) {
                --waitFramesLeft_;
                return true;
            }
            waiting_ = false;
        }
        // The error is never cleared, so once a command fails every later call ends here too and
        // the remaining commands are not started.
        if (failed() || next_ >= commands_.size()) {
            ensureCreated();
            return false;
        }
        begin(commands_[next_++]);
    }
}

// Numbers are indexed and cast without a check, so a command must have the counts and ranges that
// parseReplayScript enforces.
void ReplayPlayer::begin(const ReplayCommand& c) {
    const auto& n = c.numbers;
    auto fail = [&](const std::string& why) {
        error_ = "line " + std::to_string(c.line) + ": " + c.name + ": " + why;
    };
    // This and the next three commands return before ensureCreated, so a preference set at the top
    // of a script is in the store before the scene is built.
    if (c.name == "prefs") {
        target_.prefs().set(c.word, static_cast<int>(n[0]));
        return;
    }
    if (c.name == "screen") {
        target_.setScreen(static_cast<int>(n[0]), static_cast<int>(n[1]));
        return;
    }
    if (c.name == "dt") {
        // Kept here as well as in the target, because a later wait works out its frame limit from
        // it.
        frameTime_ = static_cast<float>(n[0]);
        target_.setFrameTime(frameTime_);
        return;
    }
    if (c.name == "today") {
        // The puzzle of the day for a fixed date, whatever the clock says; given before the
        // game starts, the first menu already goes by it.
        target_.session().setToday(
            {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2])});
        return;
    }
    // The closures below hold the session by reference. That holds across a relaunch because begin
    // runs only when the queue is empty, so no closure from the old run is left.
    ensureCreated();
    Session& session = target_.session();
    auto at = [this, &session](Vec3 p, bool press) {
        frames_.push_back([&session, p, press] {
            if (press)
                session.pointerDown(p.x, p.y);
            else
                session.pointerMove(p.x, p.y);
        });
    };
    auto release = [this, &session] { frames_.push_back([&session] { session.pointerUp(); }); };
    auto number = [&](std::size_t i) { return static_cast<float>(n[i]); };
    auto whole = [&](std::size_t i) { return static_cast<int>(n[i]); };

    if (c.name == "frames") {
        idleFrames_ = static_cast<long>(n[0]);
    } else if (c.name == "wait") {
        waiting_ = true;
        waitUntil_ = target_.clock() + n[0];
        // With frames of 1/60 s, wait 0.05 gives 3 frames plus 2 spare, so at most 5 even if the
        // clock stands still.
        waitFramesLeft_ = static_cast<long>(std::ceil(n[0] / frameTime_)) + kWaitSpareFrames;
    } else if (c.name == "press" || c.name == "move") {
        at({number(0), number(1), 0}, c.name == "press");
    } else if (c.name == "release") {
        release();
    } else if (c.name == "tap") {
        at({number(0), number(1), 0}, true);
        release();
    } else if (c.name == "press-cell" || c.name == "move-cell") {
        // The point is worked out now, before the command's own frames run, and a missing board
        // ends the replay with an error.
        auto p = cellScreenPoint(target_.game(), target_.screen(), whole(0), whole(1));
        if (!p) return fail("no level is on the board");
        at(*p, c.name == "press-cell");
    } else if (c.name == "tap-cell") {
        auto p = cellScreenPoint(target_.game(), target_.screen(), whole(0), whole(1));
        if (!p) return fail("no level is on the board");
        at(*p, true);
        release();
    } else if (c.name == "relaunch") {
        // A new run on the same store: what the game kept is all it finds.
        if (!target_.relaunch()) return fail("this run cannot start the game again");
    } else if (c.name == "drag-cells") {
        auto a = cellScreenPoint(target_.game(), target_.screen(), whole(0), whole(1));
        auto b = cellScreenPoint(target_.game(), target_.screen(), whole(2), whole(3));
        if (!a || !b) return fail("no level is on the board");
        // The press is on the first cell, so moves count from 1 and the last lands on the second
        // cell. The default 12 steps make 14 frames with press and release.
        const int steps = n.size() == 5 ? whole(4) : kReplayDragSteps;
        at(*a, true);
        for (int i = 1; i <= steps; ++i)
            at(*a + (*b - *a) * (static_cast<float>(i) / steps), false);
        release();
    } else if (c.name == "tap-level") {
        auto p = levelDiscScreenPoint(target_.game(), whole(0));
        if (!p) return fail("the menu is not open");
        at(*p, true);
        release();
    } else if (c.name == "tap-button") {
        auto p = buttonScreenPoint(session, target_.screen(), c.word);
        if (!p) return fail("no button named " + c.word);
        at(*p, true);
        release();
    } else if (c.name == "key") {
        const std::optional<KeyChord> chord = replayKey(c.word);
        frames_.push_back([&session, chord] {
            if (chord) session.key(*chord, kReplayKeys);
        });
    } else if (c.name == "type") {
        const std::string text = c.word;
        frames_.push_back([&session, text] { session.sharing().typeText(text); });
    } else if (c.name == "language") {
        // As a progress code pasted on the page does: stored, and shown at once over whatever
        // is open, the menu under it too.
        const std::vector<Language::Choice>& choices = Language::choices();
        // Settings are the index in choices() plus one, so the third choice is stored as 3. A code
        // that matches nothing would leave the first choice.
        int setting = 1;
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].code == c.word) setting = static_cast<int>(i) + 1;
        frames_.push_back([this, &session, setting] {
            target_.prefs().set(StoredKeys::kLanguage, setting);
            Language::applySetting(setting);
            Game& game = session.game();
            if (game.levelMenu.menu && game.levelMenu.menu->activeSelf()) game.entries.refresh();
        });
    } else if (c.name == "scroll") {
        const float steps = number(0);
        frames_.push_back([&session, steps] { session.scroll(steps); });
    } else if (c.name == "pause" || c.name == "resume") {
        // Acts at once and takes no frame; its effect is there for the next command's first frame.
        session.setPaused(c.name == "pause");
    } else if (c.name == "quit") {
        session.quit();
    } else if (c.name == "dump" && c.word == "layout") {
        // The frames of the commands before it have already been run, so the dump shows their
        // result.
        target_.dumpLayout();
    } else if (c.name == "dump") {
        target_.dump();
    }
}
