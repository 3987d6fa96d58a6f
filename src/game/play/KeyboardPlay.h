// Playing by keys: a cell cursor the arrows move; Space or Enter on a dot begins a stripe, an
// arrow runs it to the next dot that way, Space or Enter lays it, Esc lets go of it. The keys
// drive the same gesture as a pointer, through a pointer held at the cell the stripe reaches.
// On a help screen or in the pause after a solved level, Space or Enter goes on; in the menu
// the keys move a focus over the level discs and the menu's buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "engine/Math.h"
#include "rules/Int2.h"

class CameraRig;
class EditorScreen;
class ScreenStack;
class Component;
class DragGesture;
class Hud;
class LevelMenu;
class MenuEntries;
class MenuRow;
class PlayFlow;

// What keyboard play asks of the game's other parts, by the names the game gives them; `host`
// gives the services once the game is on the scene.
struct KeyboardPlayParts {
    const Component& host;
    PlayFlow& flow;
    DragGesture& gesture;
    const CameraRig& rig;
    const Hud& hud;
    LevelMenu& levelMenu;
    MenuEntries& entries;
    EditorScreen& maker;
    ScreenStack& screens;
    MenuRow& menuRow;
};

class KeyboardPlay {
public:
    explicit KeyboardPlay(const KeyboardPlayParts& parts) : g(parts) {}

    const Texture* cursorTexture = nullptr;
    // The cell under the cursor, once an arrow has shown it.
    std::optional<Int2> cursor;
    // A key of the game came from a keyboard in this run: the help then names keys.
    bool keyboardUsed = false;
    // The menu's focused level index, once a key has moved it.
    std::optional<int> focus;
    // Or the menu's focused button ("sound", "daily", ...): Tab and Home reach them.
    std::optional<std::string> buttonFocus;
    // The code pill is drawn over the game by the session: where it is and its press, which
    // the session gives.
    std::function<std::optional<Rect>(const std::string&)> overlayRect;
    std::function<bool(const std::string&)> pressOverlay;

    // A key of the game came from a keyboard.
    void keyboardInUse() { keyboardUsed = true; }
    // Queued for the next frame's update.
    void press(GameKey key) { queued_.push_back(key); }
    // The queued keys, before the state machine runs.
    void run();
    // A stripe is being drawn by keys: the gesture follows pointer() instead of the pointer.
    bool drawing() const { return drawing_; }
    Vec3 pointer() const { return pointer_; }
    // The cursor ring (during play) or the focus ring (in the menu).
    void guiPass(Gui& gui, float scale);
    // A new level: the cursor stays where it was if it is on the board.
    void levelLoaded();

private:
    void playKey(GameKey key);
    void drawKey(GameKey key);
    void menuKey(GameKey key);
    // Tab (step 1) and Shift+Tab (-1) over the menu's buttons, then its discs, round again.
    void cycleFocus(int step);
    // The menu's buttons the focus reaches now, in their order (My levels only once a level
    // is kept).
    std::vector<std::string> focusNames() const;
    std::optional<Rect> buttonRect(const std::string& name) const;
    // Space or Enter in the menu: the focused disc or button, or with no focus the first open
    // level not yet solved.
    void selectInMenu();
    void openLevel(int levelI);
    // Where cell `c`'s centre is on the screen now, in pixels from the bottom left.
    Vec3 screenPoint(Int2 c) const;

    KeyboardPlayParts g;
    std::vector<GameKey> queued_;
    bool drawing_ = false;
    Vec3 pointer_;
};
