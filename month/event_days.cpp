// Placing events on days: each day asks the groups of its Shamsi, Qamari and Miladi months and
// keeps the events whose day (or "last") is its day of that month.
#include "month/event_days.h"

#include <limits>
#include <utility>

#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"

namespace tarvex::month {

namespace {

// The list's indexes are 16-bit: a file with more events keeps its first ones.
constexpr std::size_t kMostEvents = std::numeric_limits<std::uint16_t>::max();

int CalendarNumber(EventCalendar calendar) {
    switch (calendar) {
        case EventCalendar::Shamsi:
            return 0;
        case EventCalendar::Qamari:
            return 1;
        case EventCalendar::Miladi:
            return 2;
    }
    return 0;
}

}  // namespace

DayDates DatesOfDay(const cal::Rules& rules, std::int64_t absolute) {
    DayDates dates;
    dates.absolute = absolute;
    dates.shamsi = cal::shamsiFromDays(rules, absolute);
    dates.miladi = cal::miladiFromDays(absolute);
    // The Qamari calendar begins on 1 Muharram 1; the days before it have no Qamari date.
    if (absolute >= cal::daysFromQamari(rules, 1, 1, 1))
        dates.qamari = cal::qamariFromDays(rules, absolute);
    return dates;
}

int ShamsiMonthLength(const cal::Rules& rules, std::int64_t year, int month) {
    // From the day count, not the leap list: the list names 796 where the days give 797 its
    // 30 Esfand, and a page shows the days as they are.
    return static_cast<int>(cal::daysFromShamsi(rules, year, month + 1, 1) -
                            cal::daysFromShamsi(rules, year, month, 1));
}

int QamariMonthLength(const cal::Rules& rules, std::int64_t year, int month) {
    // The offset moves both starts alike, so the difference is the rule's own.
    return static_cast<int>(cal::daysFromQamari(rules, year, month + 1, 1) -
                            cal::daysFromQamari(rules, year, month, 1));
}

EventIndex::EventIndex(std::vector<Event> events) : events_(std::move(events)) {
    if (events_.size() > kMostEvents)
        events_.resize(kMostEvents);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event& event = events_[i];
        byMonth_[CalendarNumber(event.calendar) * kMonths + (event.month - 1)].push_back(
            static_cast<std::uint16_t>(i));
    }
}

EventIndex::Matches EventIndex::matches(const cal::Rules& rules, const DayDates& day) const {
    Matches found;
    // One calendar's date of the day: the events of its month whose day is the date's day, or
    // "last" when the date is the month's last day.
    const auto take = [&](EventCalendar calendar, const cal::Ymd& date, auto monthLength) {
        const auto& group = byMonth_[CalendarNumber(calendar) * kMonths + (date.month - 1)];
        for (const std::uint16_t index : group) {
            const int wanted = events_[index].day;
            const bool falls =
                wanted == kLastDayOfMonth ? date.day == monthLength() : date.day == wanted;
            if (falls && found.count < kMostEventsOnOneDay)
                found.indexes[found.count++] = index;
        }
    };
    take(EventCalendar::Shamsi, day.shamsi,
         [&] { return ShamsiMonthLength(rules, day.shamsi.year, day.shamsi.month); });
    if (day.hasQamari())
        take(EventCalendar::Qamari, day.qamari,
             [&] { return QamariMonthLength(rules, day.qamari.year, day.qamari.month); });
    take(EventCalendar::Miladi, day.miladi,
         [&] { return cal::miladiMonthLength(day.miladi.year, day.miladi.month); });
    // The list's order, whatever the calendars: a stable insertion sort of a handful.
    for (std::size_t i = 1; i < found.count; ++i)
        for (std::size_t j = i; j > 0 && found.indexes[j - 1] > found.indexes[j]; --j)
            std::swap(found.indexes[j - 1], found.indexes[j]);
    return found;
}

}  // namespace tarvex::month
