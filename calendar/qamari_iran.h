// Iran's Qamari calendar: the month starts Iran announced, from the table made at build time out
// of scripts/generate/data/iran_hijri_months.tsv; after it the computed months of
// calendar/qamari_crescent.h, and the tabular calendar before the announced months and after the
// computed ones. Each meets the next without a gap and with months of 29 or 30 days.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "calendar/day_arithmetic.h"
#include "calendar/iran_hijri_table.h"
#include "calendar/qamari_crescent.h"
#include "calendar/qamari_shifted.h"

namespace tarvex::cal {

inline constexpr std::int64_t kIranTableMonths = std::ssize(kIranMonthShifts);
inline constexpr std::int64_t kIranTableLastMonthIndex = kIranTableMonths - 1;

static_assert(shiftsStayWithinAMonth(kIranMonthShifts));

// The months before the table, the nearest first (1264/12, 1264/11, ...), up to the first
// tabular one; every month further back is tabular too.
inline constexpr auto kIranLeadIn =
    joinShifts<kIranMonthShifts, kIranTableFirstYear, kIranTableFirstMonth, true>();

// The months after the table, the nearest first, up to the first whose computed start it meets;
// each as near the computed start as keeps the month before it at 29 or 30 days.
inline constexpr auto kIranToComputed =
    joinShiftsTo<kIranMonthShifts, kIranTableFirstYear, kIranTableFirstMonth, kCrescentMonthShifts,
                 kCrescentTableFirstYear, kCrescentTableFirstMonth>();
// The computed table's index of the announced table's first month.
inline constexpr std::int64_t kCrescentIndexOfIranFirst =
    12 * (kIranTableFirstYear - kCrescentTableFirstYear) +
    (kIranTableFirstMonth - kCrescentTableFirstMonth);

// After the table (monthsAfter 1 is the month after its last): the join, then the computed
// months and their own run-out to the tabular calendar.
constexpr std::int64_t iranShiftAfterTable(std::int64_t monthsAfter) {
    if (monthsAfter <= std::ssize(kIranToComputed))
        return kIranToComputed[monthsAfter - 1];
    return crescentShiftAt(kCrescentIndexOfIranFirst + kIranTableLastMonthIndex + monthsAfter);
}

// The days a month starts after the tabular calendar's start of it, by its index (1265/1 is 0).
constexpr std::int64_t iranShiftAt(std::int64_t index) {
    if (index > kIranTableLastMonthIndex)
        return iranShiftAfterTable(index - kIranTableLastMonthIndex);
    if (index >= 0)
        return kIranMonthShifts[index];
    return kIranLeadIn[std::min<std::int64_t>(-index, kIranLeadIn.size()) - 1];
}

using IranQamari = ShiftedQamari<iranShiftAt, kIranTableFirstYear, kIranTableFirstMonth>;

}  // namespace tarvex::cal
