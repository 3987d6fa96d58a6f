// The advertising service: whether a placement is ready, show it, and whether it covers the game.
#pragma once

#include <string>

class Ads {
public:
    virtual ~Ads() = default;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    // Whether a shown placement covers the screen; the game waits meanwhile.
    virtual bool showing() const { return false; }
    // Moves a covering placement's clock on; a click may close it. Returns whether it still shows.
    virtual bool advance(float /*dt*/, bool /*clicked*/) { return false; }
    // How many more frames of `dt` seconds a covering placement looks as it does now; 0 when
    // the next one may change it. The game may sleep through them.
    virtual int framesLookingTheSame(float /*dt*/) const { return 0; }
};
