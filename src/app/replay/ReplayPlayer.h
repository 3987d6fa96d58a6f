// Plays a replay script one frame at a time, so that the headless tools and the real window
// drive the same commands through their own frame loops.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/replay/ReplayScript.h"

class Game;
class Prefs;
class Session;
struct Screen;

// What a replay drives: the headless game or the game in a window.
class ReplayTarget {
public:
    virtual ~ReplayTarget() = default;
    // Builds and starts the scene (creation and scene start).
    virtual void create() = 0;
    virtual Game& game() = 0;
    // The frame step every front end shares: the pointer, pause and quit go through it.
    virtual Session& session() = 0;
    virtual const Screen& screen() = 0;
    virtual void setScreen(int width, int height) = 0;
    virtual Prefs& prefs() = 0;
    virtual double clock() = 0;  // the game clock
    virtual void setFrameTime(float dt) = 0;
    virtual void dump() {}
    // `dump layout`: every element the last frame drew, as one JSON line.
    virtual void dumpLayout() {}
    // Ends the game and starts a new one on the same preferences store; false where it cannot.
    virtual bool relaunch() { return false; }
};

class ReplayPlayer {
public:
    ReplayPlayer(std::vector<ReplayCommand> commands, ReplayTarget& target);

    // Carries out commands up to the next frame and sets that frame's input. True: the
    // caller runs one frame now. False: the script is over, or a command could not be carried
    // out (failed()); the scene has been created either way.
    bool nextFrame();

    bool failed() const { return !error_.empty(); }
    // "line N: command: why"
    const std::string& error() const { return error_; }

private:
    void ensureCreated();
    // Starts a command: runs what needs no frame and queues the input of each frame it takes.
    void begin(const ReplayCommand& c);

    std::vector<ReplayCommand> commands_;
    ReplayTarget& target_;
    std::size_t next_ = 0;
    bool created_ = false;
    std::deque<std::function<void()>> frames_;  // each sets one frame's input
    long idleFrames_ = 0;                       // frames that change no input
    double frameTime_ = kReplayFrameTime;       // as the last dt command set it
    bool waiting_ = false;
    double waitUntil_ = 0;
    long waitFramesLeft_ = 0;
    std::string error_;
};
