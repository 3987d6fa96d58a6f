// Civil dates from day numbers and back (the proleptic Gregorian calendar), and the day's level.
#include "rules/generator/DailySeed.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// The puzzle of the day is always this size and difficulty, so that it takes a few minutes.
constexpr int kDailySize = 6;
constexpr int kDailyDifficulty = 3;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::int64_t dayNumber(const CalendarDate& date) {
    // Years counted from March, so that the leap day falls at a year's end.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * m + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfDay(std::int64_t day) {
    const std::int64_t z = day + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

CalendarDate localDate(std::int64_t unixSeconds, int utcOffsetMinutes) {
    return dateOfDay(floorDiv(unixSeconds + std::int64_t{utcOffsetMinutes} * 60, kSecondsPerDay));
}

GeneratorParams dailyParams(const CalendarDate& date) {
    // The day number, stirred so that neighbouring days look nothing alike.
    std::uint64_t z = static_cast<std::uint64_t>(dayNumber(date)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    GeneratorParams p;
    p.size = kDailySize;
    p.difficulty = kDailyDifficulty;
    p.seed = static_cast<std::uint32_t>(z & kMaxGeneratedSeed);
    return p;
}
