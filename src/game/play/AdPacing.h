// The interstitial ad after a solved level, at most every 90 seconds of game clock.
#pragma once

class Component;

class AdPacing {
public:
    // `host` gives the services once the game is on the scene.
    explicit AdPacing(const Component& host) : host_(host) {}

    float nextAdShowtime = 100;

    // Shows the "video" placement when it is ready and the spacing has passed.
    void ShowVideoInterstitialAd();

private:
    const Component& host_;
};
