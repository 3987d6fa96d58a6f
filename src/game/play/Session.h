// One running game on any front end: builds the scene from the services and advances it one
// frame at a time. The window, the page and the headless tools all drive it through step(), so
// a replay does exactly what the window does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/InputSink.h"
#include "engine/Keys.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "game/GameScene.h"
#include "game/art/Assets.h"
#include "game/play/SharingOverlay.h"
#include "game/ui/MarksLegend.h"
#include "game/ui/Notices.h"
#include "rules/generator/DailySeed.h"

class Game;
struct Control;

class Session : public InputSink {
public:
    // The services and assets must outlive the session.
    Session(Services& services, const GameAssets& assets);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Builds and starts the scene: the game's creation and scene start.
    void start();
    bool started() const { return started_; }
    // Opens level index `levelI` right after start, whatever the stored progress chose.
    void openLevelAtStart(int levelI);
    // Opens the level a code names right after start (a generator's code or a full-level code,
    // through sharing().openCode and GeneratedPlay::playCode, the one way every code opens a
    // level); a bad code shows the menu and a card saying why.
    bool openCodeAtStart(const std::string& code);
    // The local date the game goes by from now on, whatever the clock says (a replay's fixed
    // day). Before start() it is in place for the first menu; later the menu shows it at once.
    void setToday(CalendarDate date);

    // One frame of `dt` seconds. While an ad covers the screen the game waits. A screen size
    // other than the last step's is a resize or a rotation, and lets go of a stripe being
    // drawn (game/ScreenChange) before the frame runs, whichever front end changed it.
    void step(float dt);
    // Whether the frame just stepped draws anything the frame drawn before it did not (always
    // true while an ad card counts down, and for the first frame). A front end may keep the
    // picture it shows when this is false; the game itself went on stepping all the same.
    bool drawnFrameChanged();
    // The frame every front end runs: steps `dt` seconds and says whether the frame must be
    // drawn (drawnFrameChanged()). The front end draws it, then starts the frame's sounds.
    bool frame(float dt);
    // How long nothing can change on screen and nothing is due, in seconds: 0 while anything
    // moves or waits to happen (routines, glides, a fling, a held pointer, a stripe drawn by
    // keys), until the next whole second under an ad card, infinity once the menu, the board
    // or a help screen has stood still a while. A front end may block in its event wait that
    // long instead of stepping.
    double idleFor() const;
    // The front end slept `seconds` since its last frame (idleFor() allowed it). The game
    // passes them in frames of kStillStep, as a run stepping at 60 Hz would, so the clocks
    // and the play time see them; returns the part shorter than a frame, for the next frame.
    double wake(double seconds);
    // The same for a front end whose input arrives inside its wait (the window's event wait
    // calls the input handlers): before blocking it says when its last frame began on `clock`
    // (seconds); the first input, focus change or quit that arrives then passes the seconds
    // slept before the game sees it. After the wait wakeUp() does it if no input did, and
    // gives the seconds the coming frame is to cover.
    void beginSleep(std::function<double()> clock, double lastFrameAt);
    double wakeUp();
    static constexpr float kStillStep = 1.0f / 60.0f;

    // The primary pointer in screen pixels, origin bottom-left. A release that arrives in the
    // same frame as its press (a quick tap) is held back one frame, so the game sees both.
    // While a notice card shows, a press takes it away, and the game sees nothing of that
    // touch; a key takes it away too, the wheel does nothing.
    void pointerDown(float x, float y) override;
    void pointerMove(float x, float y) override;
    void pointerUp() override;
    void setTouchCount(int fingers) override;
    // A key as the controls table maps it for front end `from`; a held key's repeat acts only
    // for the keys that run on. The window's own outcomes (full screen, quit) reach no card.
    KeyOutcome key(const KeyChord& chord, unsigned from) override;
    void pressKey(GameKey key);
    // Wheel or touchpad steps over the menu, positive down.
    void scroll(float steps) override;
    // Focus loss, iconifying or a hidden page pauses; each change sends one report.
    void setPaused(bool paused) override;
    // The quit report, once.
    void quit();

    Game& game() { return *built_.game; }
    Notices& notices() { return notices_; }
    // The solved card, the code entry, the share and skip buttons and the front end's links.
    SharingOverlay& sharing() { return sharing_; }
    Scene& scene() { return scene_; }
    const GameScene& built() const { return built_; }

private:
    void useToday();
    bool noticeTakesInput() const;
    // A press at (x, y) screen pixels on the card on top of the screen stack, if it takes it.
    bool pressCard(float x, float y);
    void pressButtonOf(const Control& control);
    bool stillState() const;
    void catchUpSleep();
    // One frame of a game that stands still: what a full step does then, without the scene.
    void stillStep();

    Services& services_;
    const GameAssets& assets_;
    Scene scene_;
    GameScene built_;
    Notices notices_;
    SharingOverlay sharing_;
    MarksLegend legend_{services_.prefs, notices_};
    bool started_ = false, paused_ = false, quitSent_ = false;
    bool releaseHeldBack_ = false;
    bool pointerTakenByNotice_ = false;  // the touch that took a card away, until it lifts
    struct Drawn {
        bool taken = false;         // a frame has been fingerprinted
        bool adWasShowing = false;  // an ad card covered that frame
        std::uint64_t fingerprint = 0;
    } drawn_;  // the last frame drawnFrameChanged() looked at
    struct Sleep {
        int stillFrames = 0;            // frames in a row that drew the same in a still state
        std::function<double()> clock;  // set while the front end blocks
        double since = 0, passed = 0;   // its last frame's start; the seconds stepped since
        bool caughtUp = false;
        bool inputSinceLastFrame = false;  // a press, release, key or wheel step
    } sleep_;
    Screen steppedScreen_;  // the screen the game last stepped on
    std::optional<CalendarDate> today_;
};
