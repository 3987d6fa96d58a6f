// The advertising service of the desktop game. Nothing is fetched: with ads switched on
// (--ads) the "video" placement is a local full-screen card that closes on a click or after a
// few seconds, and the game waits meanwhile; otherwise no placement is ever ready.
#pragma once

#include <string>

#include "engine/AdCard.h"
#include "engine/Ads.h"
#include "engine/Log.h"

class LocalAds : public Ads {
public:
    static constexpr float kCardSeconds = 5;

    LocalAds(bool enabled, Log& log) : enabled_(enabled), log_(log) {}

    bool isReady(const std::string& placement) override;
    void show(const std::string& placement) override;

    bool showing() const override { return card_.showing(); }
    float secondsLeft() const { return card_.secondsLeft(); }
    // The whole seconds left, as the card shows them.
    int secondsShown() const { return card_.secondsShown(); }
    // Moves the card's clock on; a click closes it. Returns whether the card still shows.
    bool advance(float dt, bool clicked) override;
    int framesLookingTheSame(float dt) const override { return card_.framesLookingTheSame(dt); }

private:
    bool enabled_;
    Log& log_;
    AdCard card_{kCardSeconds};
};
