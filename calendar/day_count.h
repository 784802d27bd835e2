// The value core of the calendar engine: every calendar meets the others at one serial day
// count, the absolute day (day 1 = 1 January of Miladi year 1). No strings, no allocation.
//
// The arithmetic shifts years and days by whole cycles so that it runs on unsigned numbers,
// whose divisions by constants are cheap; the shifts cover every date that 32-bit fields can
// name, counted through (years within about +-4e9, days within about +-1.4e12). The Shamsi and
// Qamari years are placed by the rules in force (calendar/rules.h); the default rules are called
// directly, so that they cost no indirect call, any other through its rule (withShamsiRule,
// withQamariRule).
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "calendar/miladi_rule.h"
#include "calendar/rules.h"

namespace tarvex::cal {

// Julian day of the midnight that starts absolute day 0 (the Julian day is the absolute day
// plus this).
constexpr double kJulianDayOfDayZero = 1721424.5;

// ---------------------------------------------------------------- weekdays

// Miladi weekday index, Sunday 0 to Saturday 6 (absolute day 1 was a Monday).
constexpr int miladiWeekdayIndex(std::int64_t absolute) {
    return static_cast<int>(floorMod(absolute, 7));
}

// ISO weekday, Monday 1 to Sunday 7.
constexpr int isoWeekday(std::int64_t absolute) {
    const int index = miladiWeekdayIndex(absolute);
    return index == 0 ? 7 : index;
}

// Shamsi weekday number, Saturday 1 to Friday 7, of a Miladi weekday index.
constexpr int shamsiWeekdayNumber(int miladiIndex) {
    return (miladiIndex + 1) % 7 + 1;
}

// The day of the given Miladi weekday index on or before an absolute day.
constexpr std::int64_t weekdayOnOrBefore(int miladiIndex, std::int64_t absolute) {
    return absolute - floorMod(miladiWeekdayIndex(absolute) - miladiIndex, 7);
}

// ---------------------------------------------------------------- Shamsi (Solar Hijri)

// Each rule-dependent step has a form that takes the rules (constant expressions use it with
// the default rules) and one that reads the rules in force.

// The one place that picks the rule's functions: the default rule is handed on as the constant it
// is, so that its functions are called directly (and inlined), any other through its pointers.
template <typename Step>
constexpr decltype(auto) withShamsiRule(const Rules& rules, Step step) {
    return rules.shamsi == &kShamsiCycleRule ? step(kShamsiCycleRule) : step(*rules.shamsi);
}
template <typename Step>
constexpr decltype(auto) withQamariRule(const Rules& rules, Step step) {
    return rules.qamari == &kQamariCycleRule ? step(kQamariCycleRule) : step(*rules.qamari);
}

constexpr bool isShamsiListLeap(const Rules& rules, std::int64_t year) {
    return withShamsiRule(rules, [year](const ShamsiRule& rule) { return rule.isLeap(year); });
}
inline bool isShamsiListLeap(std::int64_t year) {
    return isShamsiListLeap(rulesInForce(), year);
}

// Absolute day of 1 Farvardin of a year (proleptic, year 0 exists).
constexpr std::int64_t shamsiYearStart(const Rules& rules, std::int64_t year) {
    return withShamsiRule(rules, [year](const ShamsiRule& rule) { return rule.yearStart(year); });
}
inline std::int64_t shamsiYearStart(std::int64_t year) {
    return shamsiYearStart(rulesInForce(), year);
}

// How many years of the leap list lie in 1..year.
inline std::int64_t shamsiListLeapsThrough(std::int64_t year) {
    return withShamsiRule(rulesInForce(),
                          [year](const ShamsiRule& rule) { return rule.leapsThrough(year); });
}

// The year an absolute day falls in, and its day of that year.
constexpr YearAndDay shamsiYearOfDay(const Rules& rules, std::int64_t absolute) {
    return withShamsiRule(rules,
                          [absolute](const ShamsiRule& rule) { return rule.yearOfDay(absolute); });
}

// A day past 29 Esfand in a year outside the leap list.
inline bool isPastShortEsfand(std::int64_t year, std::int64_t month, std::int64_t day) {
    return month == 12 && day > 29 && !isShamsiListLeap(year);
}

// 30 Esfand of a year outside the leap list: the Shamsi day that does not exist.
inline bool isMissingEsfand30(std::int64_t year, std::int64_t month, std::int64_t day) {
    return day == 30 && isPastShortEsfand(year, month, day);
}

// Days of a Shamsi month as the year lists show them: Esfand has 30 days in a year of the leap
// list.
inline int shamsiMonthLength(std::int64_t year, int month) {
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isShamsiListLeap(year) ? 30 : 29;
}

inline int shamsiYearLength(std::int64_t year) {
    return isShamsiListLeap(year) ? 366 : 365;
}

// Days before month m of a Shamsi year: six months of 31 days, then months of 30 (Esfand taken
// as 30 days, so months past it count on).
constexpr std::int64_t shamsiDaysBeforeMonth(std::int64_t month) {
    return month <= 7 ? 31 * (month - 1) : 30 * (month - 1) + 6;
}

// Day of the Shamsi year, 1 on 1 Farvardin.
constexpr std::int64_t shamsiDayOfYear(std::int64_t month, std::int64_t day) {
    return shamsiDaysBeforeMonth(month) + day;
}

constexpr std::int64_t daysFromShamsi(const Rules& rules, std::int64_t year, std::int64_t month,
                                      std::int64_t day) {
    const YearMonth ym = normalizeMonth(year, month);
    return shamsiYearStart(rules, ym.year) + shamsiDayOfYear(ym.month, day) - 1;
}
inline std::int64_t daysFromShamsi(std::int64_t year, std::int64_t month, std::int64_t day) {
    return daysFromShamsi(rulesInForce(), year, month, day);
}

constexpr Ymd shamsiFromDays(const Rules& rules, std::int64_t absolute) {
    const YearAndDay at = shamsiYearOfDay(rules, absolute);
    constexpr std::int64_t kDaysOfLongMonths = 186;  // Farvardin to Shahrivar, 31 days each
    const int month =
        static_cast<int>(at.dayOfYear <= kDaysOfLongMonths ? (at.dayOfYear + 30) / 31
                                                           : (at.dayOfYear - 6 + 29) / 30);
    const int day = static_cast<int>(at.dayOfYear - shamsiDaysBeforeMonth(month));
    return {at.year, month, day};
}
inline Ymd shamsiFromDays(std::int64_t absolute) {
    return shamsiFromDays(rulesInForce(), absolute);
}

// ---------------------------------------------------------------- Qamari (lunar Hijri)

inline bool isQamariLeap(std::int64_t year) {
    return withQamariRule(rulesInForce(),
                          [year](const QamariRule& rule) { return rule.isLeap(year); });
}

// The day offset moves every Qamari date: with +1 a month begins one absolute day earlier.
constexpr std::int64_t daysFromQamari(const Rules& rules, std::int64_t year, std::int64_t month,
                                      std::int64_t day) {
    const YearMonth ym = normalizeMonth(year, month);
    const std::int64_t before = withQamariRule(
        rules, [ym](const QamariRule& rule) { return rule.monthStart(ym.year, ym.month); });
    return before + day - rules.qamariDayOffset;
}
inline std::int64_t daysFromQamari(std::int64_t year, std::int64_t month, std::int64_t day) {
    return daysFromQamari(rulesInForce(), year, month, day);
}

constexpr Ymd qamariFromDays(const Rules& rules, std::int64_t absolute) {
    const std::int64_t shifted = absolute + rules.qamariDayOffset;
    return withQamariRule(rules,
                          [shifted](const QamariRule& rule) { return rule.dateOfDay(shifted); });
}
inline Ymd qamariFromDays(std::int64_t absolute) {
    return qamariFromDays(rulesInForce(), absolute);
}

}  // namespace tarvex::cal
