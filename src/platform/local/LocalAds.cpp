// The local interstitial card's life: shown, counted down, closed.
#include "platform/local/LocalAds.h"

namespace {

// Offers one card for one placement: show goes through isReady, so when disabled, already showing
// or asked for another placement it neither restarts the card nor logs.
constexpr const char* kVideoPlacement = "video";

}  // namespace

bool LocalAds::isReady(const std::string& placement) {
    return enabled_ && !card_.showing() && placement == kVideoPlacement;
}

void LocalAds::show(const std::string& placement) {
    if (!isReady(placement)) return;
    card_.show();
    log_.info("Ad: showing the local \"" + placement + "\" card");
}

bool LocalAds::advance(float dt, bool clicked) { return card_.advance(dt, clicked); }
