// The game on the scene's camera: the parts that make it, each with the fields it owns, and the
// frame it runs. Where each rule lives:
//   game/play/PlayFlow      state machine, level loading and transitions, judging and laying moves
//   game/play/DragGesture   pointer to a StripeMove on the board value: preview, take back
//   game/view/BoardView     the board and drag meshes, drawn from the board value and the preview
//   game/view/CameraRig     camera size, grid-to-world mapping, resting and parking places
//   game/view/BoardFit      how large the camera must be for the whole board to show
//   game/ui/LevelMenu       the level-select menu
//   game/ui/MenuEntries     the title, progress, puzzle of the day and endless above the menu
//   game/ui/MenuBand        the band over the menu's top that keeps it clear of the toggles
//   game/ui/Hud             on-screen buttons, the level label, help screens
//   game/ui/CornerLabel     the level's name kept small in a corner during play
//   game/play/History       undo, redo and restart on the board value
//   game/ui/PlayControls    the undo, redo, restart and hint buttons
//   game/play/KeyboardPlay  the cell cursor and the menu focus
//   game/play/AdPacing      the interstitial ad's spacing
//   game/store/Progress     the stored progress and settings
//   game/play/PaintAid      the paint marks, the match ring, what a refused stripe brought
//   game/view/Motion        less motion: cuts in place of the glides, the hop and the shake
//   game/play/GeneratedPlay levels by code, the puzzle of the day, endless play
//   rules/Board             the rules themselves, as a plain value
#pragma once

#include <optional>

#include "engine/Scene.h"
#include "game/play/AdPacing.h"
#include "game/play/DragGesture.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/store/Progress.h"
#include "game/ui/CornerLabel.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuBand.h"
#include "game/ui/MenuEntries.h"
#include "game/ui/PlayControls.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Motion.h"

class Reporter;
class Sounds;

class Game : public Component {
public:
    PlayFlow flow{*this};
    DragGesture gesture{*this, flow, view, rig, aid, history};
    BoardView view{*this, flow, rig, aid};
    CameraRig rig{*this};
    LevelMenu levelMenu{*this};
    MenuEntries entries{*this, flow, generated, levelMenu, view, rig, hud, sounds};
    MenuBand band{*this, rig, hud, levelMenu, entries};
    Hud hud{*this};
    CornerLabel corner{*this, flow, generated, hud, controls};
    AdPacing adPacing{*this};
    PaintAid aid{*this, flow, rig};
    GeneratedPlay generated{*this, flow, levelMenu};
    History history{flow, view};
    PlayControls controls{*this, flow, view, rig, history, hud, sounds};
    KeyboardPlay keys{*this};
    Motion motion;
    Sounds* sounds = nullptr;
    Reporter* reporter = nullptr;
    // Set when the game wakes; the preferences store lives as long as the scene.
    Progress& progress() { return *progress_; }

    void awake() override;
    void start() override;
    void update() override;
    // The play time a frame of `dt` seconds adds in the state the game is in.
    void countPlayTime(float dt);
    void lateUpdate() override;
    void onGui() override;
    void onQuit() override;
    void onPause(bool paused) override;

private:
    std::optional<Progress> progress_;
};
