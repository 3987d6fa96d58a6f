// The local interstitial card's life: shown, counted down, closed.
#include "platform/local/LocalAds.h"

namespace {

constexpr const char* kVideoPlacement = "video";

}  // namespace

bool LocalAds::isReady(const std::string& placement) {
    return enabled_ && !showing_ && placement == kVideoPlacement;
}

void LocalAds::show(const std::string& placement) {
    if (!isReady(placement)) return;
    showing_ = true;
    shownFor_ = 0;
    log_.info("Ad: showing the local \"" + placement + "\" card");
}

bool LocalAds::advance(float dt, bool clicked) {
    if (!showing_) return false;
    shownFor_ += dt;
    if (clicked || shownFor_ >= kCardSeconds) showing_ = false;
    return showing_;
}
