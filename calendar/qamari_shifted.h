// Qamari calendars whose months begin a few days off the tabular calendar's, each month given by
// its shift in days from the tabular start: the month starts, the date of a day, the leap years,
// the join that walks a shift back to the tabular calendar and the one that walks it onto
// another table's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "calendar/day_arithmetic.h"
#include "calendar/qamari_cycle.h"

namespace tarvex::cal {

// A shift must stay under a short month (29 days) either way, so that a day lies in its tabular
// month, the one before or the one after.
constexpr std::int64_t kLargestMonthShift = 28;

// Every shift of a table within those. A plain loop: a compiler's budget of constant-evaluation
// steps has to take tables of tens of thousands of months.
constexpr bool shiftsStayWithinAMonth(std::span<const std::int8_t> shifts) {
    for (const std::int8_t shift : shifts) {
        if (shift < -kLargestMonthShift || shift > kLargestMonthShift)
            return false;
    }
    return true;
}

// The lengths a lunar month may have.
constexpr std::int64_t kShortestQamariMonth = 29;
constexpr std::int64_t kLongestQamariMonth = 30;

// Months are found by their index, counted through the years from a first month (index 0);
// kShiftAt gives the shift of any index.
template <std::int64_t (*kShiftAt)(std::int64_t index), std::int64_t kFirstYear,
          std::int64_t kFirstMonth>
struct ShiftedQamari {
    static constexpr std::int64_t monthIndex(std::int64_t year, std::int64_t month) {
        return 12 * (year - kFirstYear) + (month - kFirstMonth);
    }

    // Days before the first day of a month (1..12) of a year.
    static constexpr std::int64_t monthStart(std::int64_t year, std::int64_t month) {
        return qamariCycleMonthStart(year, month) + kShiftAt(monthIndex(year, month));
    }

    // The years of 355 days.
    static constexpr bool isLeap(std::int64_t year) {
        const std::int64_t tabularLength =
            kQamariCommonYearDays + (isQamariCycleLeap(year) ? 1 : 0);
        const std::int64_t muharram = monthIndex(year, 1);
        return tabularLength + kShiftAt(muharram + 12) - kShiftAt(muharram) ==
               kQamariCommonYearDays + 1;
    }

