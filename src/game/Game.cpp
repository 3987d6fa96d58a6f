// Creation, scene start with the first-level choice, the per-frame state machine, and the
// quit and pause reports.
#include "game/Colours.h"
#include "game/Game.h"

#include <cmath>
#include <limits>

#include "game/Easing.h"
#include "engine/Services.h"
#include "game/Mesh.h"
#include "game/Sounds.h"
#include "rules/Levels.h"

namespace {

constexpr float kGlideShare = 0.15f;  // of the remaining way, per 60th of a second
constexpr float kArrivalDistance = 0.01f;
// A press while the arriving board is this close to rest, on screen, waits for it to stop.
constexpr float kPressNearRestPixels = 4;
constexpr float kShakeAmplitude = 0.8f;
constexpr float kShakeWaves = 3;
constexpr float kHopHeight = 0.2f;

std::string completionKey(int levelI) { return "level_completed_" + std::to_string(levelI); }

}  // namespace

const char* stateName(States state) {
    switch (state) {
        case States::MENU: return "MENU";
        case States::LEVEL_STARTING: return "LEVEL_STARTING";
        case States::LEVEL_COMPLETED: return "LEVEL_COMPLETED";
        case States::WAITING_INPUT: return "WAITING_INPUT";
        case States::DRAGGING: return "DRAGGING";
        case States::LEVEL_PREVIOUS: return "LEVEL_PREVIOUS";
        case States::LEVEL_COMPLETED_CONTINUE: return "LEVEL_COMPLETED_CONTINUE";
        case States::FAIL_ANIMATION: return "FAIL_ANIMATION";
        case States::LOAD_MENU: return "LOAD_MENU";
        case States::SHOW_HELP: return "SHOW_HELP";
    }
    return "?";
}

void Game::awake() {
    Services& s = services();
    s.time.targetFrameRate = 60;
    sounds = object().getComponent<Sounds>();
    reporter = &s.reporter;
    reporter->screen("Home");
    // The count stops at the largest int instead of wrapping round to a negative one.
    const int stored = s.prefs.get("start-count");
    const int starts = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    s.prefs.set("start-count", starts);
    reporter->event("game", "started", "count", starts);
}

void Game::start() {
    menu = scene().find("Menu");
    SceneObject& menuMeshObject = scene().createObject("menu_mesh");
    menu_mesh = &menuMeshObject.addComponent<Mesh>();
    menuMeshObject.setParent(menu);

    gameState = States::LOAD_MENU;

    mesh = &scene().createObject("mesh").addComponent<Mesh>();
    mesh->game = this;
    mesh_animated = &scene().createObject("mesh_animated").addComponent<Mesh>();
    mesh_animated->game = this;
    menu_mesh->game = this;

    const Prefs& prefs = services().prefs;
    const int n = static_cast<int>(Levels::levelSet1().size());
    if (!prefs.has(completionKey(0))) {
        enableMenu();
        return;
    }
    for (int i = 1; i - 1 < n; ++i) {
        if (i < n && !prefs.has(completionKey(i))) {
            loadLevel(i, false);
            return;
        }
        if (i == n) {
            reporter->event("game", "all_completed", "level", currentLevelI);
            enableMenu();
        }
    }
}

void Game::update() {
    runStateMachine();
    if (gameState == States::LEVEL_STARTING || gameState == States::WAITING_INPUT ||
        gameState == States::DRAGGING)
        levelPlayTime += services().time.deltaTime;
}

void Game::lateUpdate() { GUIclick = false; }

void Game::onGui() { guiPass(); }

void Game::onQuit() {
    reporter->event("game", "exit", "quit", static_cast<long>(services().time.fixedTime));
}

void Game::onPause(bool) {
    reporter->event("game", "exit", "paused", static_cast<long>(services().time.fixedTime));
}

