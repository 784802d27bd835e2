// Date arithmetic: the span between two days (in days, in years, months and days of a calendar,
// in weeks) and a count of days, weeks, months or years added to a date, under the rules in
// force. The month-end rule: a date moved by months or years to a shorter month takes that
// month's last day (31 Shahrivar + 1 month = 30 Mehr).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "commands/conversions.h"
#include "commands/language.h"

namespace tarvex {

// A day of the program's range named in one calendar.
struct CalendarDay {
    Calendar calendar = Calendar::Shamsi;
    cal::Ymd date{};
    std::int64_t day = 0;  // the absolute day
};

// A value, or the message that refused it.
template <typename T>
struct Refusable {
    std::optional<T> value;
    std::string_view message;
};

// Days in a month of a calendar under the rules in force, from the day counts of its first day
// and the next month's (so a Shamsi Esfand has the days its year really has).
int MonthLength(Calendar calendar, std::int64_t year, int month);

// The absolute day of a year, month and day under the rules in force, unchecked: months and days
// past their ends count on.
std::int64_t DayCountOf(Calendar calendar, std::int64_t year, std::int64_t month, std::int64_t day);
// The absolute day of a date, or nothing when the calendar has no such date.
std::optional<std::int64_t> DayOfDate(Calendar calendar, const cal::Ymd& date);
// The date of an absolute day in a calendar.
cal::Ymd DateOfDay(Calendar calendar, std::int64_t day);

// A typed date of a calendar (year/month/day, read as the conversions read it): a real date of
// the program's range, or the check message that refuses it.
Refusable<CalendarDay> ReadCalendarDate(Calendar calendar, std::u16string_view text);

// The span from one day to another, each field signed as the span runs (negative when to comes
// before from).
struct DateSpan {
    std::int64_t days = 0;
    // Whole years, then months, then days: adding years * 12 + months months to the earlier date
    // by the month-end rule, then the days, gives the later date; the months are the most that
    // do not pass it.
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t restDays = 0;
    std::int64_t weeks = 0;
    std::int64_t weekRestDays = 0;
    friend bool operator==(const DateSpan&, const DateSpan&) = default;
};

// The span between two days of the range, its years and months counted in a calendar; refused
// when a day has no date there (a Qamari span before 1 Muharram 1).
Refusable<DateSpan> SpanBetween(std::int64_t from, std::int64_t to, Calendar in, Language language);

enum class StepUnit { Day, Week, Month, Year };

// A date of a calendar moved by count units; months and years by the month-end rule. Refused
// when the result (or its month) lies outside the range.
Refusable<CalendarDay> AddToDate(const CalendarDay& date, std::int64_t count, StepUnit unit,
                                 Language language);

// A typed count: a whole number, optionally signed, in ASCII, Persian or Arabic-Indic digits,
// blanks around it allowed.
Refusable<std::int64_t> ReadCount(std::u16string_view text, Language language);

// The texts both the window and tarvex-cli show.
struct SpanTexts {
    std::string days;
    std::string years;
    std::string months;
    std::string restDays;
    std::string weeks;
    std::string weekRestDays;
};
SpanTexts DescribeSpan(const DateSpan& span);

struct DateTexts {
    std::string date;     // year/month/day in its calendar
    std::string weekday;  // the Persian weekday name
};
DateTexts DescribeDay(const CalendarDay& day);

// The span between two typed dates, read each in its calendar.
Refusable<SpanTexts> RunDateDiff(Calendar fromCalendar, std::u16string_view from,
                                 Calendar toCalendar, std::u16string_view to, Calendar in,
                                 Language language);
// A typed count of units added to a typed date, or taken from it when back is set.
Refusable<DateTexts> RunDateAdd(Calendar calendar, std::u16string_view date,
                                std::u16string_view count, StepUnit unit, bool back,
                                Language language);

}  // namespace tarvex
