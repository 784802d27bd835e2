// Iran's Qamari calendar: the month starts Iran announced, from the table made at build time out
// of scripts/generate/data/iran_hijri_months.tsv; the tabular calendar before and after it, the
// leap days of the few years next to the table moved so that the two meet without a gap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "calendar/day_arithmetic.h"
#include "calendar/iran_hijri_table.h"
#include "calendar/qamari_shifted.h"

namespace tarvex::cal {

inline constexpr std::int64_t kIranTableMonths = std::ssize(kIranMonthShifts);
inline constexpr std::int64_t kIranTableLastMonthIndex = kIranTableMonths - 1;

// Every month of the table within the shifts ShiftedQamari takes.
constexpr bool iranShiftsStayWithinAMonth() {
    for (const std::int8_t shift : kIranMonthShifts) {
        if (shift < -kLargestMonthShift || shift > kLargestMonthShift)
            return false;
    }
    return true;
}
static_assert(iranShiftsStayWithinAMonth());

// The months next to the table, the nearest first, up to the first tabular one: before it
// (1264/12, 1264/11, ...) and after it; every month further out is tabular too.
inline constexpr auto kIranLeadIn =
    joinShifts<kIranMonthShifts, kIranTableFirstYear, kIranTableFirstMonth, true>();
inline constexpr auto kIranRunOut =
    joinShifts<kIranMonthShifts, kIranTableFirstYear, kIranTableFirstMonth, false>();

// After the table (monthsAfter 1 is the month after its last): the run-out to the tabular
// calendar. This alone decides the months past the announced ones; a computed calendar that takes
// over there returns its month start less the tabular one.
constexpr std::int64_t iranShiftAfterTable(std::int64_t monthsAfter) {
    return kIranRunOut[std::min<std::int64_t>(monthsAfter, kIranRunOut.size()) - 1];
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
