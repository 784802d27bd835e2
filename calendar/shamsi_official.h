// The official Shamsi rule: each year begins on the day at whose apparent noon at 52.5 degrees
// east the March equinox has passed. The year starts come from a table made once by the solar
// model (docs/official-calendar.md); here they are a look-up beside the 2820-year cycle.
#pragma once

#include <cstdint>

#include "calendar/official_year_starts.h"
#include "calendar/shamsi_cycle.h"

namespace tarvex::cal {

// Every year of the leap list (to 4001) has its true length: the table holds the start of the
// year after it.
static_assert(kOfficialTableLastYear > kShamsiLeapListLast);

// The table's shift of a year start from the cycle's; years past either end of the table keep
// the shift of that end, so that every year still has 365 or 366 days.
constexpr std::int64_t officialStartShift(std::int64_t year) {
    const std::int64_t at = year < kOfficialTableFirstYear  ? kOfficialTableFirstYear
                            : year > kOfficialTableLastYear ? kOfficialTableLastYear
                                                            : year;
    const char mark = kOfficialStartShifts[at - kOfficialTableFirstYear];
    return mark == '+' ? 1 : mark == '-' ? -1 : 0;
}

// Absolute day of 1 Farvardin of a year by the official rule.
constexpr std::int64_t shamsiOfficialYearStart(std::int64_t year) {
    return shamsiCycleYearStart(year) + officialStartShift(year);
}
static_assert(shamsiOfficialYearStart(1) == kShamsiEpoch);

// The cycle's year of the day, moved by one where the official start lies on the other side.
constexpr YearAndDay shamsiOfficialYearOfDay(std::int64_t absolute) {
    std::int64_t year = shamsiCycleYearOfDay(absolute).year;
    std::int64_t start = shamsiOfficialYearStart(year);
    if (absolute < start) {
        --year;
        start = shamsiOfficialYearStart(year);
    } else if (const std::int64_t next = shamsiOfficialYearStart(year + 1); absolute >= next) {
        ++year;
        start = next;
    }
    return {year, absolute - start + 1};
}

// The official leap years: the years of 366 days.
constexpr bool isShamsiOfficialLeap(std::int64_t year) {
    return shamsiOfficialYearStart(year + 1) - shamsiOfficialYearStart(year) == 366;
}

// How many official leap years lie in 1..year.
constexpr std::int64_t shamsiOfficialLeapsThrough(std::int64_t year) {
    if (year < 1)
        return 0;
    return shamsiOfficialYearStart(year + 1) - shamsiOfficialYearStart(1) - 365 * year;
}

}  // namespace tarvex::cal
