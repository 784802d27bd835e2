// Date arithmetic: the month-end rule, leap days, the range's edges and dates of different
// calendars, then a sweep that moves the earlier of random pairs by their span and lands on the
// later, under every combination of the rules.
#include "commands/date_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "calendar/messages.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "commands/command_texts.h"
#include "commands/date_arithmetic_texts.h"
#include "commands/date_entry.h"

namespace tarvex {
// The span as its six fields, in failure messages.
void PrintTo(const DateSpan& s, std::ostream* out) {
    *out << s.days << " days, " << s.years << "y " << s.months << "m " << s.restDays << "d, "
         << s.weeks << "w " << s.weekRestDays << "d";
}
}  // namespace tarvex

namespace {

using tarvex::AddToDate;
using tarvex::Calendar;
using tarvex::CalendarDay;
using tarvex::DateSpan;
using tarvex::Language;
using tarvex::StepUnit;
namespace cal = tarvex::cal;
namespace texts = tarvex::date_arithmetic_texts;

constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0};

// The day of a typed date, which must be good.
CalendarDay dayOf(Calendar calendar, std::u16string_view text) {
    const auto read = tarvex::ReadCalendarDate(calendar, text);
    EXPECT_TRUE(read.value) << std::string(read.message);
    return read.value.value_or(CalendarDay{});
}

std::u16string u16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(DateArithmetic, AddKeepsTheDayOrTakesTheLastDayOfAShorterMonth) {
    struct Case {
        cal::Rules rules;
        Calendar calendar;
        const char* date;
        std::int64_t count;
        StepUnit unit;
        const char* expected;
    };
    const cal::Rules plain = cal::kDefaultRules;
    const Case cases[] = {
        // The six months of 31 days, then the months of 30.
        {plain, Calendar::Shamsi, "1403/01/31", 1, StepUnit::Month, "1403/02/31"},
        {plain, Calendar::Shamsi, "1403/06/31", 1, StepUnit::Month, "1403/07/30"},
        {plain, Calendar::Shamsi, "1403/07/30", -1, StepUnit::Month, "1403/06/30"},
        {plain, Calendar::Shamsi, "1403/11/30", 1, StepUnit::Month, "1403/12/29"},
        {plain, Calendar::Shamsi, "1403/06/31", 12, StepUnit::Month, "1404/06/31"},
        {plain, Calendar::Shamsi, "1403/06/31", 7, StepUnit::Month, "1404/01/31"},
        // 30 Esfand of a leap year (1404 in the cycle, 1403 by the official rule).
        {plain, Calendar::Shamsi, "1404/12/30", 1, StepUnit::Year, "1405/12/29"},
        {plain, Calendar::Shamsi, "1404/12/30", -1, StepUnit::Year, "1403/12/29"},
        {plain, Calendar::Shamsi, "1404/12/30", 1, StepUnit::Day, "1405/01/01"},
        {kOfficial, Calendar::Shamsi, "1403/12/30", 1, StepUnit::Year, "1404/12/29"},
        {kOfficial, Calendar::Shamsi, "1403/12/30", 1, StepUnit::Day, "1404/01/01"},
        {plain, Calendar::Shamsi, "1403/12/29", 1, StepUnit::Day, "1404/01/01"},
        {plain, Calendar::Shamsi, "1403/01/01", 2, StepUnit::Week, "1403/01/15"},
        {plain, Calendar::Shamsi, "1403/01/01", -1, StepUnit::Week, "1402/12/23"},
        {plain, Calendar::Shamsi, "1403/05/10", 0, StepUnit::Year, "1403/05/10"},
        // February and 29 February.
        {plain, Calendar::Miladi, "2024/01/31", 1, StepUnit::Month, "2024/02/29"},
        {plain, Calendar::Miladi, "2023/01/31", 1, StepUnit::Month, "2023/02/28"},
        {plain, Calendar::Miladi, "2024/03/31", -1, StepUnit::Month, "2024/02/29"},
        {plain, Calendar::Miladi, "2024/02/29", 1, StepUnit::Year, "2025/02/28"},
        {plain, Calendar::Miladi, "2024/02/29", 4, StepUnit::Year, "2028/02/29"},
        {plain, Calendar::Miladi, "2000/02/29", 100, StepUnit::Year, "2100/02/28"},
        {plain, Calendar::Miladi, "2024/12/31", 1, StepUnit::Day, "2025/01/01"},
        // The tabular months alternate 30 and 29 days; Dhu al-Hijjah has 30 in a leap year
        // (1445 and 1447, the 5th and 7th of their cycle).
        {plain, Calendar::Qamari, "1446/01/30", 1, StepUnit::Month, "1446/02/29"},
        {plain, Calendar::Qamari, "1446/02/29", 1, StepUnit::Month, "1446/03/29"},
        {plain, Calendar::Qamari, "1445/12/30", 1, StepUnit::Day, "1446/01/01"},
        {plain, Calendar::Qamari, "1447/12/30", 1, StepUnit::Year, "1448/12/29"},
        // The offset moves the days, not the lengths of the months.
        {{&cal::kShamsiCycleRule, &cal::kQamariCycleRule, 2},
         Calendar::Qamari,
         "1446/01/30",
         1,
         StepUnit::Month,
         "1446/02/29"},
    };
    for (const Case& c : cases) {
        const cal::ScopedRules inForce(c.rules);
        const auto moved = AddToDate(dayOf(c.calendar, u16(c.date)), c.count, c.unit, Language());
        ASSERT_TRUE(moved.value) << c.date << " " << c.count << ": " << moved.message;
        EXPECT_EQ(tarvex::DescribeDay(*moved.value).date, c.expected) << c.date << " " << c.count;
    }
}

