// The game program's frame loop around a window: starts the game, feeds it real or fixed
// frame times, plays a replay script frame by frame, writes the screenshot at the end. One
// call of frame() is one iteration of the main loop (a while loop natively, the browser's
// animation frame on the web).
#pragma once

#include <memory>

#include "app/common/GlGame.h"
#include "app/game/DesktopSpeech.h"
#include "app/game/FrameLoopState.h"
#include "app/game/Options.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/FrameEndAudio.h"
#include "platform/glfw/AppWindow.h"
#include "platform/local/DesktopLog.h"

class GameApp {
public:
    using Clock = FramePacing::Clock;

    GameApp(GameOptions options, std::unique_ptr<AppWindow> window, Clock::time_point processStart);
    ~GameApp();

    // Opens the window and starts the game; false (exit code set) when it cannot.
    bool start();
    // One iteration of the main loop; false when the program should end.
    bool frame();
    int exitCode() const { return exitCode_; }
    // Frames stepped, and of them the ones drawn (the rest showed nothing new).
    long framesStepped() const { return frames_.stepped; }
    long framesDrawn() const { return frames_.drawn; }

    GlGame& game() { return *game_; }
    // Starts the scene and opens the level asked for (the replay does this at its first command).
    void startGame();
    void setFixedFrameTime(float dt) { pacing_.fixedFrameTime = dt; }
    void resizeScreen(int width, int height);

private:
    bool finish();
    // Blocks in the window's event wait for at most `seconds` while the game stands still.
    void sleep(double seconds);
    void logFirstFrame();

    GameOptions options_;
    DesktopLog log_;
    std::unique_ptr<AppWindow> window_;
    std::unique_ptr<FrameEndAudio> audio_;  // sounds start after the frame asking for them
    std::unique_ptr<GlGame> game_;
    std::unique_ptr<ReplayTarget> replayTarget_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<DesktopSpeech> speech_;
    FramePacing pacing_;
    FrameTally frames_;
    int exitCode_ = 0;
};
