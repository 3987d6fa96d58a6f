// The frame step shared by every front end.
#include "game/play/Session.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/DrawnState.h"
#include "game/Game.h"
#include "game/play/ScreenChange.h"
#include "game/ui/Controls.h"
#include "game/view/Mesh.h"

namespace {

constexpr int kMenuOpeningFrames = 600;  // bound on skipping the menu's opening
constexpr float kStartStep = 1.0f / 60.0f;
// Frames the picture must stay the same in a still state before the game may sleep: half a
// second, longer than any glide's last visible movement.
constexpr int kFramesBeforeSleep = 30;

}  // namespace

Session::Session(Services& services, const GameAssets& assets)
    : services_(services),
      assets_(assets),
      scene_(services),
      notices_(services),
      sharing_(services, notices_, assets) {}

void Session::start() {
    if (started_) return;
    notices_.painter = assets_.paintNotice;
    built_ = buildGameScene(scene_, assets_);
    useToday();
    sharing_.attach(game().generated, game().flow, game().hud, game().screens);
    notices_.attach(game().screens);
    game().maker.shareCode = [this](const std::string& code) { sharing_.share(code); };
    game().menuRow.enterCode = [this] { sharing_.pressButton("enter-code"); };
    // The menu's focus reaches the code pill too.
    game().keys.overlayRect = [this](const std::string& name) {
        return name == "enter-code" ? sharing_.buttonRect(name) : std::nullopt;
    };
    game().keys.pressOverlay = [this](const std::string& name) {
        return name == "enter-code" && sharing_.pressButton(name);
    };
    scene_.start();
    started_ = true;
    steppedScreen_ = services_.screen;
}

void Session::openLevelAtStart(int levelI) {
    // The menu may be sliding in (a first run); its opening ends in the menu state, so it runs
    // to its end first, lest it take the state back once the level shows.
    for (int i = 0; i < kMenuOpeningFrames && scene_.routineCount() > 0; ++i) step(kStartStep);
    game().flow.loadLevel(levelI, false);
}

bool Session::openCodeAtStart(const std::string& code) {
    for (int i = 0; i < kMenuOpeningFrames && scene_.routineCount() > 0; ++i) step(kStartStep);
    return sharing_.openCode(code).empty();
}

void Session::setToday(CalendarDate date) {
    today_ = date;
    if (!started_) return;
    useToday();
    // A menu on screen shows the day's plate and streak for the new date at once.
    Game& g = game();
    if (g.levelMenu.menu && g.levelMenu.menu->activeSelf()) g.entries.refresh();
}

void Session::useToday() {
    if (!today_) return;
    const CalendarDate date = *today_;
    game().generated.today = [date] { return date; };
}

void Session::step(float dt) {
    if (!started_) return;
    const Screen& screen = services_.screen;
    if (screen.width != steppedScreen_.width || screen.height != steppedScreen_.height) {
        steppedScreen_ = screen;
        dropDragOnScreenChange(game().flow);
    }
    Input& input = services_.input;
    if (services_.ads.showing()) {
        services_.ads.advance(dt, input.pressedThisFrame());
    } else {
        services_.time.advance(dt);
        scene_.frame();
        sharing_.afterGuiPass();
        legend_.afterFrame(game().aid.marksOn());
        notices_.watchStore();
        // The solved card and the notices over everything the frame drew.
        Game& g = game();
        g.screens.cardPass(services_, g.hud.guiScale(), g.hud.guiskin, SolvedCard::kLayer,
                           Notices::kLayer);
    }
    input.endFrame();
    if (releaseHeldBack_) {
        releaseHeldBack_ = false;
        input.pointerUp();
    }
}

bool Session::drawnFrameChanged() {
    const std::uint64_t now =
        drawnStateFingerprint(scene_, services_.gui, services_.input, services_.screen);
    const bool adShowing = services_.ads.showing();
    const bool changed =
        !drawn_.taken || now != drawn_.fingerprint || adShowing || drawn_.adWasShowing;
    drawn_.taken = true;
    drawn_.fingerprint = now;
    drawn_.adWasShowing = adShowing;
    // A frame that took input may have changed what the next one draws (a screen acts on a tap
    // after drawing it): the game stays awake to draw that.
    const bool tookInput = std::exchange(sleep_.inputSinceLastFrame, false);
    sleep_.stillFrames = !changed && !tookInput && stillState() ? sleep_.stillFrames + 1 : 0;
    return changed;
}

