// The on-screen buttons (menu, previous, next, the sound toggle in the menu), the level label
// that slides in and out, and the help screens. The GUI is 1000 units wide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"

class Game;

class Hud {
public:
    explicit Hud(Game& game) : g(game) {}

    // The GUI's layout, shared by everything drawn in the GUI pass.
    static constexpr float kGuiWidth = 1000;      // the screen's width in GUI units
    static constexpr float kButtonBaseSize = 64;  // a button's side before UIScale
    static constexpr float kEdgeMargin = 20;      // buttons keep this far from the edges

    const GuiSkin* guiskin = nullptr;
    const Texture* menuTexture = nullptr;
    const Texture* prevTexture = nullptr;
    const Texture* nextTexture = nullptr;
    const Texture* nextDisabledTexture = nullptr;
    const Texture* prevDisabledTexture = nullptr;
    const Texture* audioOnTexture = nullptr;
    const Texture* audioOffTexture = nullptr;
    const Texture* marksOnTexture = nullptr;
    const Texture* marksOffTexture = nullptr;
    const Texture* help1Texture = nullptr;
    const Texture* help2Texture = nullptr;
    const Texture* help3Texture = nullptr;
    const Texture* help3NoKeysTexture = nullptr;  // help3 for a player who has used no key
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
    // Screen pixels per GUI unit.
    float guiScale() const;
    // Where a tap reaches a button of the screen shown now, by name as buttonRect takes them:
    // its drawing grown towards a fingertip's size (TouchTargets). Empty for a button not shown.
    std::optional<Rect> touchRect(const std::string& name) const;
    // The menu's toggles' touch areas (sound, marks), clear of the menu at rest.
    std::vector<Rect> menuTouchRects() const;
    // The play screen's, in playScreenButtonRects' order, clear of the board's cells.
    std::vector<Rect> playTouchRects() const;

private:
    // The paint marks toggle, in the menu beside the sound toggle.
    void marksToggle();

    Game& g;
};
