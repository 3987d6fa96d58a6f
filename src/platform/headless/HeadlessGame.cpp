// The headless frame loop.
#include "platform/headless/HeadlessGame.h"

#include "game/Game.h"
#include "platform/FilePrefs.h"

// Steps the game scene without a window and records its state changes; the lookups here copy out
// events by kind or search for an exact log text. Call create before frame: it fills built_, which
// recordState reads after every frame.
std::vector<Event> Recorder::ofKind(const std::string& kind) const {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

bool Recorder::hasLog(const std::string& text) const {
    for (const Event& e : events)
        if (e.kind == "log" && e.text == text) return true;
    return false;
}

namespace {

std::unique_ptr<Prefs> openPrefs(const std::optional<std::string>& path, Log& log) {
    if (path) return std::make_unique<FilePrefs>(*path, log);
    return std::make_unique<MemoryPrefs>();
}

}  // namespace

// openPrefs uses log and services_ dereferences prefs, so the members must be initialized in the
// order log, prefs, services_, scene_.
HeadlessGame::HeadlessGame(std::optional<std::string> prefsPath)
    : prefs(openPrefs(prefsPath, log)),
      services_{time, input, screen, gui, *prefs, log, reporter, ads, audio},
      scene_(services_) {
    makeAssets(assets_, false);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::create() {
    built_ = buildGameScene(scene_, assets_);
    scene_.start();
    recordState();
}

void HeadlessGame::frame(std::optional<float> frameTime) {
    // The clock moves first so the scene runs at the new time; without a given frameTime the step
    // is dt.
    time.advance(frameTime.value_or(dt));
    scene_.frame();
    input.endFrame();
    recordState();
}

void HeadlessGame::recordState() {
    int state = static_cast<int>(built_.game->gameState);
    // The first call finds lastState_ empty and always records. Later only a difference between
    // frame ends counts: a state entered and left within one frame leaves no event.
    if (lastState_ && *lastState_ == state) return;
    lastState_ = state;
    Event e;
    e.kind = "state";
    e.name = stateName(built_.game->gameState);
    recorder.add(std::move(e));
}
