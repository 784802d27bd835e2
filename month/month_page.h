// A month page: the Shamsi month laid out in weeks from Saturday to Friday, each day with its
// three dates and its events, as values (no text). The window and tarvex-cli both draw it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calendar/range.h"
#include "calendar/rules.h"
#include "month/event_days.h"

namespace tarvex::month {

inline constexpr int kDaysInWeek = 7;
// Six weeks hold every month (31 days starting on a Friday reach into the sixth), and a page
// of fixed height never jumps while the user pages through the year.
inline constexpr int kWeeksOnPage = 6;
inline constexpr int kCellsOnPage = kDaysInWeek * kWeeksOnPage;

struct ShamsiMonth {
    std::int64_t year = 1;
    int month = 1;
    friend bool operator==(const ShamsiMonth&, const ShamsiMonth&) = default;
};

struct PageCell {
    DayDates dates;
    // False for a day outside Shamsi years 1 to 4000: the cell stays empty.
    bool inRange = false;
    // False for a day of the month before or after, shown dim.
    bool inMonth = false;
    bool today = false;
    bool friday = false;
    bool holiday = false;
    // The cell's events: page.events[firstEvent .. firstEvent + eventCount).
    std::uint16_t firstEvent = 0;
    std::uint16_t eventCount = 0;
};

struct MonthPage {
    ShamsiMonth month;
    int length = 0;  // days of the month
    std::array<PageCell, kCellsOnPage> cells{};
    // Event indexes into the index's list, grouped by cell.
    std::vector<std::uint16_t> events;
    // The first and last days of the month that are in range, for the header's Miladi and
    // Qamari months.
    DayDates firstDay;
    DayDates lastDay;
};

// What a page is built from: the rules in force, their range and the events.
struct PageSource {
    cal::Rules rules = cal::kDefaultRules;
    cal::Range range = cal::kDefaultRange;
    const EventIndex* events = nullptr;
};

// A source for the rules, with the range they give.
PageSource SourceFor(const cal::Rules& rules, const EventIndex* events);

// Clamps a month to Farvardin 1 .. Esfand 4000, counting months past 12 into the next years.
ShamsiMonth ClampedMonth(std::int64_t year, std::int64_t month);

// The page of a Shamsi month (clamped into range); today is the absolute day of the clock's date.
// The page is built into an existing value so that paging reuses its event buffer.
void BuildMonthPage(const PageSource& source, ShamsiMonth month, std::int64_t today,
                    MonthPage& page);

// The cell a day of the page stands in (0 is Saturday of the first week), or -1.
int CellOfDay(const MonthPage& page, std::int64_t absolute);

}  // namespace tarvex::month
