// The value core of the calendar engine: every calendar meets the others at one serial
// day count, the absolute day (day 1 = 1 January of Miladi year 1). No strings, no allocation.
//
// The arithmetic shifts years and days by whole cycles so that it runs on unsigned numbers,
// whose divisions by constants are cheap; the shifts cover every date that 32-bit fields can
// name, counted through (years within about +-4e9, days within about +-1.4e12).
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

// A month outside 1..12 counts through the years: month 0 is the last month of the year before,
// month 13 the first of the year after. Days beyond their month run on in every calendar.
struct YearMonth {
    std::int64_t year;
    std::int64_t month;
};
constexpr YearMonth normalizeMonth(std::int64_t year, std::int64_t month) {
    if (static_cast<std::uint64_t>(month - 1) < 12)
        return {year, month};
    return {year + floorDiv(month - 1, 12), floorMod(month - 1, 12) + 1};
}

// ---------------------------------------------------------------- Miladi (proleptic Gregorian)

constexpr bool isGregorianLeap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Years are counted from March (so the leap day ends a year) and shifted by whole 400-year eras.
constexpr std::uint64_t kMiladiYearShift = 400ull * 10'000'000;
constexpr std::uint64_t kMiladiShiftDays =
    kMiladiYearShift * 365 + kMiladiYearShift / 4 - kMiladiYearShift / 100 + kMiladiYearShift / 400;
// Days from 1 March of year 0 to absolute day 0.
constexpr std::int64_t kMarchZeroToDayZero = 305;
constexpr std::uint64_t kDaysPer400Years = 146097;

constexpr std::int64_t daysFromMiladi(std::int64_t year, std::int64_t month, std::int64_t day) {
    const YearMonth ym = normalizeMonth(year, month);
    const bool beforeMarch = ym.month <= 2;
    const std::uint64_t y = static_cast<std::uint64_t>(ym.year - beforeMarch) + kMiladiYearShift;
    const std::uint64_t monthFromMarch =
        static_cast<std::uint64_t>(ym.month + (beforeMarch ? 9 : -3));
    const std::uint64_t days = 365 * y + y / 4 - y / 100 + y / 400 + (153 * monthFromMarch + 2) / 5;
    return static_cast<std::int64_t>(days - kMiladiShiftDays) - kMarchZeroToDayZero + (day - 1);
}

// Centuries and years of the day count by multiply-and-shift steps (Neri and Schneider's
// Euclidean affine forms): n counts days from 1 March of the shifted year 0.
constexpr Ymd miladiFromDays(std::int64_t absolute) {
    const std::uint64_t n =
        static_cast<std::uint64_t>(absolute + kMarchZeroToDayZero) + kMiladiShiftDays;
    const std::uint64_t n1 = 4 * n + 3;
    const std::uint64_t century = n1 / kDaysPer400Years;
    const std::uint64_t n2 = (n1 % kDaysPer400Years) / 4 * 4 + 3;
    const std::uint64_t p2 = 2939745 * n2;
    const std::uint64_t yearOfCentury = p2 >> 32;
    const std::uint64_t dayOfYear = (p2 & 0xFFFFFFFFu) / 2939745 / 4;  // 0 on 1 March
    const std::uint64_t n3 = 2141 * dayOfYear + 197913;
    const bool afterDecember = dayOfYear >= 306;
    const int month = static_cast<int>((n3 >> 16) - (afterDecember ? 12 : 0));
    const int day = static_cast<int>((n3 & 0xFFFF) / 2141 + 1);
    const std::int64_t year =
        static_cast<std::int64_t>(100 * century + yearOfCentury - kMiladiYearShift) + afterDecember;
    return {year, month, day};
}

constexpr int miladiMonthLength(std::int64_t year, int month) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == 2 && isGregorianLeap(year) ? 1 : 0);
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
constexpr std::uint64_t kShamsiCycleShift = 2'000'000;  // whole cycles added before dividing

