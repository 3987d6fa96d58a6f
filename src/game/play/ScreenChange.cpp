// Letting go of a drag when the screen changes under it.
#include "game/play/ScreenChange.h"

#include "game/play/PlayFlow.h"

bool dropDragOnScreenChange(PlayFlow& flow) {
    if (flow.gameState != States::DRAGGING) return false;
    flow.dropStripe();
    return true;
}
