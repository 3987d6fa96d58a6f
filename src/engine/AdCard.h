// A stand-in ad card's countdown: it covers the game for a few seconds or until a click, and
// shows the whole seconds left, so it looks the same between one whole second and the next.
#pragma once

#include <algorithm>
#include <cmath>

class AdCard {
public:
    explicit AdCard(float seconds) : seconds_(seconds) {}

    bool showing() const { return showing_; }
    void show() {
        showing_ = true;
        shownFor_ = 0;
    }
    // Moves the card's clock on; a click closes it. Returns whether it still shows.
    bool advance(float dt, bool clicked) {
        if (!showing_) return false;
        shownFor_ += dt;
        if (clicked || shownFor_ >= seconds_) showing_ = false;
        return showing_;
    }
    float secondsLeft() const { return seconds_ - shownFor_; }
    // The number the card shows: the seconds left, rounded up, never below 1.
    int secondsShown() const { return shownAfter(shownFor_); }
    // How many more frames of `dt` seconds leave the card on screen looking as it does now.
    int framesLookingTheSame(float dt) const {
        if (!showing_ || !(dt > 0)) return 0;
        const int now = secondsShown();
        int frames = 0;
        // The same float sums advance() makes, so the count is exact for frames of `dt`.
        for (float shown = shownFor_ + dt; shown < seconds_ && shownAfter(shown) == now;
             shown += dt)
            ++frames;
        return frames;
    }

private:
    int shownAfter(float shownFor) const {
        return std::max(1, static_cast<int>(std::ceil(seconds_ - shownFor)));
    }

    float seconds_;
    bool showing_ = false;
    float shownFor_ = 0;
};
