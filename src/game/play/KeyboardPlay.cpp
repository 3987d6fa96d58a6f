// Keyboard play on the board and in the menu.
#include "game/play/KeyboardPlay.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "game/maker/EditorScreen.h"
#include "game/play/DragGesture.h"
#include "game/play/PlayFlow.h"
#include "game/store/Progress.h"
#include "game/ui/Controls.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuEntries.h"
#include "game/ui/MenuRow.h"
#include "game/ui/ScreenStack.h"
#include "game/view/CameraRig.h"
#include "rules/Levels.h"

namespace {

// Turns queued key presses into play on the board and movement in the menu, and draws the ring
// that marks the focus. run() offers each key to the screens and the editor first, then passes it
// on by the flow's current state. On the board a cell cursor moves and a drag is driven through
// the same gesture and flow as a pointer's. In the menu the focus is on a button or on a level
// disc, never both, and the two form one cycle.
constexpr int kMenuPageRows = 4;

std::optional<Int2> arrow(GameKey key) {
    switch (key) {
        case GameKey::Up:
            return Int2(0, -1);  // rows grow downwards
        case GameKey::Down:
            return Int2(0, 1);
        case GameKey::Left:
            return Int2(-1, 0);
        case GameKey::Right:
            return Int2(1, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace

Vec3 KeyboardPlay::screenPoint(Int2 c) const {
    Camera* camera = g.rig.cameraRef;
    return camera ? camera->worldToScreenPoint(g.rig.cellCentre(c)) : Vec3{};
}

// The cursor carries over to the new level where its cell still exists there. A drag begun on the
// former board does not.
void KeyboardPlay::levelLoaded() {
    drawing_ = false;
    if (cursor && (!g.flow.currentLevel || !g.rig.inGrid(cursor->x, cursor->y))) cursor.reset();
}

void KeyboardPlay::run() {
    // A drag can end without a key, so the flag is brought back in line before any key is read.
    if (g.flow.gameState != States::DRAGGING) drawing_ = false;
    const Input& input = g.host.services().input;
    // A tap in the pause after a solved level goes on at once, as Space or Enter does.
    if (input.pressedThisFrame()) g.flow.skipCompletedPause();
    std::vector<GameKey> keys;
    // The queue is emptied before the keys are handled, so one queued meanwhile waits for the next
    // run and cannot disturb this loop.
    keys.swap(queued_);
    for (GameKey key : keys) {
        if (g.screens.key(key) || g.maker.menuKey(key)) continue;
        // What a whole screen on top does not take does nothing under it; under a card (the
        // help, the solved card) the game takes it.
        if (g.screens.covering()) continue;
        // The state is read again for each key: Select followed by Right in one frame starts a
        // stripe and then extends it.
        switch (g.flow.gameState) {
            case States::WAITING_INPUT:
                playKey(key);
                break;
            case States::DRAGGING:
                // Only a drag begun by Select takes keys; during a pointer's drag they are
                // dropped.
                if (drawing_) drawKey(key);
                break;
            case States::MENU:
                menuKey(key);
                break;
            case States::SHOW_HELP:
                if (key == GameKey::Select) g.flow.leaveHelp();
                break;
            case States::LEVEL_COMPLETED:
                if (key == GameKey::Select) g.flow.skipCompletedPause();
                break;
            default:
                break;
        }
    }
}

void KeyboardPlay::playKey(GameKey key) {
    const Level* level = g.flow.currentLevel;
    if (!level) return;
    const PixelGrid& grid = level->levelData;
    if (key == GameKey::PageUp) {
        g.hud.press("prev");
        return;
    }
    if (key == GameKey::PageDown) {
        g.hud.press("next");
        return;
    }
    if (const auto d = arrow(key)) {
        // The first arrow only brings the cursor up at the middle, (3, 3) on a 7 by 7 grid. Later
        // ones move it, and a step over the edge is ignored.
        if (!cursor) {
            cursor = Int2(grid.cols() / 2, grid.rows() / 2);
            return;
        }
        const Int2 next = *cursor + *d;
        if (g.rig.inGrid(next.x, next.y)) cursor = next;
        return;
    }
    if (key == GameKey::Select && cursor) {
        pointer_ = screenPoint(*cursor);
        g.gesture.startDrag(pointer_);
        // The gesture may decline to start, so the flow's state decides whether the keys now draw.
        drawing_ = g.flow.gameState == States::DRAGGING;
    }
}

void KeyboardPlay::drawKey(GameKey key) {
    DragGesture& drag = g.gesture;
    if (const auto d = arrow(key)) {
        // The stripe runs to the next dot that way; no dot, and the key does nothing.
        if (!g.flow.board || !g.flow.board->isValidDirection(drag.dragStart, *d)) return;
        const PixelGrid& grid = g.flow.currentLevel->levelData;
        // The search begins at the stripe's start, not at the cursor, so an arrow in another
        // direction swings the stripe round and the same arrow twice changes nothing. From (2, 3),
        // Right tries (3, 3), then (4, 3), up to the first dot.
        Int2 c = drag.dragStart + *d;
        while (grid.contains(c) && !grid.at(c).isStartColor) c = c + *d;
        if (!grid.contains(c)) return;
        cursor = c;
        pointer_ = screenPoint(c);
        return;
    }
    if (key == GameKey::Select) {
        drawing_ = false;
        g.flow.release();
    } else if (key == GameKey::Cancel) {
        drawing_ = false;
        g.flow.dropStripe();
        // The cursor had run ahead to the stripe's far end; after a cancel it goes back to the dot
        // it started from.
        cursor = drag.dragStart;
    }
}

void KeyboardPlay::menuKey(GameKey key) {
    const int n = Levels::levelCount();
    if (key == GameKey::FocusNext || key == GameKey::FocusPrevious) {
        cycleFocus(key == GameKey::FocusNext ? 1 : -1);
        return;
    }
    if (key == GameKey::Select) {
        selectInMenu();
        return;
    }
    if (key == GameKey::Home) {
        // Back to the top: the first of the menu's buttons.
        const std::vector<std::string> buttons = focusNames();
        focus.reset();
        buttonFocus = buttons.front();
        g.levelMenu.showTop();
        return;
    }
    // End reaches the last level from a button too.
    if (key == GameKey::End) buttonFocus.reset();
    // On a button the arrows step along the buttons and on to the discs.
    if (buttonFocus) {
        // Right and Down sum to 1 and go forward, Left and Up to -1 and go back. Other keys
        // reaching this point do nothing on a button.
        if (const auto d = arrow(key)) cycleFocus(d->x + d->y > 0 ? 1 : -1);
        return;
    }
    // -1 stands for no disc focused; any moving key but End then lands on disc 0.
    int f = focus.value_or(-1);
    switch (key) {
        case GameKey::Left:
            f = f < 0 ? 0 : f - 1;
            break;
        case GameKey::Right:
            f = f < 0 ? 0 : f + 1;
            break;
        case GameKey::Up:
            f = f < 0 ? 0 : f - LevelMenu::kMenuColumns;
            break;
        case GameKey::Down:
            f = f < 0 ? 0 : f + LevelMenu::kMenuColumns;
            break;
        case GameKey::PageUp:
            f = f < 0 ? 0 : f - LevelMenu::kMenuColumns * kMenuPageRows;
            break;
        case GameKey::PageDown:
            f = f < 0 ? 0 : f + LevelMenu::kMenuColumns * kMenuPageRows;
            break;
        case GameKey::End:
            f = n - 1;
            break;
        default:
            return;
    }
    // Arrows and pages stop at the first and last disc, where cycleFocus() wraps round. Left on
    // disc 0 gives -1 and stays at 0.
    focus = std::clamp(f, 0, n - 1);
    g.levelMenu.showLevel(*focus);
}

std::vector<std::string> KeyboardPlay::focusNames() const {
    std::vector<std::string> names;
    const std::vector<std::string>& row = g.menuRow.shown();
    const std::vector<std::string> focusable = menuFocusNames();
    // The first name that opens a screen brings in the whole row at its place; later ones are
    // passed over, or the plates would be listed again for each.
    bool rowAdded = false;
    for (const std::string& name : focusable) {
        const Control* c = controlNamed(name);
        if (!c || c->button != ControlButton::Screen) {
            names.push_back(name);
            continue;
        }
        // The row's plates in the order they show in, those it shows now.
        if (std::exchange(rowAdded, true)) continue;
        for (const std::string& shown : row)
            if (std::find(focusable.begin(), focusable.end(), shown) != focusable.end())
                names.push_back(shown);
    }
    return names;
}

std::optional<Rect> KeyboardPlay::buttonRect(const std::string& name) const {
    if (std::optional<Rect> r = g.hud.buttonRect(name)) return r;
    return overlayRect ? overlayRect(name) : std::nullopt;
}

// Buttons and discs share one numbering, buttons first. With 5 buttons and 20 levels, forward from
// 24 gives 0, and back from 0 gives 24, which is disc 19.
void KeyboardPlay::cycleFocus(int step) {
    const std::vector<std::string> buttons = focusNames();
    const int count = static_cast<int>(buttons.size()) + Levels::levelCount();
    int at = -1;
    if (buttonFocus)
        at = static_cast<int>(std::find(buttons.begin(), buttons.end(), *buttonFocus) -
                              buttons.begin());
    else if (focus)
        at = static_cast<int>(buttons.size()) + *focus;
    // With nothing focused, forward starts at the first button and back at the last disc. Adding
    // count before the second remainder keeps a step below 0 from staying negative.
    at = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    if (at < static_cast<int>(buttons.size())) {
        focus.reset();
        buttonFocus = buttons[static_cast<std::size_t>(at)];
        g.levelMenu.showTop();
    } else {
        buttonFocus.reset();
        focus = at - static_cast<int>(buttons.size());
        g.levelMenu.showLevel(*focus);
    }
}

void KeyboardPlay::selectInMenu() {
    if (buttonFocus) {
        // The first handler to take the name ends the search, so their order matters.
        if (g.entries.activate(*buttonFocus) || g.menuRow.open(*buttonFocus) ||
            (pressOverlay && pressOverlay(*buttonFocus)))
            return;
        // The toggles act through their buttons, as a tap on them does.
        g.hud.press(*buttonFocus);
        return;
    }
    if (focus) {
        // A disc opens only when it is the first or the level before it is solved; Select on a
        // locked one does nothing.
        if (*focus == 0 || Progress(g.host.services().prefs).isSolved(*focus - 1))
            openLevel(*focus);
        return;
    }
    // With no focus, Select goes on to the first unsolved level that is unlocked: with 0 to 2
    // solved, level 3. When all are solved nothing opens.
    for (int i = 0; i < Levels::levelCount(); ++i)
        if ((i == 0 || Progress(g.host.services().prefs).isSolved(i - 1)) &&
            !Progress(g.host.services().prefs).isSolved(i)) {
            openLevel(i);
            return;
        }
}

void KeyboardPlay::openLevel(int levelI) { g.flow.openFromMenu(levelI); }

void KeyboardPlay::guiPass(Gui& gui, float scale) {
    if (!cursorTexture || !g.rig.cameraRef) return;
    const States state = g.flow.gameState;
    std::optional<Vec3> at;
    float cells = 1;
    if ((state == States::WAITING_INPUT || state == States::DRAGGING) && cursor &&
        g.flow.currentLevel) {
        at = screenPoint(*cursor);
    } else if (state == States::MENU && focus) {
        at = g.rig.cameraRef->worldToScreenPoint(g.levelMenu.discPosition(*focus));
        cells = 0.8f;
    } else if (state == States::MENU && buttonFocus) {
        // A focused button gets the ring stretched around it.
        if (const std::optional<Rect> r = buttonRect(*buttonFocus)) {
            constexpr float kAround = 12;
            // The rectangle is already in GUI units, so it is not divided by scale. A button 100
            // wide gets a ring 124 wide.
            gui.drawTexture(
                {r->x - kAround, r->y - kAround, r->width + 2 * kAround, r->height + 2 * kAround},
                cursorTexture);
        }
        return;
    }
    if (!at) return;
    // The orthographic size is half the visible height in world units: 1280 pixels at size 8 make
    // 80 pixels a unit.
    const float unitPixels = static_cast<float>(g.host.services().screen.height) /
                             (2 * g.rig.cameraRef->orthographicSize);
    const float side = g.rig.gridSpacing * cells * unitPixels / scale;
    const float h = static_cast<float>(g.host.services().screen.height);
    // Screen points count up from the bottom and the GUI down from the top, hence h - y. At height
    // 1280, scale 2 and side 40, a point at y 1000 puts the ring's top at 280 / 2 - 20 = 120.
    gui.drawTexture({at->x / scale - side / 2, (h - at->y) / scale - side / 2, side, side},
                    cursorTexture);
    (void)Hud::kGuiWidth;
}