void Game::runStateMachine() {
    Services& s = services();
    const Input& input = s.input;
    const float dt = s.time.deltaTime;
    const int n = static_cast<int>(Levels::levelSet1().size());
    const float glideShare = Easing::shareFor(kGlideShare, dt);
    // Moves the camera a share of the way to x = targetX; true on arrival.
    auto glideTo = [&](float targetX) {
        Camera* camera = cam();
        Vec3 p = camera->position();
        Vec3 target{targetX, p.y, p.z};
        camera->setPosition(p + (target - p) * glideShare);
        return std::fabs(camera->position().x - targetX) < kArrivalDistance;
    };

    if (gameState != States::LEVEL_STARTING) pressNearRest = false;

    switch (gameState) {
        case States::MENU:
            if (GUIclick) break;
            setCameraSize(false, 6.5f);
            handleMenu();
            break;
        case States::LEVEL_STARTING: {
            const Vec3 target = boardCameraPosition();
            Camera* camera = cam();
            Vec3 p = camera->position();
            camera->setPosition(p + (target - p) * glideShare);
            camera->backgroundColor =
                Color::lerp(camera->backgroundColor, toColor(currentLevel->backgroundColor), glideShare);
            // The board looks still a few frames before it arrives: a press then is kept, and
            // if the pointer is still down on arrival the drag starts from where it is now.
            if (input.pressedThisFrame()) {
                const Vec3 gap = target - camera->position();
                const float pixelsPerUnit =
                    static_cast<float>(s.screen.height) / (2 * camera->orthographicSize);
                pressNearRest = std::hypot(gap.x, gap.y) * pixelsPerUnit <= kPressNearRestPixels;
            }
            if (!input.isDown()) pressNearRest = false;
            if (std::fabs(camera->position().x - target.x) < kArrivalDistance) {
                camera->setPosition(target);
                gameState = clickToContinueFromHelp ? States::SHOW_HELP : States::WAITING_INPUT;
                if (gameState == States::WAITING_INPUT && pressNearRest)
                    startDrag(input.position());
                pressNearRest = false;
            }
            break;
        }
        case States::LEVEL_COMPLETED:
            levelCompletedWaitDelta += dt;
            mesh->object().setPosition(
                {0, Easing::sinwave(levelCompletedWaitDelta / levelCompletedWait, kHopHeight), 0});
            if (levelCompletedWaitDelta > levelCompletedWait) {
                mesh->object().setPosition({0, 0, 0});
                if (glideTo(parkingOffset() + cameraLastPosition.x)) {
                    s.log.info(std::to_string(currentLevelI));
                    if (currentLevelI + 1 < n)
                        loadNextLevel(false);
                    else
                        enableMenu();
                }
            }
            break;
        case States::WAITING_INPUT:
            setCameraSize(false, -1);
            if (input.pressedThisFrame()) startDrag(input.position());
            break;
        case States::DRAGGING:
            if (input.releasedThisFrame()) {
                gameState = States::WAITING_INPUT;
                finishDrag();
            } else {
                drag(input.position());
            }
            break;
        case States::LEVEL_PREVIOUS:
            if (glideTo(-parkingOffset() + cameraLastPosition.x)) {
                if (currentLevelI - 1 < 0) {
                    loadLevel(currentLevelI, false);
                } else {
                    currentLevelI -= 1;
                    loadLevel(currentLevelI, true);
                }
            }
            break;
        case States::LOAD_MENU:
        case States::LEVEL_COMPLETED_CONTINUE:
            break;
        case States::FAIL_ANIMATION: {
            failAnimationDelta += dt;
            float x = Easing::shake(failAnimationDelta / failAnimationLength, kShakeAmplitude, kShakeWaves);
            mesh_animated->object().setPosition({x, 0, 0});
            mesh->object().setPosition({x, 0, 0});
            if (failAnimationDelta > failAnimationLength) {
                failAnimationDelta = 0;
                mesh_animated->object().setPosition({0, 0, 0});
                mesh->object().setPosition({0, 0, 0});
                gameState = States::WAITING_INPUT;
            }
            break;
        }
        case States::SHOW_HELP:
            if (input.pressedThisFrame() || input.touchCount() > 0) {
                mesh->meshrenderer->enabled = true;
                mesh_animated->meshrenderer->enabled = true;
                gameState = States::WAITING_INPUT;
            }
            break;
    }
}