TEST(DateArithmetic, ResultsOutsideTheRangeAreRefused) {
    const cal::Range& range = cal::range();
    const CalendarDay lastShamsi = {Calendar::Shamsi, cal::shamsiFromDays(range.lastDay),
                                    range.lastDay};
    const CalendarDay lastQamari = {Calendar::Qamari, range.lastQamariDate, range.lastDay};
    const CalendarDay firstShamsi = dayOf(Calendar::Shamsi, u"1/01/01");
    const CalendarDay firstMiladi = dayOf(Calendar::Miladi, u"622/03/22");
    const CalendarDay firstQamari = dayOf(Calendar::Qamari, u"1/01/01");
    struct Case {
        CalendarDay from;
        std::int64_t count;
        StepUnit unit;
        bool refused;
    };
    const Case cases[] = {
        {firstShamsi, -1, StepUnit::Day, true},
        {firstShamsi, 0, StepUnit::Day, false},
        {firstMiladi, -1, StepUnit::Day, true},
        {firstMiladi, 1, StepUnit::Year, false},
        {firstQamari, -1, StepUnit::Day, true},
        {firstQamari, -1, StepUnit::Month, true},
        {lastShamsi, 1, StepUnit::Day, true},
        {lastShamsi, 0, StepUnit::Week, false},
        {lastShamsi, 1, StepUnit::Year, true},
        {lastShamsi, -3999, StepUnit::Year, false},
        {lastShamsi, -4000, StepUnit::Year, true},
        {lastQamari, 1, StepUnit::Day, true},
        {lastQamari, 1, StepUnit::Month, true},
        {lastQamari, -1, StepUnit::Month, false},
        // Counts far past the range, in every unit, to the edge of 64 bits.
        {firstShamsi, 10'000'001, StepUnit::Day, true},
        {firstShamsi, 9'000'000, StepUnit::Year, true},
        {lastShamsi, -9'000'000, StepUnit::Month, true},
        {firstShamsi, INT64_MAX, StepUnit::Week, true},
        {lastShamsi, INT64_MIN, StepUnit::Year, true},
    };
    for (const Case& c : cases) {
        const auto moved = AddToDate(c.from, c.count, c.unit, Language());
        EXPECT_EQ(!moved.value, c.refused) << c.from.day << " " << c.count;
        if (c.refused) {
            EXPECT_EQ(moved.message, texts::kOutsideRange);
        }
    }
    EXPECT_EQ(AddToDate(firstShamsi, -1, StepUnit::Day, Language::fromSetting(1)).message,
              texts::kOutsideRangeEnglish);
}

