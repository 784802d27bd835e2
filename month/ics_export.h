// Dates as an iCalendar file (RFC 5545) that other calendars import: a Shamsi or Qamari day's
// Miladi dates for a run of years, or the holidays of a Shamsi year, each an all-day event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_arithmetic.h"
#include "calendar/rules.h"
#include "month/event_days.h"
#include "month/events_file.h"
#include "platform/local_date_time.h"

namespace tarvex::month {

// How many years a yearly date is written for unless told, and the most it may be asked for
// (more than the longest calendar of the range has years).
inline constexpr int kDefaultIcsYears = 50;
inline constexpr int kMostIcsYears = 5000;

// One all-day event: its day, its title and the identifier that finds it again on a new import.
struct IcsEvent {
    std::string uid;
    std::int64_t day = 0;  // the absolute day
    std::string title;     // UTF-8, as the user wrote it
};

// A day of a Shamsi or Qamari month that comes back every year, from firstYear on.
struct YearlyDate {
    EventCalendar calendar = EventCalendar::Shamsi;  // Shamsi or Qamari
    int month = 1;
    int day = 1;  // 1 to the most days the month has in any year
    std::int64_t firstYear = 1;
    int years = kDefaultIcsYears;
    std::string title;
};

enum class YearlyProblem {
    NotShamsiOrQamari,
    MonthOutOfRange,
    DayOutOfRange,
    FirstYearOutOfRange,
    YearsOutOfRange,
    EmptyTitle,
    TitleNotUtf8,
    NothingInRange,
};

// The reason a yearly date cannot be written, in a few words.
std::string_view YearlyProblemText(YearlyProblem problem);

// What is wrong with a yearly date, the first fault in the order above; none when it can be
// written (its first occurrence lies in the range under the rules).
std::optional<YearlyProblem> YearlyDateProblem(const cal::Rules& rules, const YearlyDate& date);

// One year's day: the date the year has (a missing day moved to the month's last, see below) and
// its Miladi date.
struct Occurrence {
    std::int64_t year = 0;
    cal::Ymd date{};  // in the calendar asked
    std::int64_t absolute = 0;
    cal::Ymd miladi{};
    bool moved = false;
};

struct YearlyOccurrences {
    std::vector<Occurrence> occurrences;
    // The years asked for that lie past the end of the range (Shamsi year 4000, or the Qamari
    // date of its last day), left out.
    int leftOut = 0;
};

// The occurrences of a yearly date that passed YearlyDateProblem, under the rules. A year whose
// month is shorter than the day (30 Esfand of a common year, the 30th of a 29-day Qamari month)
// has it on the month's last day.
YearlyOccurrences OccurrencesOf(const cal::Rules& rules, const YearlyDate& date);

// The events of a yearly date: one an occurrence, with the date's title.
std::vector<IcsEvent> YearlyEvents(const YearlyDate& date, const YearlyOccurrences& occurrences);

// The holidays of a Shamsi year (1 to 4000) as the month pages mark them under the rules, in date
// order, with their Persian or English titles.
std::vector<IcsEvent> HolidayEvents(const cal::Rules& rules, const EventIndex& events,
                                    std::int64_t shamsiYear, bool english);

// The whole file: a calendar with one all-day event each; stamp is the Greenwich time it was
// made. Lines end in CR LF and are folded at 75 octets.
std::string IcsFile(const std::vector<IcsEvent>& events, const LocalDateTime& stamp);

// A text value escaped as RFC 5545 writes one: backslash, semicolon, comma and line ends escaped,
// other control characters left out.
std::string EscapeIcsText(std::string_view text);

// One content line folded at 75 octets (a fold never splits a UTF-8 sequence), each piece ended
// with CR LF and every piece after the first begun with a blank.
std::string FoldIcsLine(std::string_view line);

}  // namespace tarvex::month
