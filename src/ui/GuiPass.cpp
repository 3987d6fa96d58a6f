// The GUI pass: sound toggle, menu/next/previous buttons, the sliding level label, help screens.
#include "game/Game.h"

void Game::guiPass() {}
