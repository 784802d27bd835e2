// The seam between the value core and the rules that place the Shamsi and Qamari years: the core
// reaches year starts, leap years and Qamari months only through the rules chosen here.
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "calendar/qamari_cycle.h"
#include "calendar/shamsi_cycle.h"

namespace tarvex::cal {

struct ShamsiRule {
    // Absolute day of 1 Farvardin of a year.
    std::int64_t (*yearStart)(std::int64_t year);
    // The year an absolute day falls in, and its day of that year.
    YearAndDay (*yearOfDay)(std::int64_t absolute);
    // The leap list: the years that have a 30 Esfand.
    bool (*isLeap)(std::int64_t year);
    // How many years of the leap list lie in 1..year.
    std::int64_t (*leapsThrough)(std::int64_t year);
};

struct QamariRule {
    // Days before the first day of a month (1..12) of a year.
    std::int64_t (*monthStart)(std::int64_t year, std::int64_t month);
    // The date of an absolute day.
    Ymd (*dateOfDay)(std::int64_t absolute);
    // The years whose last month has 30 days.
    bool (*isLeap)(std::int64_t year);
};

// The 2820-year cycle, with the leap list for the leap years.
inline constexpr ShamsiRule kShamsiCycleRule = {shamsiCycleYearStart, shamsiCycleYearOfDay,
                                                isShamsiLeapListYear, shamsiLeapListYearsThrough};
// The 30-year tabular cycle.
inline constexpr QamariRule kQamariCycleRule = {qamariCycleMonthStart, qamariCycleDateOfDay,
                                                isQamariCycleLeap};

// The rules in force: the one place they are chosen. Being constant, they cost the core no
// indirect call.
inline constexpr const ShamsiRule& kShamsiRule = kShamsiCycleRule;
inline constexpr const QamariRule& kQamariRule = kQamariCycleRule;

}  // namespace tarvex::cal
