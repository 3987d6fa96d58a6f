// Screen positions of cells, menu discs and buttons.
#include "app/replay/ScreenPoints.h"

#include "engine/Screen.h"
#include "game/Game.h"
#include "game/play/Session.h"

namespace {

// Finds the screen pixel a replay should point at for a cell, a menu disc or a button, and gives
// nullopt when there is nothing to point at. Buttons and editor cells are GUI rectangles and come
// through here to be scaled and flipped; board cells and discs go through the camera. At scale 2
// on a screen 960 high, a rectangle at y 100 and 40 high has its centre at 960 - 240 = 720.
std::optional<Vec3> centre(const std::optional<Rect>& r, const Game& game, const Screen& screen) {
    if (!r) return std::nullopt;
    // GUI units run from the top left; screen pixels from the bottom left.
    const float s = game.hud.guiScale();
    return Vec3{(r->x + r->width / 2) * s,
                static_cast<float>(screen.height) - (r->y + r->height / 2) * s, 0};
}

}  // namespace

std::optional<Vec3> cellScreenPoint(Game& game, const Screen& screen, int column, int row) {
    // The editor's grid while it shows, over the board and the menu.
    if (game.maker.open()) return centre(game.maker.cellRect(Int2(column, row)), game, screen);
    if (!game.play().level() || !game.rig.cam()) return std::nullopt;
    // Rows count downwards while world y runs up, hence the minus.
    Vec3 world{game.rig.gridSpacing * static_cast<float>(column),
               -game.rig.gridSpacing * static_cast<float>(row), 0};
    return Camera::worldToScreen(game.rig.boardCameraPosition(), game.rig.cam()->orthographicSize,
                                 screen, world);
}

std::optional<Vec3> levelDiscScreenPoint(Game& game, int level) {
    // The menu pointer is tested before it is used.
    if (!game.levelMenu.menu || !game.levelMenu.menu->activeInHierarchy() || !game.rig.cam())
        return std::nullopt;
    return game.rig.cam()->worldToScreenPoint(game.levelMenu.discPosition(level));
}

std::optional<Vec3> buttonScreenPoint(Game& game, const Screen& screen, const std::string& name) {
    return centre(game.hud.buttonRect(name), game, screen);
}

std::optional<Vec3> buttonScreenPoint(Session& session, const Screen& screen,
                                      const std::string& name) {
    // "notice" never falls through to the other lookups. For other names the sharing buttons come
    // before the HUD's, so they win if both have the name.
    if (name == "notice") return centre(session.notices().rect(), session.game(), screen);
    if (const std::optional<Rect> r = session.sharing().buttonRect(name))
        return centre(r, session.game(), screen);
    return buttonScreenPoint(session.game(), screen, name);
}
