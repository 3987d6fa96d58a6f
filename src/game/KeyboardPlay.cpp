// Keyboard play on the board and in the menu.
#include "game/KeyboardPlay.h"

#include <algorithm>

#include "engine/Services.h"
#include "game/Game.h"
#include "game/Hud.h"
#include "game/LevelMenu.h"
#include "game/Sounds.h"
#include "rules/Levels.h"

namespace {

// Turns queued key presses into play on the board, on the help screen and in the menu. run() hands
// each key to a handler picked by the game state, and the handlers move either cursor (a board
// cell) or focus (a menu level). Select on a cell starts a drag, and drawing_ marks that drag as
// the keyboard's own until it is released, cancelled or ended elsewhere. guiPass() draws the
// marker where the cursor or focus stands.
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

// The cursor carries over if its cell exists on the new board: (4, 4) survives on 5 by 5 and is
// dropped on 4 by 4. The level test comes first because inGrid() reads the current level.
void KeyboardPlay::levelLoaded() {
    drawing_ = false;
    if (cursor && (!g.flow.currentLevel || !g.rig.inGrid(cursor->x, cursor->y))) cursor.reset();
}

void KeyboardPlay::run() {
    // A drag can end outside drawKey(); with the flag left set, keys would steer a later drag that
    // the keyboard did not start.
    if (g.flow.gameState != States::DRAGGING) drawing_ = false;
    const Input& input = g.services().input;
    // A tap in the pause after a solved level goes on at once, as Space or Enter does.
    if (input.pressedThisFrame()) g.flow.skipCompletedPause();
    std::vector<GameKey> keys;
    // Swapping empties queued_ before any handler runs, so a key queued meanwhile waits for the
    // next call and cannot disturb the loop.
    keys.swap(queued_);
    for (GameKey key : keys) {
        // The state is read again for each key: Select followed by Right in one batch can start a
        // stripe and then aim it.
        switch (g.flow.gameState) {
            case States::WAITING_INPUT:
                playKey(key);
                break;
            case States::DRAGGING:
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
        g.services().gui.pressButtonShowing(g.hud.prevTexture);
        return;
    }
    if (key == GameKey::PageDown) {
        g.services().gui.pressButtonShowing(g.hud.nextTexture);
        return;
    }
    if (const auto d = arrow(key)) {
        // The first arrow only brings up the cursor in the middle, (2, 2) on a 5 by 5 board,
        // without moving it.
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
        // The state after the call tells whether a drag really began.
        drawing_ = g.flow.gameState == States::DRAGGING;
    }
}

void KeyboardPlay::drawKey(GameKey key) {
    DragGesture& drag = g.gesture;
    if (const auto d = arrow(key)) {
        // The stripe runs to the next dot that way; no dot, and the key does nothing.
        if (!g.flow.board || !g.flow.board->isValidDirection(drag.dragStart, *d)) return;
        const PixelGrid& grid = g.flow.currentLevel->levelData;
        // The search starts at the drag's start, not at the cursor, so a second arrow re-aims the
        // stripe instead of extending it. From (0, 2) with the next dot at (3, 2), Right passes
        // columns 1 and 2 and stops at 3.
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
        cursor = drag.dragStart;
    }
}

void KeyboardPlay::menuKey(GameKey key) {
    const int n = Levels::levelCount();
    // -1 stands for no focus; the first arrow or page key then lands on level 0 instead of
    // stepping.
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
        case GameKey::Home:
            f = 0;
            break;
        case GameKey::End:
            f = n - 1;
            break;
        case GameKey::Select:
            if (focus && (*focus == 0 || g.progress().isSolved(*focus - 1))) {
                g.services().log.info("CLICK: " + std::to_string(*focus));
                g.flow.openFromMenu(*focus);
            }
            return;
        default:
            return;
    }
    // Steps may overshoot either end and are pulled back here: with 30 levels, Right on 29 gives
    // 30 and stays at 29. The bounds need at least one level.
    focus = std::clamp(f, 0, n - 1);
    g.levelMenu.showLevel(*focus);
}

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
    }
    if (!at) return;
    // orthographicSize is half the view's height in world units: 1000 pixels at size 5 make 100
    // pixels per unit.
    const float unitPixels =
        static_cast<float>(g.services().screen.height) / (2 * g.rig.cameraRef->orthographicSize);
    const float side = g.rig.gridSpacing * cells * unitPixels / scale;
    const float h = static_cast<float>(g.services().screen.height);
    // Screen points count y up from the bottom, gui rectangles down from the top, hence h - y;
    // dividing by scale turns pixels into gui units.
    gui.drawTexture({at->x / scale - side / 2, (h - at->y) / scale - side / 2, side, side},
                    cursorTexture);
    (void)Hud::kGuiWidth;
}
