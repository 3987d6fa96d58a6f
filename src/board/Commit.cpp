// Judging a released stripe: commit, rejection, completion of the level and the ad.
#include "game/Game.h"

void Game::finishDrag() {}
bool Game::areCloseColorsEnough(const RYB&, const RYB&) { return false; }
void Game::ShowVideoInterstitialAd() {}
