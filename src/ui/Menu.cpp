// The level-select menu: building and opening it, its slide-in, scrolling and level clicks.
#include "game/Game.h"

void Game::enableMenu() { gameState = States::LOAD_MENU; }
void Game::disableMenu() {}
void Game::animateMenu(float) {}
void Game::handleMenu() {}
