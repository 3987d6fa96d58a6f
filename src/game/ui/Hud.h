// The on-screen buttons (menu, previous, next, the sound toggle in the menu), the level label
// that slides in and out, and the help screens' images (game/ui/HelpScreen draws them). The GUI is
// 1000 units wide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "game/ui/Controls.h"
#include "game/ui/CornerLabel.h"
#include "game/ui/TouchTargets.h"

class BoardView;
class MenuRow;
class ScreenStack;
class CameraRig;
class Motion;
class Component;
class GeneratedPlay;
class History;
class KeyboardPlay;
class LevelMenu;
class MenuEntries;
class PaintAid;
class PlayControls;
class PlayFlow;

// What the HUD asks of the game's other parts, by the names the game gives them; `host` gives
// the services once the game is on the scene.
// The help screen a level shows: how to draw on the first, how stripes mix on the fourth before
// a mistake, and how a stripe must match its dot after one.
enum class HelpShown { HowToDraw, StripesMix, MatchTheDot };
HelpShown helpShown(int levelI, int fails);

struct HudParts {
    const Component& host;
    PlayFlow& flow;
    const GeneratedPlay& generated;
    LevelMenu& levelMenu;
    const MenuEntries& entries;
    BoardView& view;
    PaintAid& aid;
    PlayControls& controls;
    KeyboardPlay& keys;
    const History& history;
    const CameraRig& rig;
    const Motion& motion;
    const MenuRow& menuRow;
    const ScreenStack& screens;
};

class Hud {
public:
    explicit Hud(const HudParts& parts)
        : corner(parts.host, parts.flow, parts.generated, *this, parts.controls), g(parts) {}

    // The GUI's layout, shared by everything drawn in the GUI pass.
    static constexpr float kGuiWidth = 1000;      // the screen's width in GUI units
    static constexpr float kButtonBaseSize = 64;  // a button's side before UIScale
    static constexpr float kEdgeMargin = 20;      // buttons keep this far from the edges

    const GuiSkin* guiskin = nullptr;
    // Where the top buttons' images are (the controls table names them).
    const GameAssets* assets = nullptr;
    const Texture* help1Texture = nullptr;
    const Texture* help2Texture = nullptr;
    const Texture* help3Texture = nullptr;
    const Texture* help3NoKeysTexture = nullptr;  // help3 for a player who has used no key
    // The level's name in a corner during play.
    CornerLabel corner;
    float animateGUIx = 0;
    float UIScale = 1.5f;

    void guiPass();
    // The buttons at the top: the sound toggle and, left of it, the paint marks toggle in the
    // menu; menu, previous and next during play.
    enum class TopButton { Sound, Marks, Menu, Prev, Next };
    Rect topButtonRect(TopButton button) const;
    // Where a button is, in GUI units from the top left, by its control's name: "sound", "marks",
    // "menu", "prev", "next", a menu entry's or a play control's.
    std::optional<Rect> buttonRect(const std::string& name) const;
    // Every button of the play screen (menu, previous, next and the play controls).
    std::vector<Rect> playScreenButtonRects() const;
    // Whether the menu is the screen on top: no editor, My levels or other screen over it.
    bool menuOnTop() const;
    // Screen pixels per GUI unit.
    float guiScale() const;
    // The screen's height in GUI units.
    float guiHeight() const;
    // Where a tap reaches a button of the screen shown now, by name as buttonRect takes them:
    // its drawing grown towards a fingertip's size (TouchTargets). Empty for a button not shown.
    std::optional<Rect> touchRect(const std::string& name) const;
    // Every touch area of the screen shown now, by name: worked out once a frame, and again
    // within it where the state, the screen or the camera changed.
    const NamedTouchAreas& namedTouchAreas() const;
    // The menu's toggles' touch areas (sound, marks), clear of the menu at rest.
    std::vector<Rect> menuTouchRects() const;
    // The play screen's, in playScreenButtonRects' order, clear of the board's cells.
    std::vector<Rect> playTouchRects() const;
    // The next GUI pass takes a press on the button named `name` ("prev", "sound"), whichever
    // look it shows, as a tap on it.
    void press(const std::string& name) const;

private:
    // On a screen lying on its side, the menu's columns of discs would pass under the marks
    // toggle beside the sound toggle but leave the sound toggle clear: the marks toggle goes
    // under the sound toggle, so that the band over the toggles cuts no column.
    bool marksUnderSound(const Rect& beside) const;
    // The top buttons of one kind from the controls table, each in the look its row gives; a
    // press does the row's action.
    void topButtons(Gui& gui, ControlButton kind, const ControlParts& parts,
                    const NamedTouchAreas& areas);

    HudParts g;
    struct AreasFor {
        long frame = -1;
        int state = -1, width = 0, height = 0;
        float size = 0;  // the camera's
    };
    mutable AreasFor areasFor_;
    mutable NamedTouchAreas areas_;
};
