// The level-select menu: building and opening it, its slide-in, scrolling and fling, level
// clicks; and how progress decides and colours its discs.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "game/ui/MenuEntries.h"

class BoardView;
class Motion;
class CameraRig;
class Hud;
class MenuBand;
class MenuRow;
class MenuTouch;
class Mesh;
class PlayFlow;
class Prefs;
class Sounds;

enum class MenuDiscState { Locked, Unlocked, Completed };

// Level 0 is always open; any other level opens once its predecessor is solved.
MenuDiscState menuDiscState(const Prefs& prefs, int levelI);
Color menuDiscColor(MenuDiscState state);
const char* menuDiscStateName(MenuDiscState state);

// What the menu asks of the game's other parts, by the names the game gives them. `host`
// gives the scene and the services once the game is on the scene; `sounds` is the game's own
// pointer to its sounds, set when it wakes.
struct LevelMenuParts {
    const Component& host;
    PlayFlow& flow;
    MenuEntries& entries;
    CameraRig& rig;
    BoardView& view;
    const Hud& hud;
    const MenuBand& band;
    Sounds* const& sounds;
    const Motion& motion;
    const MenuTouch& touch;
    MenuRow& row;
};

class LevelMenu {
public:
    explicit LevelMenu(const LevelMenuParts& parts) : g(parts) {}

    static constexpr int kMenuColumns = 5;  // discs per menu row
    static constexpr float kDiscRadius = 0.5f;
    // Where the menu mesh hangs under the menu root.
    static constexpr Vec3 kMenuMeshOffset{-3, -2, -1};

    SceneObject* menu = nullptr;
    Mesh* menu_mesh = nullptr;
    bool menuHasNumbers = false;
    const TextLabel* menuText = nullptr;
    std::vector<TextLabel*> menuNumbers;
    bool scrolling = false;
    float scrollStart = 0, scrollDelta = 0, scrollTarget = 0, scrollTime = 0;
    std::vector<float> scrollDeltas = std::vector<float>(5, 0.0f);
    Vec3 menuStartPos, menuScrollTo;

    // Finds the menu root "Menu" and makes the menu mesh "menu_mesh" under it.
    void createMesh(Scene& scene);
    // A button over the menu took the press: the menu does not scroll with it.
    void stopScrolling() { scrolling = false; }
    void enableMenu();
    void disableMenu();
    void animateMenu(float animationLength);
    // One frame of the open menu: scrolling, the fling, the bounce back, a tap on a disc.
    void handleMenu();
    // Wheel or touchpad steps (positive down) push the menu as a fling does, bounce and all.
    void wheel(float steps);
    // Scrolls the menu just far enough that level index `levelI`'s disc shows.
    void showLevel(int levelI);
    // Scrolls the menu back to its top, where its plates and row of screens show.
    void showTop();
    // Where the disc of level index `levelI` is in the world, as the menu stands now.
    Vec3 discPosition(int levelI) const;
    // The world x of the middles of the menu's column `column` (0 to 4).
    float columnX(int column) const;
    // Where the first row's discs are in the world with the menu at rest.
    WorldBox firstRowAtRest() const;
    // How high the menu reaches at rest (its root at 0, under the camera at the origin): the
    // top of its title, in world units.
    static float topAtRest();
    // `size`, or more where needed: the five columns whole across the screen and, at rest,
    // everything from the title down to the first row's discs whole between top and bottom.
    float sizeToShowWhole(float size) const;
    // The camera's size the menu opens at, before sizeToShowWhole.
    float openingSize() const;

private:
    void restoreBoard();

    LevelMenuParts g;
};

// The state that disc `levelI` shows in the menu mesh as last drawn; empty when not drawn.
std::optional<MenuDiscState> menuDiscStateShown(const LevelMenu& menu, int levelI);
