// The Miladi calendar: the Gregorian rule, applied without a Julian period to every year
// (proleptic), and its day count both ways.
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"

namespace tarvex::cal {

// Every fourth year is leap, except the century years that 400 does not divide.
constexpr bool isGregorianLeap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 29 February of a common year: the Miladi day that does not exist.
constexpr bool isMissingFebruary29(std::int64_t year, std::int64_t month, std::int64_t day) {
    return month == 2 && day == 29 && !isGregorianLeap(year);
}

constexpr std::int64_t kGregorianCycleYears = 400;
constexpr std::uint64_t kDaysPer400Years = 146097;
static_assert(kDaysPer400Years == 365 * kGregorianCycleYears +
                                      countLeapYears(1, kGregorianCycleYears, isGregorianLeap));

// Years are counted from March (so the leap day ends a year) and shifted by whole 400-year eras,
// which keeps every count of 32-bit fields positive.
constexpr std::uint64_t kMiladiYearShift = kGregorianCycleYears * 10'000'000;
constexpr std::uint64_t kMiladiShiftDays = kDaysPer400Years * (kMiladiYearShift / 400);
// Days from 1 March of year 0 to absolute day 0 (31 December of year 0): March to December.
constexpr std::int64_t kMarchZeroToDayZero = 305;

constexpr std::int64_t daysFromMiladi(std::int64_t year, std::int64_t month, std::int64_t day) {
    const YearMonth ym = normalizeMonth(year, month);
    const bool beforeMarch = ym.month <= 2;
    const std::uint64_t y = static_cast<std::uint64_t>(ym.year - beforeMarch) + kMiladiYearShift;
    const std::uint64_t monthFromMarch =
        static_cast<std::uint64_t>(ym.month + (beforeMarch ? 9 : -3));
    const std::uint64_t days = 365 * y                            // common years before the year
                               + y / 4 - y / 100 + y / 400        // their leap days
                               + (153 * monthFromMarch + 2) / 5;  // months of 31, 30, 31, 30, 31
    return static_cast<std::int64_t>(days - kMiladiShiftDays)     // back to the unshifted count
           - kMarchZeroToDayZero                                  // from 1 March to absolute day 0
           + (day - 1);                                           // days of the month before it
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

constexpr int miladiYearLength(std::int64_t year) {
    return isGregorianLeap(year) ? 366 : 365;
}

// Day of the Miladi year, 1 on 1 January; days and months past their ends count on.
constexpr std::int64_t miladiDayOfYear(std::int64_t year, std::int64_t month, std::int64_t day) {
    return daysFromMiladi(year, month, day) - daysFromMiladi(year, 1, 1) + 1;
}

}  // namespace tarvex::cal
