// The interstitial ad after a solved level, at most every 90 seconds of game clock.
#pragma once

class Game;

class AdPacing {
public:
    explicit AdPacing(Game& game) : g(game) {}

    float nextAdShowtime = 100;

    // Shows the "video" placement when it is ready and the spacing has passed.
    void ShowVideoInterstitialAd();

private:
    Game& g;
};
