// Letting go of a drag when the screen changes under it.
#include "game/play/ScreenChange.h"

#include "game/Game.h"

bool dropDragOnScreenChange(Game& game) {
    if (game.flow.gameState != States::DRAGGING) return false;
    game.flow.dropStripe();
    return true;
}