bool Session::frame(float dt) {
    step(dt);
    return drawnFrameChanged();
}

bool Session::stillState() const {
    if (!started_ || services_.ads.showing() || scene_.routineCount() > 0) return false;
    if (services_.input.isDown() || releaseHeldBack_ || pointerTakenByNotice_) return false;
    const Game& g = *built_.game;
    if (!g.screens.still()) return false;
    for (const Mesh* mesh : {g.view.mesh, g.view.mesh_animated})
        if (mesh && (mesh->isClearing || mesh->isDragged)) return false;
    switch (g.flow.gameState) {
        case States::MENU:
            return !g.levelMenu.scrolling;
        case States::WAITING_INPUT:
            return !g.keys.drawing();
        case States::SHOW_HELP:
            // The card waits for a press, a touch or Select, and nothing under it moves.
            return true;
        default:
            return false;
    }
}

double Session::idleFor() const {
    // An ad card over the game looks the same until the frame that shows its next whole
    // second or closes it: the game wakes for that frame.
    if (started_ && services_.ads.showing() && !releaseHeldBack_)
        return (services_.ads.framesLookingTheSame(kStillStep) + 1) *
               static_cast<double>(kStillStep);
    if (sleep_.stillFrames < kFramesBeforeSleep || !stillState()) return 0;
    return std::numeric_limits<double>::infinity();
}

void Session::stillStep() {
    services_.time.advance(kStillStep);
    game().countPlayTime(kStillStep);
}

double Session::wake(double seconds) {
    if (!(seconds > 0)) return 0;
    constexpr double kStep = kStillStep;
    // Whole frames, forgiving the rounding of a time that is a whole number of them.
    const double frames = std::floor(seconds / kStep + 1e-3);
    for (double i = 0; i < frames; ++i) {
        // Under an ad card the game waits and only the card's clock runs: a whole frame then.
        if (idleFor() > 0 && !services_.ads.showing())
            stillStep();
        else
            frame(kStillStep);
    }
    return std::max(0.0, seconds - frames * kStep);
}

void Session::beginSleep(std::function<double()> clock, double lastFrameAt) {
    sleep_.clock = std::move(clock);
    sleep_.since = lastFrameAt;
    sleep_.passed = 0;
    sleep_.caughtUp = false;
}

void Session::catchUpSleep() {
    if (!sleep_.clock || sleep_.caughtUp) return;
    sleep_.caughtUp = true;
    const double slept = sleep_.clock() - sleep_.since;
    sleep_.passed = slept - wake(slept);
}

double Session::wakeUp() {
    if (!sleep_.clock) return 0;
    catchUpSleep();
    const double rest = sleep_.clock() - sleep_.since - sleep_.passed;
    sleep_.clock = nullptr;
    return std::max(0.0, rest);
}

bool Session::noticeTakesInput() const { return notices_.showing() && !services_.ads.showing(); }

void Session::pointerDown(float x, float y) {
    catchUpSleep();
    sleep_.inputSinceLastFrame = true;
    if (releaseHeldBack_ || pointerTakenByNotice_) return;  // a second tap within one frame
    if (noticeTakesInput() && !services_.input.isDown()) {
        notices_.dismiss();
        pointerTakenByNotice_ = true;
        services_.input.setTouchCount(0);
        return;
    }
    if (started_ && !services_.ads.showing() && !services_.input.isDown() &&
        (pressCard(x, y) || sharing_.press({x, y}))) {
        pointerTakenByNotice_ = true;  // the rest of this touch is the card's or overlay's too
        services_.input.setTouchCount(0);
        return;
    }
    services_.input.pointerDown(x, y);
}

bool Session::pressCard(float x, float y) {
    Game& g = game();
    const float scale = g.hud.guiScale();
    if (!(scale > 0)) return false;
    // GUI units run from the top left; the pointer's pixels from the bottom left.
    const Vec2 gui{x / scale, (static_cast<float>(services_.screen.height) - y) / scale};
    return g.screens.pressCard(services_, scale, g.hud.guiskin, gui);
}

