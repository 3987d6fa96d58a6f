// The puzzle of the day: the local calendar date of an instant, and the level that date gives,
// the same for every player on that date.
#pragma once

#include <cstdint>

#include "rules/generator/LevelGenerator.h"

struct CalendarDate {
    int year = 1970, month = 1, day = 1;

    friend bool operator==(const CalendarDate& a, const CalendarDate& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
};

// Days since 1970-01-01 (negative before).
std::int64_t dayNumber(const CalendarDate& date);
CalendarDate dateOfDay(std::int64_t day);
// The date on the wall at `unixSeconds` where the clock is `utcOffsetMinutes` ahead of UTC.
CalendarDate localDate(std::int64_t unixSeconds, int utcOffsetMinutes);

// The day's level: its seed from the date alone.
GeneratorParams dailyParams(const CalendarDate& date);
