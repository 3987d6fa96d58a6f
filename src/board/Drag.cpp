// The drag gesture: press, direction lock, the layout walk, finish detection and the reveal.
#include "game/Game.h"

void Game::startDrag(Vec3) {}
void Game::drag(Vec3) {}
bool Game::isValidDirection(Int2, Int2) { return false; }
void Game::cancelDrag(Vec3, bool) {}
void Game::animateBall(int, int, float) {}
void Game::layoutWalk() {}
