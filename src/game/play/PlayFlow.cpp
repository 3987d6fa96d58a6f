// The state machine, level loading and transitions, and the judging of a released stripe.
#include "game/play/PlayFlow.h"

#include <cmath>
#include <string>

#include "engine/Services.h"
#include "game/art/Colours.h"
#include "game/play/AdPacing.h"
#include "game/play/DragGesture.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/play/SolverLog.h"
#include "game/play/Sounds.h"
#include "game/store/Progress.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/PlayControls.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Easing.h"
#include "game/view/Motion.h"
#include "rules/Levels.h"
#include "rules/NumberText.h"

namespace {

// Each 60 Hz frame covers 15% of the gap left, so a gap of 1 shrinks to 0.85, then 0.7225. From 10
// units away it takes about 43 such frames to come within kArrivalDistance.
constexpr float kGlideShare = 0.15f;  // of the remaining way, per 60th of a second
// A glide by shares only ever nears its target, so within this distance the camera is set on it
// exactly.
constexpr float kArrivalDistance = 0.01f;
// A press while the arriving board is this close to rest, on screen, waits for it to stop.
constexpr float kPressNearRestPixels = 4;
constexpr float kShakeAmplitude = 0.8f;
constexpr float kShakeWaves = 3;
constexpr float kHopHeight = 0.2f;
constexpr float kMenuCameraSize = 6.5f;

}  // namespace

