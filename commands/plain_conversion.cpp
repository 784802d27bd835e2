// The day count of a plain date and the value of its conversion, with the weekday of the leap
// list read from a table of the few spans where it parts from the day count's weekday.
#include "commands/plain_conversion.h"

#include <algorithm>

#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"

namespace tarvex {

namespace {

// The days of a long Qamari month.
constexpr int kLongestQamariMonth = 30;
constexpr int kEsfand = 12;
constexpr int kShortEsfand = 29;

}  // namespace

PlainConversion::PlainConversion(Command command)
    : command_(command), calendars_(CalendarsOf(command)) {
    const cal::Range& range = cal::range();
    const bool qamari =
        calendars_.input == Calendar::Qamari || calendars_.result == Calendar::Qamari;
    firstDay_ = qamari ? std::max(range.firstDay, range.firstQamariDay) : range.firstDay;
    lastDay_ = range.lastDay;

    SilentReporter silent;
    const CShamsi engine(silent);
    int shift = 0;
    for (int year = cal::kFirstShamsiYear; year <= cal::kLastShamsiYear; ++year) {
        const std::int64_t start = cal::shamsiYearStart(year);
        // The engine's weekday of 1 Farvardin (Saturday 1 .. Friday 7) as a Miladi index.
        const int listIndex = (engine.ShamsiWeekday(year, 1, 1, false).number + 5) % 7;
        const int yearShift =
            static_cast<int>(cal::floorMod(listIndex - cal::miladiWeekdayIndex(start), 7));
        const std::int64_t next = cal::shamsiYearStart(year + 1);
        if (next - start > cal::shamsiYearLength(year))
            missingEsfand30_.push_back(next - 1);
        if (yearShift != shift || weekdayShifts_.empty()) {
            weekdayShifts_.push_back({start, yearShift});
            shift = yearShift;
        }
    }
}

int PlainConversion::weekdayShiftAt(std::int64_t absolute) const {
    // Most days lie before the second change or after the last.
    if (weekdayShifts_.size() == 1 || absolute < weekdayShifts_[1].from)
        return weekdayShifts_.front().shift;
    if (absolute >= weekdayShifts_.back().from)
        return weekdayShifts_.back().shift;
    const auto after = std::upper_bound(
        weekdayShifts_.begin(), weekdayShifts_.end(), absolute,
        [](std::int64_t day, const WeekdayShift& from) { return day < from.from; });
    return after == weekdayShifts_.begin() ? 0 : std::prev(after)->shift;
}

bool PlainConversion::convert(const DateTriple& typed, Conversion& conversion) const {
    if (typed.month < 1 || typed.month > 12 || typed.day < 1)
        return false;
    std::int64_t absolute = 0;
    switch (calendars_.input) {
        case Calendar::Shamsi:
            // A 30 Esfand goes the checked way, which knows where the leap list and the year
            // starts disagree.
            if (typed.day > (typed.month == kEsfand
                                 ? kShortEsfand
                                 : cal::shamsiMonthLength(typed.year, typed.month)))
                return false;
            absolute = cal::daysFromShamsi(typed.year, typed.month, typed.day);
            break;
        case Calendar::Miladi:
            if (typed.day > cal::miladiMonthLength(typed.year, typed.month))
                return false;
            absolute = cal::daysFromMiladi(typed.year, typed.month, typed.day);
            break;
        case Calendar::Qamari:
            if (typed.day > kLongestQamariMonth)
                return false;
            absolute = cal::daysFromQamari(typed.year, typed.month, typed.day);
            // A 30th that is the 1st of the next month goes the checked way.
            if (typed.day == kLongestQamariMonth && cal::qamariFromDays(absolute).day != typed.day)
                return false;
            break;
    }
    if (absolute < firstDay_ || absolute > lastDay_)
        return false;
    if (!missingEsfand30_.empty() && absolute >= missingEsfand30_.front() &&
        absolute <= missingEsfand30_.back() &&
        std::binary_search(missingEsfand30_.begin(), missingEsfand30_.end(), absolute)) {
        return false;
    }

    conversion.command = command_;
    conversion.input = typed;
    switch (calendars_.result) {
        case Calendar::Shamsi:
            conversion.result = cal::shamsiFromDays(absolute);
            break;
        case Calendar::Miladi:
            conversion.result = cal::miladiFromDays(absolute);
            break;
        case Calendar::Qamari:
            conversion.result = cal::qamariFromDays(absolute);
            break;
    }
    const int index = (cal::miladiWeekdayIndex(absolute) + weekdayShiftAt(absolute)) % 7;
    conversion.weekday = cal::shamsiWeekdayNumber(index);
    conversion.dayCount = absolute;
    conversion.inputLeap = IsLeapYear(calendars_.input, typed.year);
    conversion.resultLeap = IsLeapYear(calendars_.result, conversion.result->year);
    return true;
}

}  // namespace tarvex
