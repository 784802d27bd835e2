// Iran's Qamari months as the crescent over Iran gives them, computed once at build time
// (calendar/crescent_month_table.h, docs/crescent.md); the tabular calendar before and after the
// table, the leap days of the few years next to it moved so that the two meet without a gap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "calendar/crescent_month_table.h"
#include "calendar/qamari_shifted.h"

namespace tarvex::cal {

inline constexpr std::int64_t kCrescentTableMonths = std::ssize(kCrescentMonthShifts);
inline constexpr std::int64_t kCrescentTableLastMonthIndex = kCrescentTableMonths - 1;
static_assert(shiftsStayWithinAMonth(kCrescentMonthShifts));

// The months next to the table, the nearest first, up to the first tabular one: before it and
// after it; every month further out is tabular too.
inline constexpr auto kCrescentLeadIn =
    joinShifts<kCrescentMonthShifts, kCrescentTableFirstYear, kCrescentTableFirstMonth, true>();
inline constexpr auto kCrescentRunOut =
    joinShifts<kCrescentMonthShifts, kCrescentTableFirstYear, kCrescentTableFirstMonth, false>();

// The days a month starts after the tabular calendar's start of it, by its index (the table's
// first month is 0).
constexpr std::int64_t crescentShiftAt(std::int64_t index) {
    if (index > kCrescentTableLastMonthIndex) {
        const std::int64_t monthsAfter = index - kCrescentTableLastMonthIndex;
        return kCrescentRunOut[std::min<std::int64_t>(monthsAfter, kCrescentRunOut.size()) - 1];
    }
    if (index >= 0)
        return kCrescentMonthShifts[index];
    return kCrescentLeadIn[std::min<std::int64_t>(-index, kCrescentLeadIn.size()) - 1];
}

using CrescentQamari =
    ShiftedQamari<crescentShiftAt, kCrescentTableFirstYear, kCrescentTableFirstMonth>;

}  // namespace tarvex::cal
