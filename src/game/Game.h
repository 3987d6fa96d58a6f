// The game on the scene's camera: the parts that make it, each with the fields it owns, and the
// frame it runs. Where each rule lives:
//   game/PlayFlow     state machine, level loading and transitions, judging and laying moves
//   game/DragGesture  pointer to a StripeMove on the board value: preview, take back
//   game/BoardView    the board and drag meshes, drawn from the board value and the preview
//   game/CameraRig    camera size, grid-to-world mapping, resting and parking places
//   game/BoardFit     how large the camera must be for the whole board to show
//   game/LevelMenu    the level-select menu
//   game/MenuEntries  the title, progress, puzzle of the day and endless above the menu
//   game/MenuBand     the band over the menu's top that keeps it clear of the toggles
//   game/Hud          on-screen buttons, the level label, help screens
//   game/CornerLabel  the level's name kept small in a corner during play
//   game/History      undo, redo and restart on the board value
//   game/PlayControls the undo, redo, restart and hint buttons
//   game/KeyboardPlay the cell cursor and the menu focus
//   game/AdPacing     the interstitial ad's spacing
//   game/Progress     the stored progress and settings
//   game/PaintAid     the paint marks, the match ring, what a refused stripe brought
//   game/GeneratedPlay  levels by code, the puzzle of the day, endless play
//   rules/Board       the rules themselves, as a plain value
#pragma once

#include <optional>

#include "engine/Scene.h"
#include "game/AdPacing.h"
#include "game/BoardView.h"
#include "game/CameraRig.h"
#include "game/CornerLabel.h"
#include "game/DragGesture.h"
#include "game/GeneratedPlay.h"
#include "game/History.h"
#include "game/Hud.h"
#include "game/KeyboardPlay.h"
#include "game/LevelMenu.h"
#include "game/MenuBand.h"
#include "game/MenuEntries.h"
#include "game/PaintAid.h"
#include "game/PlayControls.h"
#include "game/PlayFlow.h"
#include "game/Progress.h"

class Reporter;
class Sounds;

class Game : public Component {
public:
    PlayFlow flow{*this};
    DragGesture gesture{*this, flow, view, rig, aid, history};
    BoardView view{*this, flow, rig, aid};
    CameraRig rig{*this};
    LevelMenu levelMenu{*this};
    MenuEntries entries{*this};
    MenuBand band{*this};
    Hud hud{*this};
    CornerLabel corner{*this};
    AdPacing adPacing{*this};
    PaintAid aid{*this, flow, rig};
    GeneratedPlay generated{*this, flow, levelMenu};
    History history{flow, view};
    PlayControls controls{*this};
    KeyboardPlay keys{*this};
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
