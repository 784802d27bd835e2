// The Qamari component: the tabular lunar Hijri calendar (30-year cycle, months of 30 and 29
// days in turn) reached from the Miladi calendar through the absolute day.
#pragma once

#include <cstdint>

#include "calendar/day_count.h"

namespace tarvex {

// The record the component reads and writes; filled from integers, values are cut to the widths.
struct CalendarDate {
    std::uint8_t day;
    std::uint8_t month;
    std::uint16_t year;
};

namespace Hijri {

constexpr std::int64_t AbsoluteFromGregorian(std::int64_t year, std::int64_t month,
                                             std::int64_t day) {
    return cal::daysFromMiladi(year, month, day);
}
constexpr cal::Ymd GregorianFromAbsolute(std::int64_t absolute) {
    return cal::miladiFromDays(absolute);
}
inline std::int64_t AbsoluteFromHijri(std::int64_t year, std::int64_t month, std::int64_t day) {
    return cal::daysFromQamari(year, month, day);
}
inline cal::Ymd HijriFromAbsolute(std::int64_t absolute) {
    return cal::qamariFromDays(absolute);
}

inline int IsHijriLeap(int year) {
    return cal::isQamariLeap(year) ? 1 : 0;
}

// A Miladi date before the first Qamari day (18 July 622 by default) has no Qamari date: the
// record comes back as 0/0/0.
void GregorianToHijri(const CalendarDate& miladi, CalendarDate& qamari);
void HijriToGregorian(const CalendarDate& qamari, CalendarDate& miladi);

}  // namespace Hijri
}  // namespace tarvex
