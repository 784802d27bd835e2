// The ISO week date of a Miladi day: weeks run Monday to Sunday, and week 1 of a year is the
// week that holds its first Thursday.
#pragma once

#include <cstdint>

#include "calendar/day_count.h"

namespace tarvex::cal {

struct IsoWeekDate {
    std::int64_t year;
    std::int64_t week;
    int weekday;  // Monday 1 to Sunday 7
    friend constexpr bool operator==(const IsoWeekDate&, const IsoWeekDate&) = default;
};

// From the weekday of 1 January: a year that starts on Friday, Saturday or Sunday leaves its
// first days in the last week of the year before, and its last days may open the next year.
constexpr IsoWeekDate isoWeekDate(std::int64_t absolute) {
    constexpr int kThursday = 4;
    const Ymd date = miladiFromDays(absolute);
    const std::int64_t y = date.year;
    const std::int64_t dayOfYear = miladiDayOfYear(y, date.month, date.day);
    const int jan1 = isoWeekday(absolute - dayOfYear + 1);
    const int weekday = isoWeekday(absolute);
    if (dayOfYear <= 8 - jan1 && jan1 > kThursday) {
        // The year before has 53 weeks when its last day was a Thursday (this year opens on a
        // Friday), or a Friday of a leap year (this one opens on a Saturday).
        const bool longYear = jan1 == 5 || (jan1 == 6 && isGregorianLeap(y - 1));
        return {y - 1, longYear ? 53 : 52, weekday};
    }
    if (miladiYearLength(y) - dayOfYear < kThursday - weekday)
        return {y + 1, 1, weekday};
    // Whole weeks through the day's Sunday, counted from the Monday on or before 1 January,
    // less the first of them when it belongs to the year before.
    const std::int64_t week =
        (dayOfYear + (7 - weekday) + (jan1 - 1)) / 7 - (jan1 > kThursday ? 1 : 0);
    return {y, week, weekday};
}

}  // namespace tarvex::cal
