// Screen positions of cells, menu discs and buttons.
#include "app/replay/ScreenPoints.h"

#include "engine/Screen.h"

#include "game/Game.h"

std::optional<Vec3> cellScreenPoint(Game& game, const Screen& screen, int column, int row) {
    if (!game.currentLevel || !game.cam()) return std::nullopt;
    Vec3 world{game.gridSpacing * static_cast<float>(column), -game.gridSpacing * static_cast<float>(row), 0};
    return Camera::worldToScreen(game.boardCameraPosition(), game.cam()->orthographicSize, screen, world);
}

std::optional<Vec3> levelDiscScreenPoint(Game& game, int level) {
    if (!game.menu || !game.menu->activeInHierarchy() || !game.cam()) return std::nullopt;
    constexpr float kMenuMeshX = -3, kMenuMeshY = -2;
    // Five discs to a row: the row and column are whole numbers before they become positions.
    const int row = level / 5, column = level % 5;
    Vec3 world{game.gridSpacing * static_cast<float>(column) + kMenuMeshX,
               -game.gridSpacing * static_cast<float>(row) + kMenuMeshY + game.menu->position().y,
               0};
    return game.cam()->worldToScreenPoint(world);
}

std::optional<Vec3> buttonScreenPoint(Game& game, const Screen& screen, const std::string& name) {
    const float b = 64 * game.UIScale;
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
