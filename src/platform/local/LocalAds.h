// The advertising service of the desktop game. Nothing is fetched: with ads switched on
// (--ads) the "video" placement is a local full-screen card that closes on a click or after a
// few seconds, and the game waits meanwhile; otherwise no placement is ever ready.
#pragma once

#include <string>

#include "engine/Ads.h"
#include "engine/Log.h"

class LocalAds : public Ads {
public:
    static constexpr float kCardSeconds = 5;

    LocalAds(bool enabled, Log& log) : enabled_(enabled), log_(log) {}

    bool isReady(const std::string& placement) override;
    void show(const std::string& placement) override;

    bool showing() const override { return showing_; }
    float secondsLeft() const { return kCardSeconds - shownFor_; }
    // Moves the card's clock on; a click closes it. Returns whether the card still shows.
    bool advance(float dt, bool clicked) override;

private:
    bool enabled_;
    Log& log_;
    bool showing_ = false;
    float shownFor_ = 0;
};
