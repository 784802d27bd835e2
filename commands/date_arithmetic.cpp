// Spans between days and dates moved by days, weeks, months or years, each calendar reached
// through its day count under the rules in force.
#include "commands/date_arithmetic.h"

#include <algorithm>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/messages.h"
#include "calendar/names.h"
#include "calendar/range.h"
#include "commands/command_texts.h"
#include "commands/date_arithmetic_texts.h"
#include "commands/date_entry.h"

namespace tarvex {

namespace {

namespace text = date_arithmetic_texts;
namespace common = command_texts;

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
// A step longer than the range in days (about 1.46 million) cannot land in it; refusing it first
// keeps every product and sum below far from overflow.
constexpr std::int64_t kLongestStep = 10'000'000;

std::string_view inLanguage(Language language, std::string_view persian, std::string_view english) {
    return language.englishCommands() ? english : persian;
}

// The first day of the range that has a date in the calendar: Qamari dates begin on 1 Muharram 1.
std::int64_t firstDayOf(Calendar calendar) {
    return calendar == Calendar::Qamari ? cal::range().firstQamariDay : cal::range().firstDay;
}

bool inRange(Calendar calendar, std::int64_t day) {
    return day >= firstDayOf(calendar) && day <= cal::range().lastDay;
}

// The years of the calendar that hold a day of the range.
bool yearInRange(Calendar calendar, std::int64_t year) {
    return year >= DateOfDay(calendar, firstDayOf(calendar)).year &&
           year <= DateOfDay(calendar, cal::range().lastDay).year;
}

// The date months later (or earlier) by the month-end rule: the same day of the target month, or
// its last day when the month is shorter. Nothing when the target year is outside the range.
std::optional<cal::Ymd> movedByMonths(Calendar calendar, const cal::Ymd& date,
                                      std::int64_t months) {
    const std::int64_t index = date.year * kMonthsPerYear + (date.month - 1) + months;
    const std::int64_t year = cal::floorDiv(index, kMonthsPerYear);
    if (!yearInRange(calendar, year))
        return std::nullopt;
    const int month = static_cast<int>(cal::floorMod(index, kMonthsPerYear)) + 1;
    return cal::Ymd{year, month, std::min(date.day, MonthLength(calendar, year, month))};
}

// The refusal of a typed date whose year, month and day read as numbers, before its day count is
// asked: the check messages of the conversions.
std::optional<std::string_view> refusalOf(Calendar calendar, const DateTriple& d) {
    if (d.month < 1 || d.month > kMonthsPerYear || d.day < 1 || d.day > 31)
        return common::kDateWrong;
    const cal::Ymd date = WholeDate(d);
    switch (calendar) {
        case Calendar::Shamsi:
            if (d.year < cal::kFirstShamsiYear)
                return common::kBeforeShamsi1;
            if (d.year > cal::kLastShamsiYear)
                return common::kAfterShamsi4000Short;
            break;
        case Calendar::Miladi:
            if (d.year < cal::range().firstMiladiYear)
                return common::kBeforeMiladi622;
            if (date < cal::range().firstMiladiDate)
                return common::kBeforeShamsi1;
            if (date > cal::range().lastMiladiDate)
                return common::kAfterShamsi4000Short;
            break;
        case Calendar::Qamari:
            if (d.year < cal::range().firstQamariYear)
                return common::kDateWrong;
            if (date > cal::range().lastQamariDate)
                return common::kAfterShamsi4000Short;
            break;
    }
    if (d.day > MonthLength(calendar, d.year, d.month)) {
        // The missing leap days keep the messages the conversions give them.
        if (calendar == Calendar::Shamsi && d.month == 12 && d.day == 30)
            return messages::kShamsiNotLeap;
        if (calendar == Calendar::Miladi && d.month == 2 && d.day == 29)
            return messages::kMiladiNotLeap;
        return common::kDateWrong;
    }
    return std::nullopt;
}

std::string number(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, cal::writeNumber(buffer, value, 1));
}

}  // namespace

int MonthLength(Calendar calendar, std::int64_t year, int month) {
    return static_cast<int>(DayCountOf(calendar, year, month + 1, 1) -
                            DayCountOf(calendar, year, month, 1));
}

std::int64_t DayCountOf(Calendar calendar, std::int64_t year, std::int64_t month,
                        std::int64_t day) {
    switch (calendar) {
        case Calendar::Shamsi:
            return cal::daysFromShamsi(year, month, day);
        case Calendar::Miladi:
            return cal::daysFromMiladi(year, month, day);
        case Calendar::Qamari:
            return cal::daysFromQamari(year, month, day);
    }
    return 0;
}

std::optional<std::int64_t> DayOfDate(Calendar calendar, const cal::Ymd& date) {
    if (date.month < 1 || date.month > kMonthsPerYear || date.day < 1 ||
        date.day > MonthLength(calendar, date.year, date.month)) {
        return std::nullopt;
    }
    return DayCountOf(calendar, date.year, date.month, date.day);
}

cal::Ymd DateOfDay(Calendar calendar, std::int64_t day) {
    switch (calendar) {
        case Calendar::Shamsi:
            return cal::shamsiFromDays(cal::rulesInForce(), day);
        case Calendar::Miladi:
            return cal::miladiFromDays(day);
        case Calendar::Qamari:
            return cal::qamariFromDays(cal::rulesInForce(), day);
    }
    return {};
}

