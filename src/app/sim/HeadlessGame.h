// The whole game on the headless backend: a virtual clock, scripted pointer events, recording
// services, and the frame loop of every backend.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "game/GameScene.h"
#include "game/art/Assets.h"
#include "game/play/Session.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Recorder.h"

class Game;

class HeadlessGame {
public:
    // With a path the preferences live in that file, otherwise in memory.
    explicit HeadlessGame(const std::optional<std::string>& prefsPath = std::nullopt);
    // On a store of the caller's own.
    explicit HeadlessGame(std::unique_ptr<Prefs> store);
    ~HeadlessGame();

    // Builds the scene and starts it: creation and scene start, frame 0.
    void create();
    // One frame of `dt` seconds (the current frame time when not given).
    void frame(std::optional<float> dt = std::nullopt);
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The window's frame: one step, and whether it would be drawn (Session::frame).
    bool drawnFrame();
    // Sleeps `seconds` as a front end does while the game stands still (Session::wake): the
    // game sees them as frames of 1/60 s.
    // Returns the part shorter than a frame.
    double sleep(double seconds);

    Game& game() { return session_.game(); }
    Scene& scene() { return session_.scene(); }
    const GameScene& built() const { return session_.built(); }
    // The frame step, the pointer, keys, pause and quit, as every front end drives them.
    Session& session() { return session_; }

    Time time;
    Input input;
    Screen screen;
    Gui gui;
    Recorder recorder{time};
    RecordingLog log{recorder};
    RecordingReporter reporter{recorder};
    RecordingAds ads{recorder};
    RecordingAudio audio{recorder};
    std::unique_ptr<Prefs> prefs;
    float dt = 1.0f / 60.0f;
    // The clipboard a share copies into and the code entry pastes from, in memory.
    std::string clipboard;

private:
    void recordState();
    void connectClipboard();

    GameAssets assets_;
    Services services_;
    Session session_;
    std::optional<int> lastState_;
};

// The same on the headless game.
std::optional<Vec3> cellScreenPoint(HeadlessGame& game, int column, int row);
std::optional<Vec3> levelDiscScreenPoint(HeadlessGame& game, int level);
std::optional<Vec3> buttonScreenPoint(HeadlessGame& game, const std::string& name);
