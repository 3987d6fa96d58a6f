// The play flow: the state machine, loading levels and moving between them, judging a released
// stripe, and completing a level. It owns the board value of the level in play.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/Board.h"
#include "rules/Level.h"

class AdPacing;
class Motion;
class BoardView;
class CameraRig;
class Component;
class DragGesture;
class GeneratedPlay;
class History;
class KeyboardPlay;
class LevelMenu;
class PaintAid;
class PlayControls;
class Sounds;

enum class States : int {
    MENU = 0,
    LEVEL_STARTING = 1,
    LEVEL_COMPLETED = 2,
    WAITING_INPUT = 3,
    DRAGGING = 4,
    LEVEL_PREVIOUS = 5,
    LEVEL_COMPLETED_CONTINUE = 6,
    FAIL_ANIMATION = 7,
    LOAD_MENU = 8,
    SHOW_HELP = 9,
};

const char* stateName(States state);

// A stripe laid on the board: its id and the stripe as it was laid.
struct LaidMove {
    std::int32_t id;
    StripePreview stripe;
};

// What the flow asks of the game's other parts, by the names the game gives them. `host` gives
// the services once the game is on the scene; `sounds` is the game's own pointer to its sounds,
// set when it wakes.
struct PlayFlowParts {
    const Component& host;
    DragGesture& gesture;
    BoardView& view;
    CameraRig& rig;
    LevelMenu& levelMenu;
    PaintAid& aid;
    GeneratedPlay& generated;
    History& history;
    PlayControls& controls;
    KeyboardPlay& keys;
    AdPacing& adPacing;
    Sounds* const& sounds;
    const Motion& motion;
};

class PlayFlow {
public:
    explicit PlayFlow(const PlayFlowParts& parts) : g(parts) {}
    PlayFlow(const PlayFlow&) = delete;
    PlayFlow& operator=(const PlayFlow&) = delete;

    // Read only: the state changes through the flow's own operations.
    const States& gameState = state_;
    Level* currentLevel = nullptr;
    int currentLevelI = 0;
    // The stripes laid on the level in play and each cell's paint; empty before the first load.
    std::optional<Board> board;
    float levelCompletedWait = 2.0f;
    float levelCompletedWaitDelta = 0;
    float failAnimationLength = 0.6f;
    float failAnimationDelta = 0;
    int fails = 0;
    // Seconds played on the level in play, summed in double like the game clock: a float sum of
    // frame times drifts within hours and stops growing after days.
    double levelPlayTime = 0;
    bool hintShownOnThisSession = false;
    bool clickToContinueFromHelp = false;
    bool moveForward = true;
    bool GUIclick = false;
    // A press landed while the arriving board was within a few pixels of rest and is held.
    bool pressNearRest = false;

    // The level the stored progress points at, or the menu.
    void chooseFirstLevel();
    void runStateMachine();
    void loadLevel(int levelI, bool fromLeft);
    void loadLevelWithData(Level& level, bool fromLeft);
    void loadNextLevel(bool fromLeft);
    // The pointer was let go while drawing: commit, reject or take back, and maybe complete.
    void finishDrag();
    // The pointer (or the key that lays a stripe) let go while drawing.
    void release();
    // The stripe being drawn runs back to its dot unjudged, as if never drawn: no mistake, no
    // sound, and no match ring or tip left showing (the screen changed under it, or Esc).
    void dropStripe();
    // The board is solved: stored, reported, sounded, and the pause before the next level.
    void completeLevel();

    // What the other parts ask of the flow. A level chosen in the menu opens, from the left.
    void openFromMenu(int levelI);
    // A generated level opens, without a help screen.
    void openGenerated(Level& level);
    // The Next and Previous buttons: while waiting for a move the camera leaves at once for the
    // next level (no hop) or glides back to the previous one.
    void skipToNextLevel();
    void backToPreviousLevel();
    // In the pause after a solved level, go on at once.
    void skipCompletedPause();
    // A help screen is let go: the board shows again and waits for a move.
    void leaveHelp();
    // The menu is opening, and has opened.
    void menuOpening() { state_ = States::LOAD_MENU; }
    void menuOpened() { state_ = States::MENU; }
    // A shake cut short does not shorten the next one.
    void forgetShake() { failAnimationDelta = 0; }
    // A stripe is being drawn, and the drawing ended without a release (a stripe taken back).
    void startDrawing() { state_ = States::DRAGGING; }
    void stopDrawing() { state_ = States::WAITING_INPUT; }
    // The next level's label comes in from the right, as when leaving the menu.
    void arriveFromMenu() { moveForward = false; }
    // The play time a frame of `dt` seconds adds in the state the flow is in.
    void countPlayTime(float dt);
    // A button of the GUI pass took this frame's press; cleared after the frame's updates.
    void guiClicked() { GUIclick = true; }
    void frameEnded() { GUIclick = false; }
    // The board in play becomes `next`; the one it was is returned.
    std::optional<Board> exchangeBoard(std::optional<Board> next);
    // Puts the flow in `state` directly, for setting up a position by hand.
    void setState(States state) { state_ = state; }
    // Whether the board accepts `move` now; the difference between the paint it brings and the
    // finish dot's is logged.
    bool judge(const StripeMove& move);
    // Lays `move` when the board accepts it, both its dots connected; none, and nothing laid,
    // otherwise. A redo names the id the stripe had: it comes back under it where the board
    // lets it (Board::layAgain), under a new one otherwise.
    std::optional<LaidMove> lay(const StripeMove& move,
                                std::optional<std::int32_t> formerId = std::nullopt);
    // Takes laid stripe `id` back off the board; false, and nothing changes, when it cannot be.
    bool takeBack(std::int32_t id) { return board && board->takeBack(id); }
    int countStripes() const { return board ? board->countStripes() : 0; }

private:
    void glideOntoBoard(float share);

    States state_ = States::LOAD_MENU;

    PlayFlowParts g;
};
