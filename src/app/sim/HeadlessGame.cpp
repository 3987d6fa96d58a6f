// The headless frame loop, and where things are on its screen.
#include "app/sim/HeadlessGame.h"

#include "app/replay/ScreenPoints.h"
#include "engine/FilePrefs.h"
#include "game/Game.h"
#include "game/store/ProgressMerge.h"

namespace {

// A path gives a store in that file, with the progress merge rule; no path gives one that lives
// and dies with the game. The log is passed on by reference, so it has to exist already.
std::unique_ptr<Prefs> openPrefs(const std::optional<std::string>& path, Log& log) {
    if (path) return std::make_unique<FilePrefs>(*path, log, ProgressMerge::rule());
    return std::make_unique<MemoryPrefs>();
}

}  // namespace

// Members are built in the order the class declares them, and this depends on it: the log comes
// before the preferences that use it, and the preferences before services_, which dereferences
// them.
HeadlessGame::HeadlessGame(const std::optional<std::string>& prefsPath)
    : prefs(openPrefs(prefsPath, log)),
      services_{time, input, screen, gui, *prefs, log, reporter, ads, audio},
      session_(services_, assets_) {
    makeAssets(assets_, false);
    connectClipboard();
}

HeadlessGame::HeadlessGame(std::unique_ptr<Prefs> store)
    : prefs(std::move(store)),
      services_{time, input, screen, gui, *prefs, log, reporter, ads, audio},
      session_(services_, assets_) {
    makeAssets(assets_, false);
    connectClipboard();
}

HeadlessGame::~HeadlessGame() = default;

// Both callbacks hold `this`, so they are good only while this object lives. Share and paste meet
// in the one clipboard string, so a shared code can be pasted back.
void HeadlessGame::connectClipboard() {
    LevelLinks& links = session_.sharing().links;
    links.share = [this](const std::string& code) {
        clipboard = code;
        return LevelLinks::Outcome::Copied;
    };
    links.paste = [this] { return clipboard; };
}

void HeadlessGame::create() {
    session_.start();
    recordState();
}

// A time given here applies to this frame only; the `dt` member keeps its value.
void HeadlessGame::frame(std::optional<float> frameTime) {
    session_.step(frameTime.value_or(dt));
    recordState();
}

bool HeadlessGame::drawnFrame() {
    const bool changed = session_.frame(dt);
    recordState();
    return changed;
}

double HeadlessGame::sleep(double seconds) {
    const double rest = session_.wake(seconds);
    recordState();
    return rest;
}

// Adds an event only when the state differs from the last one recorded. The first call finds no
// earlier state, so create() records the starting one. A state that comes and goes within one step
// leaves no event.
void HeadlessGame::recordState() {
    int state = static_cast<int>(game().play().state());
    if (lastState_ && *lastState_ == state) return;
    lastState_ = state;
    Event e;
    e.kind = "state";
    e.name = stateName(game().play().state());
    recorder.add(std::move(e));
}

std::optional<Vec3> cellScreenPoint(HeadlessGame& headless, int column, int row) {
    return cellScreenPoint(headless.game(), headless.screen, column, row);
}

std::optional<Vec3> levelDiscScreenPoint(HeadlessGame& headless, int level) {
    return levelDiscScreenPoint(headless.game(), level);
}

std::optional<Vec3> buttonScreenPoint(HeadlessGame& headless, const std::string& name) {
    return buttonScreenPoint(headless.session(), headless.screen, name);
}
