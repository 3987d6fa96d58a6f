// The game's controls in one table: each control's name (its button's, for taps and the page's
// queries), its keys on each front end, its button and its action. Every key map, the replay's
// key and button names, --help and README's key table are made from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Keys.h"
#include "game/art/Assets.h"

class Component;
class GeneratedPlay;
class Gui;
class History;
class LevelMenu;
class PaintAid;
class PlayControls;
class PlayFlow;

// What the controls' rows read and act on; `host` gives the services (the log, the stored
// settings).
struct ControlParts {
    const Component& host;
    PlayFlow& flow;
    const History& history;
    PlayControls& controls;
    LevelMenu& levelMenu;
    const GeneratedPlay& generated;
    PaintAid& aid;
};

// Where a control's button shows.
enum class ControlButton {
    None,       // keys only
    Top,        // along the top edge during play (menu, previous, next)
    MenuTop,    // along the top edge of the menu (the sound and paint marks toggles)
    Play,       // the play screen's row or columns beside the board
    MenuEntry,  // a plate of the menu (the puzzle of the day, endless play)
    Editor,     // the editor's own buttons and My levels'
    Screen,     // the menu's row of screens (game/ui/MenuRow) and the buttons of a screen on the
                // stack (game/ui/ScreenStack)
    Overlay,    // the sharing overlay's (game/play/SharingOverlay): pills, solved card, code entry
};
constexpr std::size_t kControlButtonKinds = static_cast<std::size_t>(ControlButton::Overlay) + 1;

struct ControlKey {
    std::string chord;  // "ctrl+shift+z", as chordText writes it
    unsigned frontEnds = kEveryFrontEnd;
};

struct Control {
    std::string name;  // "undo"; the button's name where it has one
    ControlButton button = ControlButton::None;
    // What its keys do: a game key, or one of the window's own outcomes.
    GameKey action = GameKey::Menu;
    KeyOutcome outcome = KeyOutcome::Taken;
    std::vector<ControlKey> keys;
    bool repeats = false;  // a held key runs on (the arrows); the others act once a press
    // Its line in --help and README: the keys as a player reads them, and what they do. A
    // control sharing the line above has no keys text.
    std::string keysText, text;
    // The menu's keyboard focus reaches its button (Tab, Shift+Tab, Home, the arrows).
    bool menuFocus = false;
    // A button's image, its other look (dimmed while it has nothing to do, or a toggle's off
    // image), when it shows the first, and what a tap (or its key, which presses it) does
    // whichever look shows; true when it acted.
    Texture GameAssets::*image = nullptr;
    Texture GameAssets::*dimmed = nullptr;
    bool (*live)(const ControlParts&) = nullptr;
    bool (*act)(const ControlParts&) = nullptr;
    // While it has nothing to do, its place lent to another button (not drawn at all).
    bool (*placeLent)(const ControlParts&) = nullptr;
};

const std::vector<Control>& controls();
// The control named `name`; nullptr for none.
const Control* controlNamed(const std::string& name);
// Presses a control's button whichever look it shows, as a tap would, in the next GUI pass.
void pressButtonOf(Gui& gui, const GameAssets& assets, const Control& control);
// The control a chord of front end `from` works; nullptr for none. Shift counts only with Ctrl
// (Shift+Z is Z), and Alt and Meta combinations are never the game's.
const Control* controlForChord(const KeyChord& chord, unsigned from);
// The names a replay's tap-button takes, in the table's order, and "notice".
std::vector<std::string> buttonNames();
// The play screen's buttons, in the table's order (their places go by it).
const std::vector<const Control*>& playButtons();
// The buttons of one kind, in the table's order.
const std::vector<const Control*>& buttonsOf(ControlButton kind);
// The buttons the menu's focus reaches besides the level discs, in the table's order.
std::vector<std::string> menuFocusNames();
// The key names a replay's key takes, in the table's order ("z", "ctrl+z", ...).
std::vector<std::string> replayKeyNames();
