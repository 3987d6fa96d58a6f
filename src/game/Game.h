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
//   game/ui/Hud             on-screen buttons, the level label
//   game/ui/HelpScreen      the help screens' cards, on the screen stack
//   game/ui/CornerLabel     the level's name kept small in a corner during play (the HUD's)
//   game/play/History       undo, redo and restart on the board value
//   game/ui/PlayControls    the undo, redo, restart and hint buttons
//   game/play/KeyboardPlay  the cell cursor and the menu focus
//   game/play/AdPacing      the interstitial ad's spacing
//   game/store/Progress     the stored progress and settings
//   game/play/PaintAid      the paint marks, the match ring, what a refused stripe brought
//   game/view/Motion        less motion: cuts in place of the glides, the hop and the shake
//   game/play/GeneratedPlay levels by code, the puzzle of the day, endless play
//   game/maker/EditorScreen the level editor, a screen over the menu
//   game/maker/MyLevelsScreen the saved levels, likewise
//   rules/Board             the rules themselves, as a plain value
#pragma once

#include "engine/Scene.h"
#include "game/maker/EditorScreen.h"
#include "game/maker/MyLevelsScreen.h"
#include "game/play/AdPacing.h"
#include "game/play/DragGesture.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/play/PlayView.h"
#include "game/store/PlayTime.h"
#include "game/store/Progress.h"
#include "game/ui/HelpScreen.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuBand.h"
#include "game/ui/MenuEntries.h"
#include "game/ui/MenuRow.h"
#include "game/ui/MenuTouch.h"
#include "game/ui/PlayControls.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/StatisticsScreen.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Motion.h"

class Sounds;

class Game : public Component {
public:
    // The play in progress, read only: what the programs and tools look at.
    PlayView play() const { return PlayView(flow); }
    PlayFlow flow{{*this, gesture, view, rig, levelMenu, aid, generated, history, controls, keys,
                   adPacing, sounds, motion}};
    DragGesture gesture{*this, flow, view, rig, aid, history};
    BoardView view{*this, flow, rig, aid};
    CameraRig rig{*this, flow, levelMenu, hud, controls};
    LevelMenu levelMenu{
        {*this, flow, entries, rig, view, hud, band, sounds, motion, menuTouch, menuRow}};
    MenuEntries entries{*this, flow, generated, levelMenu, view, rig, hud, sounds};
    MenuBand band{*this, rig, hud, levelMenu, entries};
    Hud hud{{*this, flow, generated, levelMenu, entries, view, aid, controls, keys, history, rig,
             motion, menuRow, screens}};
    AdPacing adPacing{*this};
    PaintAid aid{*this, flow, rig};
    GeneratedPlay generated{*this, flow, levelMenu};
    History history{flow, view};
    PlayControls controls{*this, flow, view, rig, history, hud, sounds};
    KeyboardPlay keys{
        {*this, flow, gesture, rig, hud, levelMenu, entries, maker, screens, menuRow}};
    Motion motion;
    // The screens over the game, the top one taking the input (game/ui/ScreenStack).
    ScreenStack screens;
    EditorScreen maker{*this, flow, generated, hud, screens};
    MyLevelsScreen myLevels{*this, flow, generated, screens};
    PlayTime playTime;
    StatisticsScreen statistics{*this, generated, playTime, screens};
    HelpScreen help{flow, keys, hud, screens};
    MenuRow menuRow{
        {*this, flow, levelMenu, rig, band, hud, maker, myLevels, statistics, menuTouch, controls}};
    // Where a tap reaches each of the menu's plates.
    MenuTouch menuTouch{*this, rig, levelMenu, menuRow, hud};
    Sounds* sounds = nullptr;
    // The stored progress, read from the preferences once the game is on the scene.
    Progress progress() const;
    // A frame's time counted towards the time played, while a level is played.
    void countPlayTime(float dt);

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onGui() override;
    void onQuit() override;
    void onPause(bool paused) override;
};
