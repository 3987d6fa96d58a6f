// The streak of days solved, kept in the preferences.
#include "game/store/DailyStreak.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "game/store/StoredKeys.h"

namespace {

constexpr const char* kLastSolvedKey = StoredKeys::kDailyLastSolved;
constexpr const char* kStreakKey = StoredKeys::kDailyStreak;
constexpr const char* kBestKey = StoredKeys::kDailyBest;

}  // namespace

bool DailyStreak::solved(std::int64_t today) const {
    return prefs_.has(kLastSolvedKey) && prefs_.get(kLastSolvedKey) == today;
}

// A last day of 10 keeps the streak alive on days 10 and 11; on day 12, or on any day before 10,
// it reads as 0. The stored number itself is left alone here.
int DailyStreak::current(std::int64_t today) const {
    if (!prefs_.has(kLastSolvedKey)) return 0;
    const std::int64_t last = prefs_.get(kLastSolvedKey);
    return last == today || last + 1 == today ? std::max(0, prefs_.get(kStreakKey)) : 0;
}

int DailyStreak::best() const { return std::max(0, prefs_.get(kBestKey)); }

void DailyStreak::markSolved(std::int64_t today) {
    if (solved(today)) return;
    // Must come before the last day is overwritten, since current() reads it: with 4 stored
    // yesterday this gives 5, after a gap 1.
    const int streak = current(today) + 1;
    prefs_.set(kLastSolvedKey, static_cast<int>(today));
    prefs_.set(kStreakKey, streak);
    if (streak > best()) prefs_.set(kBestKey, streak);
}