// Position of a year inside its 2820-year cycle, 474..3293.
constexpr std::int64_t shamsiCycleYear(std::int64_t year) {
    const std::uint64_t b = static_cast<std::uint64_t>(year - kShamsiCycleAnchor) +
                            kShamsiCycleShift * kShamsiCycleYears;
    return kShamsiCycleAnchor + static_cast<std::int64_t>(b % kShamsiCycleYears);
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

// Days of a cycle before its year e (474..3293): 365 a year plus the cycle's leap days,
// (682e - 110) / 2816 of them.
constexpr std::uint64_t shamsiDaysBeforeCycleYear(std::uint64_t e) {
    return (1028522 * e - 1027950) / 2816;
}
// Absolute day of day 0 of a cycle's count (1 Farvardin of cycle year e is this plus the days
// before e, plus whole cycles).
constexpr std::int64_t kShamsiCycleDayZero = 226896;

// Absolute day of 1 Farvardin of a year, by the cycle arithmetic (proleptic, year 0 exists).
constexpr std::int64_t shamsiYearStart(std::int64_t year) {
    const std::uint64_t b = static_cast<std::uint64_t>(year - kShamsiCycleAnchor) +
                            kShamsiCycleShift * kShamsiCycleYears;
    const std::uint64_t cycles = b / kShamsiCycleYears;
    const std::uint64_t e = kShamsiCycleAnchor + (b - cycles * kShamsiCycleYears);
    return static_cast<std::int64_t>(shamsiDaysBeforeCycleYear(e)) +
           kShamsiCycleDays *
               (static_cast<std::int64_t>(cycles) - static_cast<std::int64_t>(kShamsiCycleShift)) +
           kShamsiCycleDayZero;
}

// Days of a Shamsi month as the year lists show them: Esfand has 30 days in a year of the leap
// list.
constexpr int shamsiMonthLength(std::int64_t year, int month) {
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isShamsiListLeap(year) ? 30 : 29;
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
    const YearMonth ym = normalizeMonth(year, month);
    return shamsiYearStart(ym.year) + shamsiDaysBeforeMonth(ym.month) + day - 1;
}

constexpr Ymd shamsiFromDays(std::int64_t absolute) {
    // Day count from the start of the cycle's year 474, shifted by whole cycles.
    constexpr std::int64_t kFirstCycleYearStart =
        kShamsiCycleDayZero + static_cast<std::int64_t>(shamsiDaysBeforeCycleYear(474));
    const std::uint64_t q = static_cast<std::uint64_t>(absolute - kFirstCycleYearStart) +
                            kShamsiCycleShift * kShamsiCycleDays;
    const std::uint64_t cycles = q / kShamsiCycleDays;
    // Days since the cycle's day 0; the cycle year is the last one that starts on or before it.
    const std::uint64_t x = q - cycles * kShamsiCycleDays + shamsiDaysBeforeCycleYear(474);
    const std::uint64_t e = (2816 * x + 1030765) / 1028522;
    const std::int64_t year = static_cast<std::int64_t>(e) +
                              kShamsiCycleYears * (static_cast<std::int64_t>(cycles) -
                                                   static_cast<std::int64_t>(kShamsiCycleShift));
    const std::int64_t dayOfYear = static_cast<std::int64_t>(x - shamsiDaysBeforeCycleYear(e)) + 1;
    const int month =
        static_cast<int>(dayOfYear <= 186 ? (dayOfYear + 30) / 31 : (dayOfYear - 6 + 29) / 30);
    const int day = static_cast<int>(dayOfYear - shamsiDaysBeforeMonth(month));
    return {year, month, day};
}

// ---------------------------------------------------------------- Qamari (tabular lunar Hijri)

constexpr std::int64_t kQamariDaysBeforeEpoch = 227013;  // 1 Muharram 1 = 18 July 622
constexpr std::int64_t kQamariCycleYears = 30;
constexpr std::int64_t kQamariCycleDays = 10631;
constexpr std::uint64_t kQamariCycleShift = 200'000'000;  // whole cycles added before dividing

// Leap years of the 30-year cycle: 2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29.
constexpr bool isQamariLeap(std::int64_t year) {
    return floorMod(15 + 11 * year, 30) < 11;
}

// Days before 1 Muharram of a year: 354 a year plus the leap days of the years before it,
// (10631y - 10616) / 30 days after the epoch.
constexpr std::int64_t qamariYearStart(std::int64_t year) {
    const std::uint64_t y =
        static_cast<std::uint64_t>(year) + kQamariCycleShift * kQamariCycleYears;
    return static_cast<std::int64_t>((kQamariCycleDays * y - 10616) / 30) -
           kQamariCycleDays * static_cast<std::int64_t>(kQamariCycleShift) + kQamariDaysBeforeEpoch;
}

// Months of 30 and 29 days in turn: 0, 30, 59, 89, ..., 325, 355.
constexpr std::int64_t qamariDaysBeforeMonth(std::int64_t month) {
    return 29 * (month - 1) + month / 2;
}

constexpr std::int64_t daysFromQamari(std::int64_t year, std::int64_t month, std::int64_t day) {
    const YearMonth ym = normalizeMonth(year, month);
    return qamariYearStart(ym.year) + qamariDaysBeforeMonth(ym.month) + day;
}

constexpr Ymd qamariFromDays(std::int64_t absolute) {
    // k counts days from the epoch (1 on 1 Muharram 1); the year is the last one whose start
    // lies before day k: the largest y with (10631y - 10616) / 30 < k.
    const std::uint64_t k = static_cast<std::uint64_t>(absolute - kQamariDaysBeforeEpoch) +
                            kQamariCycleShift * kQamariCycleDays;
    const std::uint64_t y = (30 * k + 10615) / kQamariCycleDays;
    const std::int64_t year = static_cast<std::int64_t>(y) -
                              static_cast<std::int64_t>(kQamariCycleShift * kQamariCycleYears);
    const std::int64_t dayOfYear =
        static_cast<std::int64_t>(k - (kQamariCycleDays * y - 10616) / 30);
    const std::int64_t monthGuess = (2 * dayOfYear + 57) / 59;  // 1..13; 13 is the leap day
    const int month = static_cast<int>(monthGuess > 12 ? 12 : monthGuess);
    const int day = static_cast<int>(dayOfYear - qamariDaysBeforeMonth(month));
    return {year, month, day};
}

}  // namespace tarvex::cal
