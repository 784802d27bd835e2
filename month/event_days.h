// Where the events of a year fall: the days of a month page that carry a Shamsi, Qamari or
// Miladi event under a set of rules (a lunar holiday moves with the Qamari rule and its offset).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "calendar/day_arithmetic.h"
#include "calendar/rules.h"
#include "month/events_file.h"

namespace tarvex::month {

// At most this many events are shown on one day; more are left out.
inline constexpr std::size_t kMostEventsOnOneDay = 16;

// A day's dates in the three calendars; qamari is unset (month 0) before 1 Muharram 1.
struct DayDates {
    std::int64_t absolute = 0;
    cal::Ymd shamsi{};
    cal::Ymd miladi{};
    cal::Ymd qamari{};
    bool hasQamari() const { return qamari.month != 0; }
};

// The three dates of an absolute day under the rules.
DayDates DatesOfDay(const cal::Rules& rules, std::int64_t absolute);

// The events a list holds, grouped by calendar and month so that a day asks three small groups.
class EventIndex {
  public:
    EventIndex() = default;
    explicit EventIndex(std::vector<Event> events);

    const std::vector<Event>& events() const { return events_; }

    // Calls found(index) for each event that falls on the day, in the order of the list.
    template <typename Found>
    void forEachOn(const cal::Rules& rules, const DayDates& day, Found found) const {
        for (const std::uint16_t index : matches(rules, day)) found(index);
    }

  private:
    static constexpr int kMonths = 12;
    static constexpr int kCalendars = 3;
    struct Matches {
        std::array<std::uint16_t, kMostEventsOnOneDay> indexes{};
        std::size_t count = 0;
        const std::uint16_t* begin() const { return indexes.data(); }
        const std::uint16_t* end() const { return indexes.data() + count; }
    };
    Matches matches(const cal::Rules& rules, const DayDates& day) const;

    std::vector<Event> events_;
    // The indexes of the events of each calendar's month, calendar-major.
    std::array<std::vector<std::uint16_t>, kMonths * kCalendars> byMonth_;
};

// Days of a month under the rules, from the day count: Esfand by the Shamsi year's length, a
// Qamari month by the Qamari rule in force.
int ShamsiMonthLength(const cal::Rules& rules, std::int64_t year, int month);
int QamariMonthLength(const cal::Rules& rules, std::int64_t year, int month);

}  // namespace tarvex::month