    // The day's tabular month, then the one before where the month starts after the day, or the
    // one after where the next starts on or before it (only a negative shift does that).
    static constexpr Ymd dateOfDay(std::int64_t absolute) {
        const Ymd tabular = qamariCycleDateOfDay(absolute);
        const std::int64_t index = monthIndex(tabular.year, tabular.month);
        const std::int64_t shift = kShiftAt(index);
        if (tabular.day <= shift) {
            const YearMonth before = normalizeMonth(tabular.year, tabular.month - 1);
            const std::int64_t beforeLength = qamariCycleMonthLength(before.year, before.month);
            return {before.year, static_cast<int>(before.month),
                    static_cast<int>(tabular.day + beforeLength - kShiftAt(index - 1))};
        }
        const std::int64_t nextShift = kShiftAt(index + 1);
        if (nextShift < 0) {
            const std::int64_t length = qamariCycleMonthLength(tabular.year, tabular.month);
            if (tabular.day > length + nextShift) {
                const YearMonth after = normalizeMonth(tabular.year, tabular.month + 1);
                return {after.year, static_cast<int>(after.month),
                        static_cast<int>(tabular.day - length - nextShift)};
            }
        }
        return {tabular.year, tabular.month, static_cast<int>(tabular.day - shift)};
    }
};

// The months next to a span of shifted ones, stepping away from its edge month up to the first
// tabular month (shift 0): the edge's shift is made up in the nearest years' Dhu al-Hijja, one
// day a year, as the tabular calendar's own leap day is, so that every month keeps 29 or 30 days
// and every year 354 or 355. `towardsPast` walks back from the span's first month, else forward
// from its last, whose length the span does not give. Returns how many months that is, the
// tabular one included, and records their shifts, the nearest first, where given somewhere.
constexpr std::size_t joinToTabular(std::int64_t edgeShift, YearMonth edge, bool towardsPast,
                                    std::int8_t* record) {
    std::int64_t shift = edgeShift;
    YearMonth month = edge;
    std::size_t count = 0;
    do {
        if (towardsPast)
            month = normalizeMonth(month.year, month.month - 1);
        // Months starting later than the tabular ones (shift > 0) are met by a common year made
        // leap going back, and by a leap year made common going forward; earlier, the other way.
        const bool leap = isQamariCycleLeap(month.year);
        const bool takesTheDay = month.month == 12 && (shift > 0) == (towardsPast != leap);
        if (shift != 0 && takesTheDay)
            shift += shift > 0 ? -1 : 1;
        if (!towardsPast)
            month = normalizeMonth(month.year, month.month + 1);
        if (record)
            record[count] = static_cast<std::int8_t>(shift);
        ++count;
    } while (shift != 0);
    return count;
}

// The shifts of the months next to a span of shifted months (kShifts, from kFirstMonth of
// kFirstYear), the nearest first, the first tabular month's 0 last: going back from its first
// month, or forward from its last.
template <const auto& kShifts, std::int64_t kFirstYear, std::int64_t kFirstMonth, bool kTowardsPast>
constexpr auto joinShifts() {
    constexpr std::int64_t kEdge = kTowardsPast ? 0 : std::ssize(kShifts) - 1;
    constexpr YearMonth kMonth = normalizeMonth(kFirstYear, kFirstMonth + kEdge);
    std::array<std::int8_t, joinToTabular(kShifts[kEdge], kMonth, kTowardsPast, nullptr)> shifts{};
    joinToTabular(kShifts[kEdge], kMonth, kTowardsPast, shifts.data());
    return shifts;
}

// The months after a span of shifted months where another table of shifts takes over, stepping
// forward from the span's last month (edgeShift, edge): each month's shift as near the other
// table's (next, from nextIndex on) as keeps the month before it at 29 or 30 days, until the two
// meet; from there the other table's months are the calendar's. Returns how many months that
// is, the one where they meet included, and records their shifts, the nearest first, where given
// somewhere.
constexpr std::size_t joinToShifts(std::int64_t edgeShift, YearMonth edge, const std::int8_t* next,
                                   std::int64_t nextIndex, std::int8_t* record) {
    std::int64_t shift = edgeShift;
    YearMonth month = edge;
    std::size_t count = 0;
    std::int64_t target = 0;
    do {
        // The month before's length is its tabular length and the change of shift.
        const std::int64_t before = qamariCycleMonthLength(month.year, month.month);
        month = normalizeMonth(month.year, month.month + 1);
        target = next[nextIndex + static_cast<std::int64_t>(count)];
        shift = std::clamp(target, shift + kShortestQamariMonth - before,
                           shift + kLongestQamariMonth - before);
        if (record)
            record[count] = static_cast<std::int8_t>(shift);
        ++count;
    } while (shift != target);
    return count;
}

// The shifts of the months after a span of shifted months (kShifts, from kFirstMonth of
// kFirstYear) up to where the table kNext (from kNextFirstMonth of kNextFirstYear) takes over,
// the nearest first; the month where they meet, whose shift is kNext's, last.
template <const auto& kShifts, std::int64_t kFirstYear, std::int64_t kFirstMonth, const auto& kNext,
          std::int64_t kNextFirstYear, std::int64_t kNextFirstMonth>
constexpr auto joinShiftsTo() {
    constexpr std::int64_t kEdge = std::ssize(kShifts) - 1;
    constexpr YearMonth kMonth = normalizeMonth(kFirstYear, kFirstMonth + kEdge);
    // kNext's index of the month after the edge: the other table must hold it.
    constexpr std::int64_t kNextIndex =
        12 * (kMonth.year - kNextFirstYear) + (kMonth.month - kNextFirstMonth) + 1;
    static_assert(kNextIndex >= 0 && kNextIndex < std::ssize(kNext));
    std::array<std::int8_t,
               joinToShifts(kShifts[kEdge], kMonth, std::data(kNext), kNextIndex, nullptr)>
        shifts{};
    joinToShifts(kShifts[kEdge], kMonth, std::data(kNext), kNextIndex, shifts.data());
    return shifts;
}

}  // namespace tarvex::cal