TEST(DateArithmetic, BadDatesGetTheCheckMessages) {
    namespace common = tarvex::command_texts;
    struct Case {
        Calendar calendar;
        const char16_t* text;
        std::string_view message;
    };
    const Case cases[] = {
        {Calendar::Shamsi, u"", common::kEnterDate},
        {Calendar::Shamsi, u"1403-01-01", common::kBadFormat},
        {Calendar::Shamsi, u"1403/13/01", common::kDateWrong},
        {Calendar::Shamsi, u"1403/00/01", common::kDateWrong},
        {Calendar::Shamsi, u"1403/07/31", common::kDateWrong},
        {Calendar::Shamsi, u"1403/12/30", tarvex::messages::kShamsiNotLeap},
        // The days decide, not the leap list: the cycle's list has 796 leap, its days 797.
        {Calendar::Shamsi, u"796/12/30", tarvex::messages::kShamsiNotLeap},
        {Calendar::Shamsi, u"0/01/01", common::kBeforeShamsi1},
        {Calendar::Shamsi, u"4001/01/01", common::kAfterShamsi4000Short},
        {Calendar::Miladi, u"2023/02/29", tarvex::messages::kMiladiNotLeap},
        {Calendar::Miladi, u"2023/04/31", common::kDateWrong},
        {Calendar::Miladi, u"621/12/31", common::kBeforeMiladi622},
        {Calendar::Miladi, u"622/03/21", common::kBeforeShamsi1},
        {Calendar::Miladi, u"4622/03/20", common::kAfterShamsi4000Short},
        {Calendar::Qamari, u"1446/02/30", common::kDateWrong},
        {Calendar::Qamari, u"0/12/01", common::kDateWrong},
        {Calendar::Qamari, u"4123/06/04", common::kAfterShamsi4000Short},
    };
    for (const Case& c : cases) {
        const auto read = tarvex::ReadCalendarDate(c.calendar, c.text);
        EXPECT_FALSE(read.value) << tarvex::Utf16ToUtf8(c.text);
        EXPECT_EQ(read.message, c.message) << tarvex::Utf16ToUtf8(c.text);
    }
    EXPECT_EQ(dayOf(Calendar::Shamsi, u"797/12/30").day + 1,
              dayOf(Calendar::Shamsi, u"798/01/01").day);
    // Persian digits read as digits.
    EXPECT_EQ(dayOf(Calendar::Shamsi, u"\u06F1\u06F4\u06F0\u06F3/\u06F0\u06F1/\u06F0\u06F1").day,
              dayOf(Calendar::Shamsi, u"1403/01/01").day);
}

