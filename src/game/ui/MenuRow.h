// The menu's row of other screens, between the day's plate and the first row of discs: "Make a
// level", "My levels" once one is saved, "Statistics", "Enter a code", and the desktop's speech
// toggle where speech can work. Each is a rounded plate that opens its screen (the toggle turns
// speech on or off); the row scrolls with the menu and hides while under the band at the
// top. A new screen reached from the menu is a line of the row's table (MenuRow.cpp).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Gui.h"
#include "game/art/PlateArt.h"
#include "game/ui/MenuEntries.h"

class CameraRig;
class Component;
class EditorScreen;
class MyLevelsScreen;
class Hud;
class LevelMenu;
class MenuBand;
class MenuTouch;
class PlayControls;
class PlayFlow;
class StatisticsScreen;

struct MenuRowParts {
    const Component& host;
    PlayFlow& flow;
    LevelMenu& levelMenu;
    CameraRig& rig;
    const MenuBand& band;
    const Hud& hud;
    EditorScreen& maker;
    MyLevelsScreen& myLevels;
    StatisticsScreen& statistics;
    const MenuTouch& touch;
    PlayControls& controls;
};

class MenuRow {
public:
    static constexpr std::size_t kMostEntries = 6;

    explicit MenuRow(const MenuRowParts& parts) : g(parts) {}

    // Opens the code entry (the sharing overlay's, which takes the plate's press and acts when
    // it lifts, as a page must to raise the keyboard); set by the session.
    std::function<void()> enterCode;

    // The entries that show now, by name, in their order (worked out again only when one
    // comes or goes).
    const std::vector<std::string>& shown() const;
    // Where the entry `name` is in GUI units while the menu shows it.
    std::optional<Rect> rect(const std::string& name) const;
    // Where a tap reaches it then (MenuTouch), in GUI units.
    std::optional<Rect> touchRect(const std::string& name) const;
    // The plates of the entries `names` in the menu mesh's frame, in their order.
    static std::vector<std::pair<std::string, WorldBox>> plateBoxes(
        const std::vector<std::string>& names);
    // Opens the entry's screen; false for no entry of that name showing.
    bool open(const std::string& name);
    // Draws the row over the menu (the menu's tap test opens an entry: LevelMenu::handleMenu).
    void guiPass();

private:
    // The shown entries' plates in the menu mesh's frame, kept with shown_.
    const std::vector<std::pair<std::string, WorldBox>>& shownBoxes() const;

    MenuRowParts g;
    mutable std::vector<std::string> shown_;
    mutable std::vector<std::pair<std::string, WorldBox>> shownBoxes_;
    PlateImages plates_;
    // Each entry's words; the commands keep their addresses until the frame is drawn.
    std::array<GuiSkin, kMostEntries> skins_;
};
