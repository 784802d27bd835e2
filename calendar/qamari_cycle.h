// The Qamari calendar's arithmetic: the tabular lunar year of a 30-year cycle, months of 30 and
// 29 days in turn, counted from 18 July 622.
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "calendar/miladi_rule.h"

namespace tarvex::cal {

// 1 Muharram 1, and the day before it, which the Qamari count starts after.
constexpr std::int64_t kQamariEpoch = daysFromMiladi(622, 7, 18);
constexpr std::int64_t kQamariDaysBeforeEpoch = kQamariEpoch - 1;

constexpr std::int64_t kQamariCycleYears = 30;
constexpr std::int64_t kQamariCommonYearDays = 354;
constexpr std::uint64_t kQamariCycleShift = 200'000'000;  // whole cycles added before dividing

// Leap years of the 30-year cycle: 2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29, eleven leap days
// spread evenly (the 15 sets where the spread starts, so that year 2 is the first).
constexpr bool isQamariCycleLeap(std::int64_t year) {
    return floorMod(15 + 11 * year, kQamariCycleYears) < 11;
}

constexpr std::int64_t kQamariCycleDays = 10631;
static_assert(kQamariCycleDays == kQamariCommonYearDays * kQamariCycleYears +
                                      countLeapYears(1, kQamariCycleYears, isQamariCycleLeap));

// Days from the epoch's eve to the eve of year y, one division over both terms:
// 354 for each year before y, plus the leap days of the years before it, by the leap rule
// (11(y - 1) + 15) / 30, that is (11y + 4) / 30.
constexpr std::int64_t kQamariYearStartOffset = kQamariCommonYearDays * kQamariCycleYears - 4;
constexpr std::int64_t qamariCycleYearStart(std::int64_t year) {
    const std::uint64_t y =
        static_cast<std::uint64_t>(year) + kQamariCycleShift * kQamariCycleYears;
    return static_cast<std::int64_t>((kQamariCycleDays * y - kQamariYearStartOffset) /
                                     kQamariCycleYears)  // the year after whole shifted cycles
           - kQamariCycleDays * static_cast<std::int64_t>(kQamariCycleShift)  // the shift undone
           + kQamariDaysBeforeEpoch;                                          // from day 0
}

// The year starts step by the leap rule, and a whole cycle takes its length.
constexpr bool qamariYearStartsFollowTheCycle() {
    for (std::int64_t y = 1; y <= kQamariCycleYears; ++y) {
        if (qamariCycleYearStart(y + 1) - qamariCycleYearStart(y) !=
            kQamariCommonYearDays + (isQamariCycleLeap(y) ? 1 : 0)) {
            return false;
        }
    }
    return true;
}
static_assert(qamariYearStartsFollowTheCycle());
static_assert(qamariCycleYearStart(1) == kQamariDaysBeforeEpoch);
static_assert(qamariCycleYearStart(kQamariCycleYears + 1) - qamariCycleYearStart(1) ==
              kQamariCycleDays);

// Months of 30 and 29 days in turn: 0, 30, 59, 89, ..., 325, 355.
constexpr std::int64_t qamariDaysBeforeMonth(std::int64_t month) {
    return 29 * (month - 1)  // 29 days a month
           + month / 2;      // and one more for each 30-day month before it
}

// Days of a tabular month: 30 and 29 in turn, and 30 in Dhu al-Hijja of a leap year.
constexpr std::int64_t qamariCycleMonthLength(std::int64_t year, std::int64_t month) {
    return month == 12 && isQamariCycleLeap(year) ? 30 : 29 + month % 2;
}
static_assert(qamariCycleMonthLength(1, 1) == qamariDaysBeforeMonth(2) &&
              qamariCycleMonthLength(1, 2) == qamariDaysBeforeMonth(3) - qamariDaysBeforeMonth(2));

// Days before the first day of a month (1..12) of a year.
constexpr std::int64_t qamariCycleMonthStart(std::int64_t year, std::int64_t month) {
    return qamariCycleYearStart(year) + qamariDaysBeforeMonth(month);
}

constexpr Ymd qamariCycleDateOfDay(std::int64_t absolute) {
    // k counts days from the epoch (1 on 1 Muharram 1); the year is the last one whose start
    // lies before day k, the year-start sum turned round.
    const std::uint64_t k = static_cast<std::uint64_t>(absolute - kQamariDaysBeforeEpoch) +
                            kQamariCycleShift * kQamariCycleDays;
    const std::uint64_t y = (kQamariCycleYears * k + kQamariYearStartOffset - 1) / kQamariCycleDays;
    const std::int64_t year = static_cast<std::int64_t>(y) -
                              static_cast<std::int64_t>(kQamariCycleShift * kQamariCycleYears);
    const std::int64_t dayOfYear = static_cast<std::int64_t>(
        k - (kQamariCycleDays * y - kQamariYearStartOffset) / kQamariCycleYears);
    const std::int64_t monthGuess = (2 * dayOfYear + 57) / 59;  // 1..13; 13 is the leap day
    const int month = static_cast<int>(monthGuess > 12 ? 12 : monthGuess);
    const int day = static_cast<int>(dayOfYear - qamariDaysBeforeMonth(month));
    return {year, month, day};
}

}  // namespace tarvex::cal