const char* stateName(States state) {
    switch (state) {
        case States::MENU:
            return "MENU";
        case States::LEVEL_STARTING:
            return "LEVEL_STARTING";
        case States::LEVEL_COMPLETED:
            return "LEVEL_COMPLETED";
        case States::WAITING_INPUT:
            return "WAITING_INPUT";
        case States::DRAGGING:
            return "DRAGGING";
        case States::LEVEL_PREVIOUS:
            return "LEVEL_PREVIOUS";
        case States::LEVEL_COMPLETED_CONTINUE:
            return "LEVEL_COMPLETED_CONTINUE";
        case States::FAIL_ANIMATION:
            return "FAIL_ANIMATION";
        case States::LOAD_MENU:
            return "LOAD_MENU";
        case States::SHOW_HELP:
            return "SHOW_HELP";
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn about a state that has no name yet.
    return "?";
}

// Level 0 unsolved means a new player, who gets the menu; otherwise the first unsolved level opens
// at once.
void PlayFlow::chooseFirstLevel() {
    state_ = States::LOAD_MENU;
    const int n = Levels::levelCount();
    if (!Progress(g.host.services().prefs).isSolved(0)) {
        g.levelMenu.enableMenu();
        return;
    }
    // Runs one past the last index, so that i == n means no unsolved level was found. With 3
    // levels and 0 and 1 solved, level 2 opens; with all solved, i reaches 3 and the menu comes
    // up. The i < n test keeps isSolved from being asked about level n.
    for (int i = 1; i - 1 < n; ++i) {
        if (i < n && !Progress(g.host.services().prefs).isSolved(i)) {
            loadLevel(i, false);
            return;
        }
        if (i == n) {
            g.host.services().reporter.event("game", "all_completed", "level", currentLevelI);
            g.levelMenu.enableMenu();
        }
    }
}

void PlayFlow::runStateMachine() {
    Services& s = g.host.services();
    const Input& input = s.input;
    const float dt = s.time.deltaTime;
    // The share is worked out from dt, so a glide takes about the same time at any frame rate.
    const float glideShare = g.motion.glideShare(Easing::shareFor(kGlideShare, dt));

    // A kept press belongs to one arrival; left set, it could start a drag on a later board.
    if (gameState != States::LEVEL_STARTING) pressNearRest = false;

    switch (gameState) {
        case States::MENU:
            if (GUIclick) break;
            g.rig.setCameraSize(false, kMenuCameraSize);
            g.levelMenu.handleMenu();
            break;
        case States::LEVEL_STARTING:
            glideOntoBoard(glideShare);
            break;
        case States::LEVEL_COMPLETED:
            levelCompletedWaitDelta += dt;
            g.view.hop(g.motion.offset(
                Easing::sinwave(levelCompletedWaitDelta / levelCompletedWait, kHopHeight)));
            // The count goes on rising after the hop, so this branch runs every frame until
            // glideTo reports arrival. The hop is put back to 0 because its last sample need not
            // be.
            if (levelCompletedWaitDelta > levelCompletedWait) {
                g.view.hop(0);
                // The target is measured from the remembered camera position, so
                // rememberCameraPosition must be called before this state is entered, as
                // completeLevel and skipToNextLevel do.
                if (g.rig.glideTo(g.rig.parkingOffset() + g.rig.cameraLastPosition.x, glideShare)) {
                    s.log.info(std::to_string(currentLevelI));
                    if (g.generated.active())
                        g.generated.next();
                    else if (currentLevelI + 1 < Levels::levelCount())
                        loadNextLevel(false);
                    else
                        g.levelMenu.enableMenu();
                }
            }
            break;
        case States::WAITING_INPUT:
            g.rig.setCameraSize(false, -1);
            if (input.pressedThisFrame()) g.gesture.startDrag(input.position());
            break;
        case States::DRAGGING:
            // Release is tested first: on that frame the stripe is not moved again but judged as
            // the last drag left it.
            if (input.releasedThisFrame()) {
                release();
            } else {
                g.gesture.drag(g.keys.drawing() ? g.keys.pointer() : input.position());
            }
            break;
        case States::LEVEL_PREVIOUS:
            // The mirror of the glide after a solved level. The camera then starts beyond the
            // previous board and goes on in the same direction. Before level 0 there is nothing,
            // so level 0 is loaded again from the side the camera went to and comes back into
            // view.
            if (g.rig.glideTo(-g.rig.parkingOffset() + g.rig.cameraLastPosition.x, glideShare)) {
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
        case States::FAIL_ANIMATION:
            failAnimationDelta += dt;
            g.view.shake(g.motion.offset(Easing::shake(failAnimationDelta / failAnimationLength,
                                                       kShakeAmplitude, kShakeWaves)));
            if (failAnimationDelta > failAnimationLength) {
                // finishDrag does not reset this count, so it is zeroed here for the next shake to
                // start from its beginning. The refused paint is shown exactly as long as the
                // shake lasts.
                failAnimationDelta = 0;
                g.view.shake(0);
                g.aid.clearRefusal();
                state_ = States::WAITING_INPUT;
            }
            break;
        case States::SHOW_HELP:
            if (input.pressedThisFrame() || input.touchCount() > 0) leaveHelp();
            break;
    }
}

// Help, the fail shake and the pause after solving do not count as play time.
void PlayFlow::countPlayTime(float dt) {
    if (state_ == States::LEVEL_STARTING || state_ == States::WAITING_INPUT ||
        state_ == States::DRAGGING)
        levelPlayTime += dt;
}

// One frame of the camera's way to a new board, the background colour fading along by the same
// share.
void PlayFlow::glideOntoBoard(float share) {
    const Services& s = g.host.services();
    const Input& input = s.input;
    const Vec3 target = g.rig.boardCameraPosition();
    Camera* camera = g.rig.cam();
    Vec3 p = camera->position();
    camera->setPosition(p + (target - p) * share);
    camera->backgroundColor =
        Color::lerp(camera->backgroundColor, toColor(currentLevel->backgroundColor), share);
    // The board looks still a few frames before it arrives: a press then is kept, and if the
    // pointer is still down on arrival the drag starts from where it is now.
    if (input.pressedThisFrame()) {
        const Vec3 gap = target - camera->position();
        // orthographicSize is half the height of the view in world units. On a screen 1300 pixels
        // high with size 6.5, a unit is 100 pixels, so a press counts within 0.04 units of rest.
        const float pixelsPerUnit =
            static_cast<float>(s.screen.height) / (2 * camera->orthographicSize);
        pressNearRest = std::hypot(gap.x, gap.y) * pixelsPerUnit <= kPressNearRestPixels;
    }
    // A press let go before arrival is forgotten, so a quick tap starts no stripe.
    if (!input.isDown()) pressNearRest = false;
    // Testing x is enough, since loadLevelWithData sets the camera off from its target only
    // sideways.
    if (std::fabs(camera->position().x - target.x) < kArrivalDistance) {
        camera->setPosition(target);
        // Where help comes first, a kept press is dropped and no drag begins.
        state_ = clickToContinueFromHelp ? States::SHOW_HELP : States::WAITING_INPUT;
        if (gameState == States::WAITING_INPUT && pressNearRest)
            g.gesture.startDrag(input.position());
        pressNearRest = false;
    }
}

// levelI indexes the level set directly, so it must be valid. The help flag is set before the load
// because glideOntoBoard reads it on arrival; levels 0 and 3 open with help.
void PlayFlow::loadLevel(int levelI, bool fromLeft) {
    g.generated.leave();
    g.host.services().reporter.screen("Level-" + std::to_string(levelI));
    currentLevelI = levelI;
    clickToContinueFromHelp = levelI == 0 || levelI == 3;
    loadLevelWithData(Levels::levelSet1()[static_cast<std::size_t>(levelI)], fromLeft);
}

// Shared by numbered and generated levels. The level is kept by pointer and written to as stripes
// are laid, so it must outlive its play.
void PlayFlow::loadLevelWithData(Level& level, bool fromLeft) {
    g.levelMenu.disableMenu();
    levelCompletedWaitDelta = 0;
    levelPlayTime = 0;
    solveLogged(level, g.host.services().log);
    PixelGrid& cells = level.levelData;
    // Locations are (column, row) while the grid is indexed (row, column): cell (2, 5) gets
    // Int2(5, 2). They are filled in before the board is built from the level.
    for (int i = 0; i < cells.rows(); ++i)
        for (int j = 0; j < cells.cols(); ++j) cells(i, j).location = Int2(j, i);
    currentLevel = &level;
    // The new board replaces the old one before the parts below are told of it, so none of them
    // redraws from the last level's board.
    board.emplace(level);
    fails = 0;
    g.history.clear();
    g.controls.clear();
    g.keys.levelLoaded();
    g.aid.levelLoaded();
    g.view.drawLevel(level, *board);
    g.rig.setCameraSize(true, -1);

    Camera* camera = g.rig.cam();
    const Vec3 shift{g.rig.parkingOffset(), 0, 0};
    const Vec3 centre = g.rig.boardCameraPosition();
    // The camera starts on the side that lets it carry on the way it left the last board: from +
    // shift when going back, from - shift when going on.
    camera->setPosition(fromLeft ? centre + shift : centre - shift);
    state_ = States::LEVEL_STARTING;
}

void PlayFlow::loadNextLevel(bool fromLeft) {
    if (currentLevelI + 1 < Levels::levelCount()) {
        currentLevelI += 1;
        loadLevel(currentLevelI, fromLeft);
    } else {
        // Past the last level the same one is loaded again, from the opposite side.
        loadLevel(currentLevelI, !fromLeft);
    }
}

// False means either that the move makes no stripe or that its paint is not accepted. The logged
// difference is only a record; board->accepts decides.
bool PlayFlow::judge(const StripeMove& move) {
    if (!board) return false;
    const std::optional<StripePreview> stripe = board->preview(move);
    if (!stripe) return false;
    const float d = paintDifference(stripe->arriving, board->cells().at(move.to).getRYB());
    // As a stream prints it.
    g.host.services().log.info("Color difference: " + generalText(static_cast<double>(d), 6));
    return board->accepts(*stripe);
}

std::optional<LaidMove> PlayFlow::lay(const StripeMove& move,
                                      std::optional<std::int32_t> formerId) {
    if (!board || !currentLevel) return std::nullopt;
    std::optional<StripePreview> stripe = board->preview(move);
    if (!stripe || !board->accepts(*stripe)) return std::nullopt;
    // Given a former id, the stripe is laid again under it if the board agrees; otherwise it gets
    // a new id.
    const std::int32_t id =
        formerId && board->layAgain(*formerId, *stripe) ? *formerId : board->lay(*stripe);
    if (id < 0) return std::nullopt;
    for (Int2 end : {move.from, move.to}) currentLevel->levelData.at(end).isConnected = true;
    return LaidMove{id, std::move(*stripe)};
}

void PlayFlow::release() {
    // Set first, because finishDrag may replace it with the fail shake, the help or the completed
    // state.
    state_ = States::WAITING_INPUT;
    finishDrag();
}

// Unlike release, this neither judges the stripe nor counts a fail.
void PlayFlow::dropStripe() {
    state_ = States::WAITING_INPUT;
    g.aid.endPreview();
    g.gesture.cancelDrag(g.gesture.dragStartPos, false);
}

void PlayFlow::finishDrag() {
    DragGesture& drag = g.gesture;
    g.aid.endPreview();
    Sounds* sounds = g.sounds;
    const std::optional<StripeMove> move = drag.move();

    // Let go before the finish: the stripe runs back; a colour that would be wrong also shakes.
    if (!drag.dragFinished || !move) {
        // Letting go early always counts as a fail, but a stripe whose paint would have been
        // right, or one with no move yet, runs back without sound or shake.
        if (move && !judge(*move)) {
            if (sounds) sounds->playFail();
            state_ = States::FAIL_ANIMATION;
        }
        fails += 1;
        drag.cancelDrag(drag.dragStartPos, false);
        return;
    }

    if (!judge(*move)) {
        if (sounds) sounds->playFail();
        fails += 1;
        drag.cancelDrag(drag.dragStartPos, false);
        // The first wrong finish of a session brings up the help; later ones shake and show the
        // refused paint.
        if (hintShownOnThisSession) {
            state_ = States::FAIL_ANIMATION;
            if (const std::optional<StripePreview> stripe = board->preview(*move))
                g.aid.refused(move->to, stripe->arriving, board->cells().at(move->to).getRYB());
        } else {
            hintShownOnThisSession = true;
            state_ = States::SHOW_HELP;
        }
        return;
    }

    // lay checks the move again and can still turn it down; the stripe then runs back with no fail
    // counted.
    const std::optional<LaidMove> laid = lay(*move);
    if (!laid) {
        drag.cancelDrag(drag.dragStartPos, false);
        return;
    }
    // The drawn preview becomes the laid stripe under its id, so the gesture forgets it instead of
    // cancelling, which would run it back.
    g.view.keepPreview(laid->id);
    g.history.laid(laid->id);
    drag.forgetStripe();

    if (!board->solved()) {
        if (sounds) sounds->playCorrect();
        return;
    }
    completeLevel();
}

void PlayFlow::openFromMenu(int levelI) {
    g.host.services().log.info("CLICK: " + std::to_string(levelI));
    currentLevelI = levelI;
    moveForward = false;
    if (g.sounds) g.sounds->playClick();
    loadLevel(levelI, false);
}

void PlayFlow::openGenerated(Level& level) {
    // Cleared here because loadLevelWithData leaves it alone, and a numbered level opened earlier
    // may have set it.
    clickToContinueFromHelp = false;
    loadLevelWithData(level, false);
}

// Borrows the completed state for its glide only: completeLevel is not called, so the level is not
// marked solved. Acting only while waiting for input keeps a second press from restarting the
// glide.
void PlayFlow::skipToNextLevel() {
    if (gameState != States::WAITING_INPUT) return;
    g.rig.rememberCameraPosition();
    moveForward = true;
    state_ = States::LEVEL_COMPLETED;
    levelCompletedWaitDelta = levelCompletedWait;  // no hop: the camera leaves at once
    g.sounds->playClick();
    g.host.services().reporter.event("game", "next-level", "level", currentLevelI);
}

void PlayFlow::backToPreviousLevel() {
    if (gameState != States::WAITING_INPUT) return;
    g.rig.rememberCameraPosition();
    moveForward = false;
    state_ = States::LEVEL_PREVIOUS;
    g.sounds->playClick();
    g.host.services().reporter.event("game", "prev-level", "level", currentLevelI);
}

void PlayFlow::skipCompletedPause() {
    // A count already past the wait is left alone, so the glide under way is not disturbed.
    if (gameState == States::LEVEL_COMPLETED && levelCompletedWaitDelta < levelCompletedWait)
        levelCompletedWaitDelta = levelCompletedWait;
}

void PlayFlow::leaveHelp() {
    g.view.show(true);
    state_ = States::WAITING_INPUT;
}

std::optional<Board> PlayFlow::exchangeBoard(std::optional<Board> next) {
    // After this move `board` still holds a moved-from Board until the next line replaces it, so
    // nothing may read it in between. The level, history and view are left to the caller.
    std::optional<Board> was = std::move(board);
    board = std::move(next);
    return was;
}

void PlayFlow::completeLevel() {
    Services& s = g.host.services();
    s.log.info("LEVEL COMPLETED!");
    g.rig.rememberCameraPosition();
    moveForward = true;
    state_ = States::LEVEL_COMPLETED;
    // A numbered level is marked solved only when the generated play does not take the result as
    // its own.
    if (!g.generated.completed({levelPlayTime, fails, g.history.hints}))
        Progress(g.host.services().prefs).markSolved(currentLevelI);
    const std::string category =
        g.generated.active() ? g.generated.category() : "level-" + std::to_string(currentLevelI);
    // The cast drops the fraction: 12.9 is reported as 12.
    g.host.services().reporter.event(category, "playtime", "", static_cast<long>(levelPlayTime));
    g.host.services().reporter.event(category, "mistakes", "", fails);
    // Undo, restart and hint are only reported once used, so plain play reports as before.
    for (const auto& [action, count] : {std::pair<const char*, int>{"undos", g.history.undos},
                                        {"restarts", g.history.restarts},
                                        {"hints", g.history.hints}})
        if (count > 0) g.host.services().reporter.event(category, action, "", count);
    if (g.sounds) g.sounds->playLevelCompleted();
    g.adPacing.ShowVideoInterstitialAd();
}
