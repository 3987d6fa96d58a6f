// Counting and storing the time played.
#include "game/store/PlayTime.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Prefs.h"

namespace {

constexpr double kStoreEvery = 60;  // seconds

}  // namespace

void PlayTime::add(double seconds) {
    // The test also turns away NaN, which would spoil the sum for good.
    if (seconds > 0) counted_ += seconds;
}

long PlayTime::total(const Prefs& prefs) const {
    return static_cast<long>(prefs.get(kKey)) + static_cast<long>(std::floor(counted_));
}

void PlayTime::store(Prefs& prefs, bool now) {
    if (counted_ < (now ? 1 : kStoreEvery)) return;
    const double whole = std::floor(counted_);
    const long stored = prefs.get(kKey);
    // Adding as doubles avoids int overflow; the stored time stops at INT_MAX.
    const double sum = std::min(static_cast<double>(INT_MAX), static_cast<double>(stored) + whole);
    prefs.set(kKey, static_cast<int>(sum));
    // The fraction stays for later: from 61.4 seconds, 61 are stored and 0.4 kept.
    counted_ -= whole;
}
