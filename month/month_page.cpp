// Building a month page: the Saturday on or before the month's first day starts the grid, and
// every cell takes its three dates and events from the day count.
#include "month/month_page.h"

#include "calendar/day_count.h"

namespace tarvex::month {

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kSaturdayIndex = 6;  // Miladi weekday index, Sunday 0
constexpr int kFridayIndex = 5;
// A page's event list is counted in 16 bits.
static_assert(kCellsOnPage * kMostEventsOnOneDay <= 0xFFFF);

}  // namespace

PageSource SourceFor(const cal::Rules& rules, const EventIndex* events) {
    return {rules, cal::rangeOf(rules), events};
}

ShamsiMonth ClampedMonth(std::int64_t year, std::int64_t month) {
    const cal::YearMonth counted = cal::normalizeMonth(year, month);
    if (counted.year < cal::kFirstShamsiYear)
        return {cal::kFirstShamsiYear, 1};
    if (counted.year > cal::kLastShamsiYear)
        return {cal::kLastShamsiYear, kMonthsInYear};
    return {counted.year, static_cast<int>(counted.month)};
}

void BuildMonthPage(const PageSource& source, ShamsiMonth month, std::int64_t today,
                    MonthPage& page) {
    month = ClampedMonth(month.year, month.month);
    page.month = month;
    page.length = ShamsiMonthLength(source.rules, month.year, month.month);
    page.events.clear();

    const std::int64_t first = cal::daysFromShamsi(source.rules, month.year, month.month, 1);
    const std::int64_t last = first + page.length - 1;
    const std::int64_t gridStart = cal::weekdayOnOrBefore(kSaturdayIndex, first);
    for (int i = 0; i < kCellsOnPage; ++i) {
        PageCell& cell = page.cells[i];
        const std::int64_t day = gridStart + i;
        cell = PageCell{};
        cell.dates.absolute = day;
        cell.inRange = day >= source.range.firstDay && day <= source.range.lastDay;
        if (!cell.inRange)
            continue;
        cell.dates = DatesOfDay(source.rules, day);
        cell.inMonth = day >= first && day <= last;
        cell.today = day == today;
        cell.friday = cal::miladiWeekdayIndex(day) == kFridayIndex;
        cell.firstEvent = static_cast<std::uint16_t>(page.events.size());
        if (source.events != nullptr)
            source.events->forEachOn(source.rules, cell.dates, [&](std::uint16_t index) {
                page.events.push_back(index);
                ++cell.eventCount;
                cell.holiday = cell.holiday || source.events->events()[index].holiday;
            });
    }
    page.firstDay = DatesOfDay(source.rules, first);
    page.lastDay = DatesOfDay(source.rules, last);
}

int CellOfDay(const MonthPage& page, std::int64_t absolute) {
    const std::int64_t at = absolute - page.cells[0].dates.absolute;
    return at >= 0 && at < kCellsOnPage ? static_cast<int>(at) : -1;
}

}  // namespace tarvex::month
