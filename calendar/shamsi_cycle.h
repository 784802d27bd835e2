// The Shamsi calendar's arithmetic: the 2820-year cycle the conversions count with, and the leap
// list (the cycle's leap years of 4 to 4001, with the one exception of 796 and 797).
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "calendar/miladi_rule.h"

namespace tarvex::cal {

// 1 Farvardin 1.
constexpr std::int64_t kShamsiEpoch = daysFromMiladi(622, 3, 22);

// The cycle: 2820 years counted from its year 474, 683 of them leap.
constexpr std::int64_t kShamsiCycleYears = 2820;
constexpr std::int64_t kShamsiCycleAnchor = 474;
constexpr std::int64_t kShamsiCycleLastYear = kShamsiCycleAnchor + kShamsiCycleYears - 1;
// The leap days spread evenly: 682 of every 2816 years, the cycle's 683rd at its end; a year e
// holds (682e - 110) / 2816 leap days before it, counted from the cycle's day zero.
constexpr std::int64_t kShamsiLeapsPerSpread = 682;
constexpr std::int64_t kShamsiSpreadYears = 2816;
constexpr std::int64_t kShamsiSpreadOffset = 110;
constexpr std::uint64_t kShamsiCycleShift = 2'000'000;  // whole cycles added before dividing

// Position of a year inside its 2820-year cycle, 474..3293.
constexpr std::int64_t shamsiCycleYear(std::int64_t year) {
    const std::uint64_t b = static_cast<std::uint64_t>(year - kShamsiCycleAnchor) +
                            kShamsiCycleShift * kShamsiCycleYears;
    return kShamsiCycleAnchor + static_cast<std::int64_t>(b % kShamsiCycleYears);
}

// A year is leap when its share of the spread, (e + 38) * 682 taken modulo 2816, starts a new
// leap day (the 38 sets where the spread starts: the cycle's year 474 is leap, then 479, 483).
constexpr bool isShamsiCycleLeap(std::int64_t year) {
    return ((shamsiCycleYear(year) + 38) * kShamsiLeapsPerSpread) % kShamsiSpreadYears <
           kShamsiLeapsPerSpread;
}

constexpr std::int64_t kShamsiCycleDays = 1029983;
static_assert(kShamsiCycleDays ==
              365 * kShamsiCycleYears +
                  countLeapYears(kShamsiCycleAnchor, kShamsiCycleLastYear, isShamsiCycleLeap));

// Days of a cycle before its year e (474..3293), one division over both terms:
// 365 for each year before e, plus the (682e - 110) / 2816 leap days before it.
constexpr std::int64_t kShamsiYearTimesSpread = 365 * kShamsiSpreadYears + kShamsiLeapsPerSpread;
constexpr std::int64_t kShamsiSpreadStart = 365 * kShamsiSpreadYears + kShamsiSpreadOffset;
constexpr std::uint64_t shamsiDaysBeforeCycleYear(std::uint64_t e) {
    return (kShamsiYearTimesSpread * e - kShamsiSpreadStart) / kShamsiSpreadYears;
}

// The year starts step by the cycle's own leap rule, and a whole cycle takes its length.
constexpr bool shamsiYearStartsFollowTheCycle() {
    for (std::int64_t e = kShamsiCycleAnchor; e <= kShamsiCycleLastYear; ++e) {
        const auto u = static_cast<std::uint64_t>(e);
        if (shamsiDaysBeforeCycleYear(u + 1) - shamsiDaysBeforeCycleYear(u) !=
            (isShamsiCycleLeap(e) ? 366u : 365u)) {
            return false;
        }
    }
    return true;
}
static_assert(shamsiYearStartsFollowTheCycle());
static_assert(shamsiDaysBeforeCycleYear(kShamsiCycleLastYear + 1) -
                  shamsiDaysBeforeCycleYear(kShamsiCycleAnchor) ==
              kShamsiCycleDays);

// Absolute day of 1 Farvardin of a year, by the cycle (proleptic, year 0 exists).
constexpr std::int64_t shamsiCycleYearStart(std::int64_t year) {
    const std::uint64_t b = static_cast<std::uint64_t>(year - kShamsiCycleAnchor) +
                            kShamsiCycleShift * kShamsiCycleYears;
    const std::uint64_t cycles = b / kShamsiCycleYears;
    const std::uint64_t e = kShamsiCycleAnchor + (b - cycles * kShamsiCycleYears);
    return static_cast<std::int64_t>(shamsiDaysBeforeCycleYear(e))  // the year inside its cycle
           + kShamsiCycleDays * (static_cast<std::int64_t>(cycles) -
                                 static_cast<std::int64_t>(kShamsiCycleShift))  // whole cycles
           + kShamsiEpoch;  // the count's day zero (year 1 is cycle year 2821, one cycle in)
}
static_assert(shamsiDaysBeforeCycleYear(shamsiCycleYear(1)) == kShamsiCycleDays);
static_assert(shamsiCycleYearStart(1) == kShamsiEpoch);

// A year and the day of it, 1 on 1 Farvardin.
struct YearAndDay {
    std::int64_t year;
    std::int64_t dayOfYear;
};

// The year of an absolute day by the cycle: the last cycle year that starts on or before it.
constexpr YearAndDay shamsiCycleYearOfDay(std::int64_t absolute) {
    // Day count from the start of the cycle's year 474, shifted by whole cycles.
    constexpr std::uint64_t kBeforeAnchor = shamsiDaysBeforeCycleYear(kShamsiCycleAnchor);
    constexpr std::int64_t kFirstCycleYearStart =
        kShamsiEpoch + static_cast<std::int64_t>(kBeforeAnchor);
    const std::uint64_t q = static_cast<std::uint64_t>(absolute - kFirstCycleYearStart) +
                            kShamsiCycleShift * kShamsiCycleDays;
    const std::uint64_t cycles = q / kShamsiCycleDays;
    // Days since the cycle's day 0; e is the largest year whose days before it are at most x,
    // the days-before sum turned round.
    const std::uint64_t x = q - cycles * kShamsiCycleDays + kBeforeAnchor;
    const std::uint64_t e = (kShamsiSpreadYears * x + kShamsiSpreadYears + kShamsiSpreadStart - 1) /
                            kShamsiYearTimesSpread;
    const std::int64_t year = static_cast<std::int64_t>(e) +
                              kShamsiCycleYears * (static_cast<std::int64_t>(cycles) -
                                                   static_cast<std::int64_t>(kShamsiCycleShift));
    return {year, static_cast<std::int64_t>(x - shamsiDaysBeforeCycleYear(e)) + 1};
}

// The leap list: years 4..4001 hold it; outside it no year is leap, and it swaps 797 for 796.
constexpr std::int64_t kShamsiLeapListFirst = 4;
constexpr std::int64_t kShamsiLeapListLast = 4001;
constexpr std::int64_t kShamsiListOnlyLeap = 796;
constexpr std::int64_t kShamsiCycleOnlyLeap = 797;

constexpr bool isShamsiLeapListYear(std::int64_t year) {
    if (year < kShamsiLeapListFirst || year > kShamsiLeapListLast)
        return false;
    if (year == kShamsiListOnlyLeap)
        return true;
    if (year == kShamsiCycleOnlyLeap)
        return false;
    return isShamsiCycleLeap(year);
}

// How many years of the leap list lie in 1..year: the cycle's count, with 796 counted early.
constexpr std::int64_t shamsiLeapListYearsThrough(std::int64_t year) {
    if (year < kShamsiLeapListFirst)
        return 0;
    const std::int64_t last = year < kShamsiLeapListLast ? year : kShamsiLeapListLast;
    const std::int64_t cycleLeaps =
        shamsiCycleYearStart(last + 1) - shamsiCycleYearStart(1) - 365 * last;
    return cycleLeaps + (last == kShamsiListOnlyLeap ? 1 : 0);
}

}  // namespace tarvex::cal