TEST(DateArithmetic, SpansBetweenDatesOfAnyCalendars) {
    struct Case {
        Calendar fromCalendar;
        const char* from;
        Calendar toCalendar;
        const char* to;
        Calendar in;
        DateSpan span;
    };
    const auto S = Calendar::Shamsi;
    const auto M = Calendar::Miladi;
    const auto Q = Calendar::Qamari;
    const Case cases[] = {
        {S, "1403/01/01", S, "1404/01/01", S, {365, 1, 0, 0, 52, 1}},
        {S, "1404/01/01", S, "1403/01/01", S, {-365, -1, 0, 0, -52, -1}},
        {S, "1404/01/01", S, "1405/01/01", S, {366, 1, 0, 0, 52, 2}},
        // 31 Farvardin + 1 month is 31 Ordibehesht, past its 30th: the 30 days are days.
        {S, "1403/01/31", S, "1403/02/30", S, {30, 0, 0, 30, 4, 2}},
        // 31 Shahrivar + 1 month is 30 Mehr: a whole month, as from the 30th.
        {S, "1403/06/31", S, "1403/07/30", S, {30, 0, 1, 0, 4, 2}},
        {S, "1403/06/30", S, "1403/07/30", S, {31, 0, 1, 0, 4, 3}},
        {S, "1404/12/30", S, "1405/12/29", S, {365, 1, 0, 0, 52, 1}},
        // One day in three calendars.
        {M, "2024/03/20", S, "1403/01/01", M, {0, 0, 0, 0, 0, 0}},
        {Q, "1445/09/11", M, "2024/03/20", Q, {0, 0, 0, 0, 0, 0}},
        // The same pair counted in each calendar: 1402/11/11 to 1402/12/11 in Shamsi.
        {M, "2024/01/31", M, "2024/03/01", M, {30, 0, 1, 1, 4, 2}},
        {M, "2024/01/31", M, "2024/03/01", S, {30, 0, 1, 0, 4, 2}},
        {M, "2024/02/29", M, "2025/02/28", M, {365, 1, 0, 0, 52, 1}},
        {S, "1403/01/01", Q, "1446/09/11", Q, {355, 1, 0, 0, 50, 5}},
        {S, "1403/01/01", S, "1403/01/11", S, {10, 0, 0, 10, 1, 3}},
        {S, "1403/01/11", S, "1403/01/01", S, {-10, 0, 0, -10, -1, -3}},
    };
    for (const Case& c : cases) {
        const CalendarDay from = dayOf(c.fromCalendar, u16(c.from));
        const CalendarDay to = dayOf(c.toCalendar, u16(c.to));
        const auto span = tarvex::SpanBetween(from.day, to.day, c.in, Language());
        ASSERT_TRUE(span.value) << c.from << " " << c.to;
        EXPECT_EQ(*span.value, c.span) << c.from << " " << c.to;
    }
    // A span counted in Qamari needs both days to have Qamari dates.
    const auto early = tarvex::SpanBetween(cal::range().firstDay, cal::range().firstQamariDay,
                                           Calendar::Qamari, Language());
    EXPECT_FALSE(early.value);
    EXPECT_EQ(early.message, texts::kNoQamariDate);
}

TEST(DateArithmetic, CountsReadAsWholeNumbersInEveryDigit) {
    struct Case {
        const char16_t* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {u"12", 12}, {u" -3 ", -3}, {u"+7", 7},   {u"\u06F1\u06F2", 12}, {u"\u0663", 3},
        {u"", {}},   {u"-", {}},    {u"1.5", {}}, {u"1 2", {}},          {u"x", {}},
    };
    for (const Case& c : cases) {
        const auto read = tarvex::ReadCount(c.text, Language());
        EXPECT_EQ(read.value, c.value) << tarvex::Utf16ToUtf8(c.text);
        if (!c.value) {
            EXPECT_EQ(read.message, texts::kEnterCount);
        }
    }
    // Past the longest step a count still reads, and is refused as out of range.
    const auto huge = tarvex::ReadCount(u"-99999999999999999999999", Language());
    ASSERT_TRUE(huge.value);
    EXPECT_LT(*huge.value, -10'000'000);
}