void Session::pointerMove(float x, float y) {
    catchUpSleep();
    if (!pointerTakenByNotice_) services_.input.pointerMove(x, y);
}

void Session::setTouchCount(int fingers) {
    catchUpSleep();
    // A finger on a card, or on its way to take one away, is no touch for the game.
    services_.input.setTouchCount(pointerTakenByNotice_ || noticeTakesInput() ? 0 : fingers);
}

void Session::pointerUp() {
    catchUpSleep();
    sleep_.inputSinceLastFrame = true;
    if (std::exchange(pointerTakenByNotice_, false)) {
        sharing_.release();
        if (started_) game().screens.releaseCard();
        return;
    }
    if (services_.input.pressedThisFrame())
        releaseHeldBack_ = true;
    else
        services_.input.pointerUp();
}

KeyOutcome Session::key(const KeyChord& chord, unsigned from) {
    catchUpSleep();
    sleep_.inputSinceLastFrame = true;
    const Control* control = controlForChord(chord, from);
    if (control && control->outcome != KeyOutcome::Taken) return control->outcome;
    if (started_ && !noticeTakesInput() &&
        sharing_.key(chord, control ? control->name : std::string()))
        return KeyOutcome::Taken;
    if (!control) return KeyOutcome::NotTaken;
    if (started_) game().keys.keyboardInUse();
    if (chord.repeat && !control->repeats) return KeyOutcome::Taken;
    if (control->button == ControlButton::Play && !noticeTakesInput())
        pressButtonOf(*control);
    else if (control->action != GameKey::None || noticeTakesInput())
        pressKey(control->action);
    return KeyOutcome::Taken;
}

// A control's button whichever way it is drawn, live or dimmed (a dimmed one still takes its
// press, as a tap on it does).
void Session::pressButtonOf(const Control& control) {
    ::pressButtonOf(services_.gui, assets_, control);
}

void Session::pressKey(GameKey key) {
    catchUpSleep();
    if (noticeTakesInput()) {
        notices_.dismiss();
        return;
    }
    // A play button's key presses it while it shows live, as a tap would.
    for (const Control* c : playButtons())
        if (key != GameKey::None && c->action == key) {
            pressButtonOf(*c);
            return;
        }
    switch (key) {
        case GameKey::Menu:
            // Esc while a stripe is drawn by keys lets go of it instead.
            if (started_ && game().keys.drawing()) {
                game().keys.press(GameKey::Cancel);
                break;
            }
            pressButtonOf(*controlNamed("menu"));
            break;
        case GameKey::Previous:
            pressButtonOf(*controlNamed("prev"));
            break;
        case GameKey::Next:
            pressButtonOf(*controlNamed("next"));
            break;
        case GameKey::SoundToggle:
            // Whichever of the two shows.
            pressButtonOf(*controlNamed("sound"));
            break;
        case GameKey::PaintMarksToggle:
            // Anywhere, not only in the menu: the marks matter most in play.
            game().aid.toggleMarks();
            break;
        case GameKey::SpeechToggle:
            if (started_) game().controls.speechToggles += 1;
            break;
        case GameKey::BoardText:
            if (started_) game().controls.boardReadings += 1;
            break;
        case GameKey::MotionToggle:
            if (started_)
                services_.log.info(game().motion.toggleStored() ? "Reduced motion on"
                                                                : "Reduced motion off");
            break;
        default:
            if (started_) game().keys.press(key);
            break;
    }
}

void Session::scroll(float steps) {
    catchUpSleep();
    sleep_.inputSinceLastFrame = true;
    if (started_ && !noticeTakesInput()) game().levelMenu.wheel(steps);
}

void Session::setPaused(bool paused) {
    catchUpSleep();
    if (paused == paused_ || !started_) return;
    paused_ = paused;
    scene_.pause(paused);
}

void Session::quit() {
    catchUpSleep();
    if (quitSent_ || !started_) return;
    quitSent_ = true;
    scene_.quit();
}
