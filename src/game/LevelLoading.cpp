// Level loading, camera sizing and the grid-to-world mapping.
#include "game/Game.h"
#include "platform/Services.h"

void Game::loadLevel(int, bool) {}
void Game::loadLevelWithData(Level&, bool) {}
void Game::loadNextLevel(bool) {}
void Game::setCameraSize(bool, float) {}
int Game::getGridX(float) const { return 0; }
int Game::getGridY(float) const { return 0; }
Int2 Game::getGrid(Vec3) const { return {}; }
bool Game::inGrid(int, int) const { return false; }

Camera* Game::cam() {
    if (!cameraRef) {
        cameraRef = object().getComponent<Camera>();
        if (!cameraRef) services().log.error("Camera not found!");
    }
    return cameraRef;
}
