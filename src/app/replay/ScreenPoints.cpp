// Screen positions of cells, menu discs and buttons.
#include "app/replay/ScreenPoints.h"

#include "engine/Screen.h"

#include "game/Game.h"

std::optional<Vec3> cellScreenPoint(Game& game, const Screen& screen, int column, int row) {
    if (!game.flow.currentLevel || !game.rig.cam()) return std::nullopt;
    Vec3 world{game.rig.gridSpacing * static_cast<float>(column), -game.rig.gridSpacing * static_cast<float>(row), 0};
    return Camera::worldToScreen(game.rig.boardCameraPosition(), game.rig.cam()->orthographicSize, screen, world);
}

std::optional<Vec3> levelDiscScreenPoint(Game& game, int level) {
    if (!game.levelMenu.menu || !game.levelMenu.menu->activeInHierarchy() || !game.rig.cam()) return std::nullopt;
    constexpr float kMenuMeshX = -3, kMenuMeshY = -2;
    Vec3 world{game.rig.gridSpacing * static_cast<float>(level % 5) + kMenuMeshX,
               -game.rig.gridSpacing * static_cast<float>(level / 5) + kMenuMeshY + game.levelMenu.menu->position().y, 0};
    return game.rig.cam()->worldToScreenPoint(world);
}

std::optional<Vec3> buttonScreenPoint(Game& game, const Screen& screen, const std::string& name) {
    const float b = 64 * game.hud.UIScale;
    float x;
    if (name == "sound")
        x = 1000 - b - 20;
    else if (name == "menu")
        x = 30;
    else if (name == "next")
        x = 1000 - 120;
    else if (name == "prev")
        x = 1000 - 120 - b;
    else
        return std::nullopt;
    const float s = static_cast<float>(screen.width) / 1000.0f;
    float guiX = x + b / 2, guiY = 20 + b / 2;
    return Vec3{guiX * s, static_cast<float>(screen.height) - guiY * s, 0};
}
