// Pacing the interstitial ad.
#include "game/play/AdPacing.h"

#include "engine/Scene.h"
#include "engine/Services.h"

namespace {

constexpr float kAdSpacingSeconds = 90;
constexpr const char* kAdPlacement = "video";

}  // namespace

void AdPacing::ShowVideoInterstitialAd() {
    Services& s = host_.services();
    const double now = s.time.time;
    if (now >= nextAdShowtime && s.ads.isReady(kAdPlacement)) {
        s.ads.show(kAdPlacement);
        // An ad shown at 120 moves the next to 210. When none is ready the time stays put, so the
        // next call tries again.
        nextAdShowtime = static_cast<float>(now + kAdSpacingSeconds);
    }
}
