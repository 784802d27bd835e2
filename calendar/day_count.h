// The value core of the calendar engine: every calendar meets the others at one serial
// day count, the absolute day (day 1 = 1 January of Miladi year 1). No strings, no allocation.
#pragma once

#include <cstdint>

namespace tarvex::cal {

// A date triple whose year may run past 32 bits when an absurd input is counted through.
struct Ymd {
    std::int64_t year;
    int month;
    int day;
    friend constexpr bool operator==(const Ymd&, const Ymd&) = default;
};

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

// Julian day of absolute day 0 (the Julian day is the absolute day plus this).
constexpr double kJulianDayOfDayZero = 1721424.5;

// ---------------------------------------------------------------- Miladi (proleptic Gregorian)

constexpr bool isGregorianLeap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 1 March of year 0 of the 400-year era arithmetic to 1 January 1970, and from there
// back to absolute day 1; the classic era arithmetic below counts days from 1970-01-01.
constexpr std::int64_t kAbsoluteDayOf1970 = 719163;
constexpr std::int64_t kDaysPer400Years = 146097;

// Month outside 1..12 counts through the years (month 0 is December of the year before,
// month 13 January of the year after); a day beyond its month runs into the next one.
constexpr std::int64_t daysFromMiladi(std::int64_t year, std::int64_t month, std::int64_t day) {
    year += floorDiv(month - 1, 12);
    month = floorMod(month - 1, 12) + 1;
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;                           // 0..399
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;  // 0..11
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5;          // to the 1st
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPer400Years + dayOfEra - 719468 + kAbsoluteDayOf1970 + (day - 1);
}

constexpr Ymd miladiFromDays(std::int64_t absolute) {
    const std::int64_t z = absolute - kAbsoluteDayOf1970 + 719468;
    const std::int64_t era = floorDiv(z, kDaysPer400Years);
    const std::int64_t dayOfEra = z - era * kDaysPer400Years;  // 0..146096
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;  // 0..11
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// Miladi weekday index, Sunday 0 to Saturday 6 (absolute day 1 was a Monday).
constexpr int miladiWeekdayIndex(std::int64_t absolute) {
    return static_cast<int>(floorMod(absolute, 7));
}

// ---------------------------------------------------------------- Shamsi (Solar Hijri)

constexpr std::int64_t kShamsiEpoch = 226896;  // 1 Farvardin 1 = 22 March 622, a Friday
// The 2820-year cycle: 683 leap years, anchored at year 474.
constexpr std::int64_t kShamsiCycleYears = 2820;
constexpr std::int64_t kShamsiCycleDays = 1029983;
constexpr std::int64_t kShamsiCycleAnchor = 474;
// Years 1..4001 hold the leap list; outside it no year is leap, and the list swaps 797 for 796.
constexpr std::int64_t kShamsiLeapListFirst = 4;
constexpr std::int64_t kShamsiLeapListLast = 4001;
constexpr std::int64_t kShamsiListOnlyLeap = 796;
constexpr std::int64_t kShamsiCycleOnlyLeap = 797;

// Position of a year inside its 2820-year cycle, 474..3293.
constexpr std::int64_t shamsiCycleYear(std::int64_t year) {
    return kShamsiCycleAnchor + floorMod(year - kShamsiCycleAnchor, kShamsiCycleYears);
}

// The cycle arithmetic the conversions count with.
constexpr bool isShamsiCycleLeap(std::int64_t year) {
    return ((shamsiCycleYear(year) + 38) * 682) % 2816 < 682;
}

// The leap list: the cycle arithmetic for years 4..4001, except that 796 is leap and 797 not.
constexpr bool isShamsiListLeap(std::int64_t year) {
    if (year < kShamsiLeapListFirst || year > kShamsiLeapListLast)
        return false;
    if (year == kShamsiListOnlyLeap)
        return true;
    if (year == kShamsiCycleOnlyLeap)
        return false;
    return isShamsiCycleLeap(year);
}

// Absolute day of 1 Farvardin of a year, by the cycle arithmetic (proleptic, year 0 exists).
constexpr std::int64_t shamsiYearStart(std::int64_t year) {
    const std::int64_t e = shamsiCycleYear(year);
    const std::int64_t cycles = floorDiv(year - kShamsiCycleAnchor, kShamsiCycleYears);
    // (682e - 110) / 2816 counts the leap years of the cycle before year e; the sum is the
    // Julian-day formula with its constant moved to the absolute day.
    return (682 * e - 110) / 2816 + 365 * (e - 1) + kShamsiCycleDays * cycles + 226895 + 1;
}

// Days before month m of a Shamsi year (Esfand taken as 30 days, so months past it count on).
constexpr std::int64_t shamsiDaysBeforeMonth(std::int64_t month) {
    return month <= 7 ? 31 * (month - 1) : 30 * (month - 1) + 6;
}

// How many years of the leap list lie in 1..year: the cycle's count, with 796 counted early.
constexpr std::int64_t shamsiListLeapsThrough(std::int64_t year) {
    if (year < kShamsiLeapListFirst)
        return 0;
    const std::int64_t last = year < kShamsiLeapListLast ? year : kShamsiLeapListLast;
    const std::int64_t cycleLeaps = shamsiYearStart(last + 1) - shamsiYearStart(1) - 365 * last;
    return cycleLeaps + (last == kShamsiListOnlyLeap ? 1 : 0);
}

constexpr std::int64_t daysFromShamsi(std::int64_t year, std::int64_t month, std::int64_t day) {
    year += floorDiv(month - 1, 12);
    month = floorMod(month - 1, 12) + 1;
    return shamsiYearStart(year) + shamsiDaysBeforeMonth(month) + day - 1;
}

constexpr Ymd shamsiFromDays(std::int64_t absolute) {
    const std::int64_t p = absolute - shamsiYearStart(kShamsiCycleAnchor + 1);
    const std::int64_t cycle = floorDiv(p, kShamsiCycleDays);
    const std::int64_t c = p - cycle * kShamsiCycleDays;  // 0..1029982
    std::int64_t yearOfCycle = kShamsiCycleYears;
    if (c != kShamsiCycleDays - 1) {
        const std::int64_t a1 = c / 366;
        const std::int64_t a2 = c % 366;
        yearOfCycle = (2134 * a1 + 2816 * a2 + 2815) / 1028522 + a1 + 1;
    }
    const std::int64_t year = kShamsiCycleYears * cycle + yearOfCycle + kShamsiCycleAnchor;
    const std::int64_t dayOfYear = absolute - shamsiYearStart(year) + 1;  // 1..366
    const int month =
        static_cast<int>(dayOfYear <= 186 ? (dayOfYear + 30) / 31 : (dayOfYear - 6 + 29) / 30);
    const int day = static_cast<int>(dayOfYear - shamsiDaysBeforeMonth(month));
    return {year, month, day};
}

// ---------------------------------------------------------------- Qamari (tabular lunar Hijri)

constexpr std::int64_t kQamariDaysBeforeEpoch = 227013;  // 1 Muharram 1 = 18 July 622
constexpr std::int64_t kQamariCycleYears = 30;
constexpr std::int64_t kQamariCycleDays = 10631;

// Leap years of the 30-year cycle: 2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29.
constexpr bool isQamariLeap(std::int64_t year) {
    return floorMod(15 + 11 * year, 30) < 11;
}

// Days before 1 Muharram of a year: 354 a year plus the leap days of the years before it.
constexpr std::int64_t qamariYearStart(std::int64_t year) {
    return kQamariDaysBeforeEpoch + 354 * (year - 1) + floorDiv(11 * year + 4, 30);
}

// Months of 30 and 29 days in turn: 0, 30, 59, 89, ..., 325, 355.
constexpr std::int64_t qamariDaysBeforeMonth(std::int64_t month) {
    return 29 * (month - 1) + month / 2;
}

constexpr std::int64_t daysFromQamari(std::int64_t year, std::int64_t month, std::int64_t day) {
    year += floorDiv(month - 1, 12);
    month = floorMod(month - 1, 12) + 1;
    return qamariYearStart(year) + qamariDaysBeforeMonth(month) + day;
}

constexpr Ymd qamariFromDays(std::int64_t absolute) {
    const std::int64_t offset = absolute - kQamariDaysBeforeEpoch - 1;  // 0 on 1 Muharram 1
    std::int64_t year = floorDiv(kQamariCycleYears * offset + 10646, kQamariCycleDays);
    if (qamariYearStart(year + 1) < absolute)
        ++year;
    if (qamariYearStart(year) >= absolute)
        --year;
    const std::int64_t dayOfYear = absolute - qamariYearStart(year);  // 1..355
    const std::int64_t monthGuess = (2 * dayOfYear + 57) / 59;
    const int month = static_cast<int>(monthGuess > 12 ? 12 : monthGuess);
    const int day = static_cast<int>(dayOfYear - qamariDaysBeforeMonth(month));
    return {year, month, day};
}

}  // namespace tarvex::cal