Refusable<CalendarDay> ReadCalendarDate(Calendar calendar, std::u16string_view typed) {
    if (typed.empty())
        return {std::nullopt, common::kEnterDate};
    if (!HasDateSlashes(typed))
        return {std::nullopt, common::kBadFormat};
    const DateTriple d = ReadDateText(typed);
    if (const auto refusal = refusalOf(calendar, d))
        return {std::nullopt, *refusal};
    const cal::Ymd date = WholeDate(d);
    return {CalendarDay{calendar, date, *DayOfDate(calendar, date)}, {}};
}

Refusable<DateSpan> SpanBetween(std::int64_t from, std::int64_t to, Calendar in,
                                Language language) {
    if (!inRange(in, from) || !inRange(in, to))
        return {std::nullopt,
                inLanguage(language, text::kNoQamariDate, text::kNoQamariDateEnglish)};
    const std::int64_t earlier = std::min(from, to);
    const std::int64_t later = std::max(from, to);
    const cal::Ymd start = DateOfDay(in, earlier);
    const cal::Ymd end = DateOfDay(in, later);
    // The months from the start's month to the end's land in the end's month; when the start's
    // day (by the month-end rule) is past the end's, one month fewer is the most that fit.
    std::int64_t months = (end.year - start.year) * kMonthsPerYear + (end.month - start.month);
    std::int64_t reached = *DayOfDate(in, *movedByMonths(in, start, months));
    if (reached > later) {
        --months;
        reached = *DayOfDate(in, *movedByMonths(in, start, months));
    }
    const std::int64_t sign = to < from ? -1 : 1;
    DateSpan span;
    span.days = to - from;
    span.years = sign * (months / kMonthsPerYear);
    span.months = sign * (months % kMonthsPerYear);
    span.restDays = sign * (later - reached);
    span.weeks = span.days / kDaysPerWeek;
    span.weekRestDays = span.days % kDaysPerWeek;
    return {span, {}};
}

Refusable<CalendarDay> AddToDate(const CalendarDay& date, std::int64_t count, StepUnit unit,
                                 Language language) {
    const Refusable<CalendarDay> outside = {
        std::nullopt, inLanguage(language, text::kOutsideRange, text::kOutsideRangeEnglish)};
    if (count > kLongestStep || count < -kLongestStep)
        return outside;
    std::int64_t day = 0;
    switch (unit) {
        case StepUnit::Day:
            day = date.day + count;
            break;
        case StepUnit::Week:
            day = date.day + count * kDaysPerWeek;
            break;
        case StepUnit::Month:
        case StepUnit::Year: {
            const std::int64_t months = unit == StepUnit::Year ? count * kMonthsPerYear : count;
            const auto moved = movedByMonths(date.calendar, date.date, months);
            if (!moved)
                return outside;
            day = *DayOfDate(date.calendar, *moved);
            break;
        }
    }
    if (!inRange(date.calendar, day))
        return outside;
    return {CalendarDay{date.calendar, DateOfDay(date.calendar, day), day}, {}};
}

Refusable<std::int64_t> ReadCount(std::u16string_view typed, Language language) {
    const Refusable<std::int64_t> refused = {
        std::nullopt, inLanguage(language, text::kEnterCount, text::kEnterCountEnglish)};
    const auto isBlank = [](char16_t unit) { return unit == u' ' || unit == u'\t'; };
    while (!typed.empty() && isBlank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isBlank(typed.back())) typed.remove_suffix(1);
    bool negative = false;
    if (!typed.empty() && (typed.front() == u'+' || typed.front() == u'-')) {
        negative = typed.front() == u'-';
        typed.remove_prefix(1);
    }
    if (typed.empty())
        return refused;
    // Past the longest step the value only has to stay past it.
    std::int64_t value = 0;
    for (const char16_t unit : typed) {
        const int digit = DigitValue(unit);
        if (digit < 0)
            return refused;
        if (value <= kLongestStep)
            value = value * 10 + digit;
    }
    return {negative ? -value : value, {}};
}

SpanTexts DescribeSpan(const DateSpan& span) {
    return {number(span.days),     number(span.years), number(span.months),
            number(span.restDays), number(span.weeks), number(span.weekRestDays)};
}

DateTexts DescribeDay(const CalendarDay& day) {
    const int weekday = cal::shamsiWeekdayNumber(cal::miladiWeekdayIndex(day.day));
    return {cal::formatDate(day.date),
            std::string(names::kShamsiWeekdaysPersian[static_cast<std::size_t>(weekday - 1)])};
}

Refusable<SpanTexts> RunDateDiff(Calendar fromCalendar, std::u16string_view from,
                                 Calendar toCalendar, std::u16string_view to, Calendar in,
                                 Language language) {
    const auto first = ReadCalendarDate(fromCalendar, from);
    if (!first.value)
        return {std::nullopt, first.message};
    const auto second = ReadCalendarDate(toCalendar, to);
    if (!second.value)
        return {std::nullopt, second.message};
    const auto span = SpanBetween(first.value->day, second.value->day, in, language);
    if (!span.value)
        return {std::nullopt, span.message};
    return {DescribeSpan(*span.value), {}};
}

Refusable<DateTexts> RunDateAdd(Calendar calendar, std::u16string_view date,
                                std::u16string_view count, StepUnit unit, bool back,
                                Language language) {
    const auto start = ReadCalendarDate(calendar, date);
    if (!start.value)
        return {std::nullopt, start.message};
    const auto n = ReadCount(count, language);
    if (!n.value)
        return {std::nullopt, n.message};
    const auto moved = AddToDate(*start.value, back ? -*n.value : *n.value, unit, language);
    if (!moved.value)
        return {std::nullopt, moved.message};
    return {DescribeDay(*moved.value), {}};
}

}  // namespace tarvex