// Random pairs under every combination of the rules: the earlier day moved by the span's months
// and then its days is the later day, one month more passes it, and the days agree.
TEST(DateArithmetic, SpansAddBackUnderEveryRule) {
    const cal::ShamsiRule* shamsiRules[] = {&cal::kShamsiCycleRule, &cal::kShamsiOfficialRule};
    const cal::QamariRule* qamariRules[] = {&cal::kQamariCycleRule, &cal::kUmmAlQuraRule,
                                            &cal::kQamariIranRule};
    std::mt19937_64 random(1403);
    for (const cal::ShamsiRule* shamsi : shamsiRules) {
        for (const cal::QamariRule* qamari : qamariRules) {
            for (int offset = -cal::kQamariDayOffsetLimit; offset <= cal::kQamariDayOffsetLimit;
                 ++offset) {
                const cal::ScopedRules inForce({shamsi, qamari, offset});
                const cal::Range& range = cal::range();
                // Half the pairs near each other, where months and month ends matter.
                std::uniform_int_distribution<std::int64_t> anyDay(range.firstQamariDay,
                                                                   range.lastDay);
                std::uniform_int_distribution<std::int64_t> nearby(-800, 800);
                for (int i = 0; i < 300; ++i) {
                    const std::int64_t a = anyDay(random);
                    const std::int64_t b =
                        i % 2 == 0
                            ? anyDay(random)
                            : std::clamp(a + nearby(random), range.firstQamariDay, range.lastDay);
                    for (const Calendar in :
                         {Calendar::Shamsi, Calendar::Miladi, Calendar::Qamari}) {
                        const auto span = tarvex::SpanBetween(a, b, in, Language());
                        ASSERT_TRUE(span.value);
                        const DateSpan& s = *span.value;
                        ASSERT_EQ(s.days, b - a);
                        ASSERT_EQ(s.weeks * 7 + s.weekRestDays, s.days);
                        ASSERT_LT(std::abs(s.weekRestDays), 7);
                        ASSERT_LT(std::abs(s.months), 12);
                        const std::int64_t earlier = std::min(a, b), later = std::max(a, b);
                        const CalendarDay start{in, tarvex::DateOfDay(in, earlier), earlier};
                        const std::int64_t months = std::abs(s.years) * 12 + std::abs(s.months);
                        const auto moved = AddToDate(start, months, StepUnit::Month, Language());
                        ASSERT_TRUE(moved.value);
                        const auto landed = AddToDate(*moved.value, std::abs(s.restDays),
                                                      StepUnit::Day, Language());
                        ASSERT_TRUE(landed.value);
                        ASSERT_EQ(landed.value->day, later)
                            << a << " " << b << " " << static_cast<int>(in);
                        const auto past = AddToDate(start, months + 1, StepUnit::Month, Language());
                        ASSERT_TRUE(!past.value || past.value->day > later);
                        // Whole years by themselves land on or before the later day too.
                        const auto years =
                            AddToDate(start, std::abs(s.years), StepUnit::Year, Language());
                        ASSERT_TRUE(years.value && years.value->day <= later);
                        const auto byDays = AddToDate(CalendarDay{in, tarvex::DateOfDay(in, a), a},
                                                      s.days, StepUnit::Day, Language());
                        ASSERT_TRUE(byDays.value && byDays.value->day == b);
                    }
                }
            }
        }
    }
}

// Every month's length is the count of days the day counts give it, walked day by day over a few
// years of each calendar.
TEST(DateArithmetic, MonthLengthsAreTheDaysOfTheMonth) {
    for (const cal::Rules& rules : {cal::kDefaultRules, kOfficial,
                                    cal::Rules{&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, 1}}) {
        const cal::ScopedRules inForce(rules);
        for (const Calendar calendar : {Calendar::Shamsi, Calendar::Miladi, Calendar::Qamari}) {
            const std::int64_t first =
                dayOf(calendar, calendar == Calendar::Miladi ? u"2020/01/01" : u"1400/01/01").day;
            cal::Ymd previous = tarvex::DateOfDay(calendar, first);
            for (std::int64_t day = first + 1; day < first + 1500; ++day) {
                const cal::Ymd date = tarvex::DateOfDay(calendar, day);
                if (date.month != previous.month) {
                    EXPECT_EQ(tarvex::MonthLength(calendar, previous.year, previous.month),
                              previous.day)
                        << previous.year << "/" << previous.month;
                }
                previous = date;
            }
        }
    }
}

}  // namespace
