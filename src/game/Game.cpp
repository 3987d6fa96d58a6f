// The game's creation, scene start and frame: the parts run in the order the frame asks.
#include "game/Game.h"

#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/play/Sounds.h"
#include "game/store/StoredKeys.h"

void Game::awake() {
    Services& s = services();
    s.time.targetFrameRate = 60;
    // Sounds is looked up on the game's own object, where buildGameScene() puts it before adding
    // Game.
    sounds = object().getComponent<Sounds>();
    reporter = &s.reporter;
    // progress() dereferences this optional, so it must be filled before countStart() is called
    // below.
    progress_.emplace(s.prefs);
    Language::applySetting(s.prefs.get(StoredKeys::kLanguage));
    // English, the language of every run before there were others, goes unsaid.
    if (Language::current() != "en") s.log.info("Language: " + Language::current());
    motion.prefs = &s.prefs;
    reporter->screen("Home");
    reporter->event("game", "started", "count", progress().countStart());
}

// The meshes of the menu, its entries and the board are created before the first level is chosen.
void Game::start() {
    levelMenu.createMesh(scene());
    entries.createMesh(scene());
    view.createMeshes(scene());
    flow.chooseFirstLevel();
}

// Keys run before the state machine, so it sees their effect in the same frame. Play time comes
// last and goes by the state the machine has left.
void Game::update() {
    keys.run();
    flow.runStateMachine();
    countPlayTime(services().time.deltaTime);
}

// Time in the menu, on help screens and in the fail or completion animations is not counted.
void Game::countPlayTime(float dt) {
    const States state = flow.gameState;
    if (state == States::LEVEL_STARTING || state == States::WAITING_INPUT ||
        state == States::DRAGGING)
        flow.levelPlayTime += dt;
}

void Game::lateUpdate() { flow.frameEnded(); }

void Game::onGui() {
    hud.guiPass();
    band.apply();
}

void Game::onQuit() {
    reporter->event("game", "exit", "quit", static_cast<long>(services().time.fixedTime));
}

void Game::onPause(bool) {
    reporter->event("game", "exit", "paused", static_cast<long>(services().time.fixedTime));
}
