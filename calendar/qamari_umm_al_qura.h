// The Umm al-Qura calendar for Qamari years 1300 to 1600: each year's first day and month
// lengths from a table made once from ICU's islamic-umalqura calendar; the tabular calendar
// before and after. The last month before the table and the last of it run to the next year's
// first day.
#pragma once

#include <bit>
#include <cstdint>

#include "calendar/qamari_cycle.h"
#include "calendar/umm_al_qura_table.h"

namespace tarvex::cal {

constexpr bool isUmmAlQuraTableYear(std::int64_t year) {
    return year >= kUmmAlQuraFirstYear && year <= kUmmAlQuraLastYear;
}

// Days before the first day of a month (1..12) of a year.
constexpr std::int64_t ummAlQuraMonthStart(std::int64_t year, std::int64_t month) {
    if (!isUmmAlQuraTableYear(year))
        return qamariCycleMonthStart(year, month);
    const UmmAlQuraYear& entry = kUmmAlQuraYears[year - kUmmAlQuraFirstYear];
    const unsigned monthsBefore = (1u << (month - 1)) - 1;
    return qamariCycleMonthStart(year, 1) + entry.startShift  // the year's first day
           + 29 * (month - 1)                                 // 29 days a month before it
           + std::popcount(entry.longMonths & monthsBefore);  // and one for each 30-day month
}

// A leap year is a year of 355 days. In the table's years the thirtieth days fall in any months,
// so a 30-day Dhu al-Hijja does not make a year leap (1445 has one and 354 days); outside the
// table this is the tabular rule, and 1299, whose last month runs to the table's first day and
// has 30 days, has 355 days and is leap. 1600's last month runs to the tabular 1601: 353 days.
constexpr bool isUmmAlQuraLeap(std::int64_t year) {
    constexpr std::int64_t kLeapYearDays = kQamariCommonYearDays + 1;
    return ummAlQuraMonthStart(year + 1, 1) - ummAlQuraMonthStart(year, 1) == kLeapYearDays;
}
static_assert(!isUmmAlQuraLeap(1445) && isUmmAlQuraLeap(1447) && isUmmAlQuraLeap(1299) &&
              !isUmmAlQuraLeap(1600));

// The tabular year of the day, moved back by one where the table starts the year later; then
// the last month that begins before the day.
constexpr Ymd ummAlQuraDateOfDay(std::int64_t absolute) {
    std::int64_t year = qamariCycleDateOfDay(absolute).year;
    if (absolute <= ummAlQuraMonthStart(year, 1))
        --year;
    else if (absolute > ummAlQuraMonthStart(year + 1, 1))
        ++year;
    int month = 12;
    while (month > 1 && absolute <= ummAlQuraMonthStart(year, month)) --month;
    return {year, month, static_cast<int>(absolute - ummAlQuraMonthStart(year, month))};
}

}  // namespace tarvex::cal
