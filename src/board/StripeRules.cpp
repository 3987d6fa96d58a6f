// Committed stripes on the board: lookup, crossing tests, removal and the paint bookkeeping.
#include "game/Game.h"

int Game::alreadyStripeInThere(const std::vector<std::int32_t>&) const { return -1; }
bool Game::isStripedCrossed(int) { return false; }
bool Game::isStripeCrossedXY(int, int, int) { return false; }
void Game::deleteStripe(int) {}
void Game::clearStripe(Int2, Int2) {}
int Game::countStripes() const { return 0; }
void Game::applyRemovalRule(int) {}
