// The game's creation, scene start and frame: the parts run in the order the frame asks.
#include "game/Game.h"

#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/play/Sounds.h"
#include "game/store/StoredKeys.h"

void Game::awake() {
    Services& s = services();
    s.time.targetFrameRate = 60;
    sounds = object().getComponent<Sounds>();
    Language::applySetting(s.prefs.get(StoredKeys::kLanguage));
    // English, the language of every run before there were others, goes unsaid.
    if (Language::current() != "en") s.log.info("Language: " + Language::current());
    motion.prefs = &s.prefs;
    s.reporter.screen("Home");
    s.reporter.event("game", "started", "count", progress().countStart());
}

Progress Game::progress() const { return Progress(services().prefs); }

// The meshes of the menu, its entries and the board are created before the first level is chosen.
void Game::start() {
    levelMenu.createMesh(scene());
    entries.createMesh(scene());
    view.createMeshes(scene());
    flow.chooseFirstLevel();
}

void Game::countPlayTime(float dt) {
    const double before = flow.levelPlayTime;
    flow.countPlayTime(dt);
    playTime.add(flow.levelPlayTime - before);
    playTime.store(services().prefs, false);
}

void Game::update() {
    keys.run();
    maker.update();
    myLevels.update();
    screens.step(services().time.deltaTime);
    // A screen over the menu shows instead of it; the menu waits below.
    if (levelMenu.menu && flow.gameState == States::MENU)
        levelMenu.menu->setActive(!screens.covering());
    if (!screens.covering()) flow.runStateMachine();
    countPlayTime(services().time.deltaTime);
}

void Game::lateUpdate() { flow.frameEnded(); }

void Game::onGui() {
    help.follow();
    if (screens.guiPass(services(), hud.guiScale(), hud.guiskin)) return;
    hud.guiPass();
    // The help card lies over the play screen's buttons, under every other card.
    screens.cardPass(services(), hud.guiScale(), hud.guiskin, HelpScreen::kLayer,
                     HelpScreen::kLayer);
    menuRow.guiPass();
    band.apply();
}

void Game::onQuit() {
    playTime.store(services().prefs, true);
    services().reporter.event("game", "exit", "quit", static_cast<long>(services().time.fixedTime));
}

void Game::onPause(bool) {
    playTime.store(services().prefs, true);
    services().reporter.event("game", "exit", "paused",
                              static_cast<long>(services().time.fixedTime));
}
