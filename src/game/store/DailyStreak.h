// The puzzle-of-the-day streak: days solved one after another, under the stored keys
// "daily_last_solved" (the day number of the last day solved), "daily_streak" and
// "daily_best". The catalogue's keys are not touched.
#pragma once

#include <cstdint>

class Prefs;

class DailyStreak {
public:
    explicit DailyStreak(Prefs& prefs) : prefs_(prefs) {}

    // The streak as it stands on `today`: 0 once a day has gone by unsolved.
    int current(std::int64_t today) const;
    int best() const;
    bool solved(std::int64_t today) const;
    // Today's puzzle is solved: the streak grows if yesterday's was, else starts again at 1.
    void markSolved(std::int64_t today);

private:
    Prefs& prefs_;
};
