// The menu's row of other screens, between the day's plate and the first row of discs: "Make a
// level", "My levels" once one is saved, "Statistics", and the desktop's speech toggle where
// speech can work. Each is a rounded plate that opens its screen (the toggle turns speech on or
// off); the row scrolls with the menu and hides while under the band at the top. A new screen
// reached from the menu is a line of the row's table (MenuRow.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "game/art/PlateArt.h"

class CameraRig;
class Component;
class EditorScreen;
class MyLevelsScreen;
class Hud;
class LevelMenu;
class MenuBand;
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
    PlayControls& controls;
};

class MenuRow {
public:
    static constexpr std::size_t kMostEntries = 6;

    explicit MenuRow(const MenuRowParts& parts) : g(parts) {}

    // The entries that show now, by name, in their order.
    std::vector<std::string> shown() const;
    // Where the entry `name` is in GUI units while the menu shows it.
    std::optional<Rect> rect(const std::string& name) const;
    // Opens the entry's screen; false for no entry of that name showing.
    bool open(const std::string& name);
    // Draws the row over the menu; a tap on an entry opens its screen.
    void guiPass();

private:
    MenuRowParts g;
    PlateImages plates_;
    // Each entry's words; the commands keep their addresses until the frame is drawn.
    std::array<GuiSkin, kMostEntries> skins_;
};
