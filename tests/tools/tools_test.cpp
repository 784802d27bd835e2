// The date tools' models with the moment fixed: today, day numbers, ISO weeks, Nth weekdays,
// the world clock, elapsed seconds and future dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/date_entry.h"
#include "tests/recording_reporter.h"
#include "tools/number_field.h"
#include "tools/serial.h"
#include "tools/time_tools.h"
#include "tools/today.h"

namespace {

using tarvex::LocalDateTime;
using tarvex::SerialField;
using tarvex::SerialFields;
using tarvex::SerialTool;

TEST(Today, CountsTheShamsiYearAndKeepsWeekdayAndAnimalOnTicks) {
    tarvex::test::RecordingReporter reporter;
    tarvex::TodayModel model(reporter);
    struct Case {
        LocalDateTime now;
        const char* passed;
        const char* left;
    };
    const Case cases[] = {
        {{2024, 3, 20}, "1", "364"},    // 1 Farvardin 1403, a common year
        {{2025, 3, 20}, "1", "365"},    // 1 Farvardin 1404, a leap year
        {{2025, 3, 19}, "365", "0"},    // 29 Esfand 1403
        {{2026, 3, 20}, "366", "0"},    // 30 Esfand 1404
        {{2024, 9, 22}, "187", "178"},  // 1 Mehr 1403
    };
    for (const Case& c : cases) {
        model.open(c.now);
        EXPECT_EQ(model.texts().daysPassed, c.passed) << c.now.year << "/" << c.now.month;
        EXPECT_EQ(model.texts().daysLeft, c.left) << c.now.year << "/" << c.now.month;
    }
    model.open({2024, 3, 20, 23, 59, 59});
    EXPECT_EQ(model.texts().shamsiLine, "1403/01/01  شمسي  ");
    EXPECT_EQ(model.texts().qamariLine, "1445/09/11  هجري قمري  ");
    EXPECT_EQ(model.texts().miladiLine, "2024/03/20  ميلادي  ");
    EXPECT_EQ(model.texts().weekday, "چهارشنبه");
    EXPECT_EQ(model.texts().animalName, "نهنگ");
    EXPECT_EQ(model.texts().animalClip, 216);
    // Past midnight, and past the turn of the Shamsi year: the dates move, the rest stays.
    model.tick({2025, 3, 20, 0, 0, 1});
    EXPECT_EQ(model.texts().shamsiLine, "1404/01/01  شمسي  ");
    EXPECT_EQ(model.texts().daysPassed, "1");
    EXPECT_EQ(model.texts().weekday, "چهارشنبه");
    EXPECT_EQ(model.texts().animalName, "نهنگ");
    // A year of the monkey shows it with the Arabic yeh.
    model.open({2016, 5, 1});
    EXPECT_EQ(model.texts().animalName, "ميمون");
    EXPECT_EQ(model.texts().animalClip, 278);
    EXPECT_TRUE(reporter.messages.empty());
}

SerialFields withDayNumber(const char16_t* n) {
    SerialFields f;
    f.dayNumber = n;
    return f;
}

TEST(Serial, DayNumbersBothWays) {
    auto one = tarvex::RunSerialTool(SerialTool::DayToDate, withDayNumber(u"1"));
    EXPECT_EQ(one.result, "1/01/01");
    EXPECT_EQ(one.balloon, "دوشنبه");  // 1 January of year 1 was a Monday
    SerialFields f;
    for (const char16_t* date : {u"1/01/01", u"2000/01/01", u"2024/03/20", u"9999/12/31"}) {
        f.dateText = date;
        const auto number = tarvex::RunSerialTool(SerialTool::DateToDay, f);
        const std::u16string digits(number.result.begin(), number.result.end());
        const auto back =
            tarvex::RunSerialTool(SerialTool::DayToDate, withDayNumber(digits.c_str()));
        const std::u16string_view typed(date);
        EXPECT_EQ(back.result, std::string(typed.begin(), typed.end()));
    }
    f.dateText = u"2000/01/01";
    EXPECT_EQ(tarvex::RunSerialTool(SerialTool::DateToDay, f).result, "730120");
    // The largest day number lies far beyond year 9999 and still has its true weekday.
    const auto far = tarvex::RunSerialTool(SerialTool::DayToDate, withDayNumber(u"4294967295"));
    EXPECT_EQ(far.result, "11759222/01/19");
    EXPECT_EQ(far.balloon, "چهارشنبه");
}

// Every month of a year, against a plain count of the days of the years and months before it.
TEST(Serial, DateToDayCountsTheDaysOfEveryMonth) {
    constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t daysBefore = 0;
    for (int year = 1; year <= 2100; ++year) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (int month = 1; month <= 12; ++month) {
            SerialFields f;
            f.dateText = tarvex::Utf8ToUtf16(std::to_string(year) + (month < 10 ? "/0" : "/") +
                                             std::to_string(month) + "/01");
            ASSERT_EQ(tarvex::RunSerialTool(SerialTool::DateToDay, f).result,
                      std::to_string(daysBefore + 1))
                << year << "/" << month;
            daysBefore += kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
        }
    }
}

// Months outside 1..12 as the reading rule gives them (two characters: -9 to 99) go into the
// formula as they are, every division truncating toward zero: month 0 and below are not the
// months of the year before, and months past 12 keep the typed year's February.
TEST(Serial, DateToDayTakesEveryMonthTheReadingRuleGivesIntoItsFormula) {
    struct Case {
        const char16_t* date;
        const char* dayNumber;  // by hand: 365(y-1) + (y-1)/4 - (y-1)/100 + (y-1)/400
                                //          + (367m - 362)/12 + c + d
    };
    const Case cases[] = {
        // Fixed positions: year 202, month 0, day 15. 73365 + 50 - 2 + 0 - 30 + 0 + 15.
        {u"2024/3/15", "73398"},
        // 738395 + 505 - 20 + 5 - 30 + 15 (15 December 2023 is 738869).
        {u"2024/00/15", "738870"},
        // -729/12 = -60 (15 November 2023 is 738839).
        {u"2024/-1/15", "738840"},
        // 738030 + 490 + 5143/12 = 428, c = -2 for the common 2023, + 1 (1 March 2024 is 738946).
        {u"2023/15/01", "738947"},
        // A month past 12 that does land on the counted day: 15 January 2025.
        {u"2024/13/15", "739266"},
        {u"2024/99/99", "741980"},
        {u"2024/-9/-9", "738571"},
    };
    for (const Case& c : cases) {
        SerialFields f;
        f.dateText = c.date;
        const auto outcome = tarvex::RunSerialTool(SerialTool::DateToDay, f);
        EXPECT_FALSE(outcome.message) << c.dayNumber;
        EXPECT_EQ(outcome.result, c.dayNumber);
    }
    // A count below 1 would be written as a huge unsigned number: it is refused, as year 0 is.
    for (const char16_t* below : {u"1/00/01", u"1/01/00", u"1/-9/99"}) {
        SerialFields f;
        f.dateText = below;
        const auto outcome = tarvex::RunSerialTool(SerialTool::DateToDay, f);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(*outcome.message, "سال را وارد کنيد");
        EXPECT_TRUE(outcome.result.empty());
    }
}

TEST(Serial, RefusalsAndTheFieldThatGetsTheFocus) {
    struct Case {
        SerialTool tool;
        SerialFields fields;
        const char* message;
        std::optional<SerialField> focus;
    };
    SerialFields badIso;
    badIso.isoYear = u"12a";
    SerialFields badN;
    badN.n = u"";
    SerialFields negativeDay;
    negativeDay.dayNumber = u"-3";
    SerialFields noDate;
    SerialFields yearZeroDate;
    yearZeroDate.dateText = u"0/01/01";
    SerialFields isoMonth13;
    isoMonth13.isoYear = u"2024";
    isoMonth13.isoMonth = u"13";
    isoMonth13.isoDay = u"1";
    SerialFields nthYear0;
    nthYear0.month = u"3";
    const Case cases[] = {
        {SerialTool::DayToDate, SerialFields{}, "تعداد روز را وارد کنيد", std::nullopt},
        // Every field is read whichever tool runs.
        {SerialTool::DayToDate, badIso, "Enter an integer.", SerialField::IsoYear},
        {SerialTool::MiladiToIso, badN, "Enter an integer.", SerialField::N},
        {SerialTool::DateToDay, negativeDay, "Enter a positive integer.", SerialField::DayNumber},
        {SerialTool::DateToDay, noDate, "تاریخ را وارد کنید", std::nullopt},
        {SerialTool::DateToDay, yearZeroDate, "سال را وارد کنيد", std::nullopt},
        {SerialTool::MiladiToIso, SerialFields{}, "سال را وارد کنيد", std::nullopt},
        {SerialTool::MiladiToIso, isoMonth13, "ماه را وارد کنيد", std::nullopt},
        {SerialTool::NthWeekday, nthYear0, "سال را وارد کنيد", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto outcome = tarvex::RunSerialTool(c.tool, c.fields);
        ASSERT_TRUE(outcome.message) << c.message;
        EXPECT_EQ(*outcome.message, c.message);
        EXPECT_EQ(outcome.focus, c.focus) << c.message;
    }
}

TEST(Serial, IsoWeekDates) {
    const std::pair<std::array<const char16_t*, 3>, const char*> cases[] = {
        {{u"2021", u"1", u"1"}, "2020-53-5"},
        {{u"2022", u"1", u"1"}, "2021-52-6"},
        {{u"2024", u"12", u"30"}, "2025-1-1"},
        {{u"2024", u"3", u"1"}, "2024-9-5"},
        {{u"2024", u"1", u"1"}, "2024-1-1"},
        {{u"2020", u"12", u"31"}, "2020-53-4"},
        {{u"2024", u"12", u"40"}, "2025-2-4"},
        {{u"\u06F2\u06F0\u06F2\u06F4", u"3", u"1"}, "2024-9-5"},
    };
    for (const auto& [date, expected] : cases) {
        SerialFields f;
        f.isoYear = date[0];
        f.isoMonth = date[1];
        f.isoDay = date[2];
        EXPECT_EQ(tarvex::RunSerialTool(SerialTool::MiladiToIso, f).result, expected);
    }
}

TEST(Serial, NthWeekdayOfAMonth) {
    struct Case {
        const char16_t* n;
        int weekday;
        const char16_t* month;
        const char* result;
    };
    const Case cases[] = {
        {u"1", 0, u"3", "2024/03/03"},  {u"-1", 5, u"3", "2024/03/29"},
        {u"0", 5, u"3", "2024/04/05"},  {u"5", 5, u"2", "2024/03/01"},
        {u"1", -1, u"3", "2024/03/02"}, {u"1", 6, u"3", "2024/03/02"},
    };
    for (const Case& c : cases) {
        SerialFields f;
        f.n = c.n;
        f.weekday = c.weekday;
        f.month = c.month;
        f.year = u"2024";
        EXPECT_EQ(tarvex::RunSerialTool(SerialTool::NthWeekday, f).result, c.result);
    }
}

TEST(TimeTools, WorldClockWrapsHoursBothWays) {
    const auto lines = tarvex::WorldClockLines(23, 30, 5, false);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "توکيو  8:30:05");
    EXPECT_EQ(lines[16], " برلين 0:30:05");
    EXPECT_EQ(lines[23], "آلاسکا 17:30:05");
    EXPECT_EQ(tarvex::WorldClockLines(23, 30, 5, true)[16], " برلين 23:30:05");
    EXPECT_EQ(tarvex::WorldClockLines(3, 0, 0, false)[22], " هاوايي17:00:00");
    EXPECT_EQ(tarvex::WorldClockLines(20, 15, 0, false)[0], "توکيو  5:15:00");
    EXPECT_EQ(tarvex::GmtText(23, 30, 9, true), "22:30:09");
    EXPECT_EQ(tarvex::GmtText(0, 5, 0, true), "23:05:00");
    EXPECT_EQ(tarvex::GmtText(7, 5, 0, false), "7:05:00");
}

TEST(TimeTools, ElapsedSeconds) {
    tarvex::test::RecordingReporter reporter;
    const LocalDateTime noonOf1Farvardin1404{2025, 3, 20, 12, 0, 0};
    struct Case {
        const char16_t* date;
        int h, m, s;
        LocalDateTime now;
        const char* seconds;
    };
    const Case cases[] = {
        {u"1403/12/29", 12, 0, 0, {2025, 3, 19, 12, 0, 0}, "0"},
        {u"1403/12/28", 12, 0, 0, {2025, 3, 19, 12, 0, 0}, "86400"},
        {u"1404/01/01", 10, 0, 0, noonOf1Farvardin1404, "7200"},
        {u"1403/01/01", 0, 0, 0, {2025, 3, 20, 0, 0, 0}, "31536000"},  // 1403 is common
        {u"1404/01/01", 0, 0, 0, {2026, 3, 21, 0, 0, 0}, "31622400"},  // 1404 is leap
        {u"1399/12/30", 0, 0, 0, {2021, 3, 21, 0, 0, 0}, "86400"},
    };
    for (const Case& c : cases) {
        const auto outcome = tarvex::ElapsedSeconds(u"0", c.date, c.h, c.m, c.s, c.now, reporter);
        ASSERT_FALSE(outcome.message) << *outcome.message;
        EXPECT_EQ(outcome.seconds, c.seconds);
    }
    const auto year = tarvex::ElapsedSeconds(u"0", u"1403/01/01", 0, 0, 0, {2025, 3, 20}, reporter);
    EXPECT_EQ(year.balloon, " تقريباٍ 1.00سال");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(TimeTools, ElapsedRefusals) {
    tarvex::test::RecordingReporter reporter;
    const LocalDateTime now{2025, 3, 20, 12, 0, 0};  // 1 Farvardin 1404
    const std::pair<const char16_t*, const char*> dates[] = {
        {u"1404/13/01", "تاریخ ورودی صحیح نمی باشد"}, {u"", "تاریخ را وارد کنید"},
        {u"4/01/1", "تاریخ ورودی صحیح نمی باشد"},     {u"1405/01/01", "تاریخ ورودی صحیح نمی باشد"},
        {u"1404/01/02", "تاریخ ورودی صحیح نمی باشد"},
    };
    for (const auto& [date, message] : dates) {
        const auto outcome = tarvex::ElapsedSeconds(u"0", date, 0, 0, 0, now, reporter);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(*outcome.message, message);
    }
    // Today at a time still to come would be a negative span.
    const auto later = tarvex::ElapsedSeconds(u"0", u"1404/01/01", 13, 0, 0, now, reporter);
    ASSERT_TRUE(later.message);
    EXPECT_EQ(*later.message, "تاریخ ورودی صحیح نمی باشد");
    // The days-ahead field is read before anything else.
    const auto badDays = tarvex::ElapsedSeconds(u"x", u"1403/01/01", 0, 0, 0, now, reporter);
    ASSERT_TRUE(badDays.message);
    EXPECT_EQ(*badDays.message, "Enter a positive integer.");
    // A year far in the past counts its leap years without looping over them.
    const auto ancient = tarvex::ElapsedSeconds(u"0", u"-2000000000/01/01", 0, 0, 0, now, reporter);
    EXPECT_FALSE(ancient.message);
    // The lowest year a field holds (what a longer number saturates to) is one common year
    // before the next: no year before 4 is leap.
    const auto lowest = tarvex::ElapsedSeconds(u"0", u"-2147483648/01/01", 0, 0, 0, now, reporter);
    const auto next = tarvex::ElapsedSeconds(u"0", u"-2147483647/01/01", 0, 0, 0, now, reporter);
    const auto saturated =
        tarvex::ElapsedSeconds(u"0", u"-99999999999/01/01", 0, 0, 0, now, reporter);
    ASSERT_FALSE(lowest.message || next.message || saturated.message);
    EXPECT_EQ(std::stoll(lowest.seconds) - std::stoll(next.seconds), 365 * 86400);
    EXPECT_EQ(saturated.seconds, lowest.seconds);
}

TEST(TimeTools, FutureDates) {
    tarvex::test::RecordingReporter reporter;
    const LocalDateTime today{2024, 3, 20, 9, 0, 0};
    auto outcome = tarvex::FutureDates(u"0", today, reporter);
    EXPECT_EQ(outcome.lines, (std::vector<std::string>{"1403/01/01 شمسی", "1445/09/11 قمری",
                                                       "2024/03/20 میلادی"}));
    outcome = tarvex::FutureDates(u"366", today, reporter);
    EXPECT_EQ(outcome.lines[2], "2025/03/21 میلادی");
    EXPECT_EQ(outcome.lines[0], "1404/01/02 شمسی");
    outcome = tarvex::FutureDates(u"4294967295", today, reporter);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(*outcome.message, "تاريخ ورودي بعد از سال 4000 شمسي است");
    outcome = tarvex::FutureDates(u"-1", today, reporter);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(*outcome.message, "Enter a positive integer.");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(NumberFields, WholeTextsWithinTheirRange) {
    EXPECT_EQ(tarvex::ReadIntegerField(u" -12 "), -12);
    EXPECT_EQ(tarvex::ReadIntegerField(u"\u06F1\u06F2"), 12);
    EXPECT_EQ(tarvex::ReadIntegerField(u"2147483648"), std::nullopt);
    EXPECT_EQ(tarvex::ReadIntegerField(u"1 2"), std::nullopt);
    EXPECT_EQ(tarvex::ReadIntegerField(u"-"), std::nullopt);
    EXPECT_EQ(tarvex::ReadUnsignedField(u"4294967295"), 4294967295u);
    EXPECT_EQ(tarvex::ReadUnsignedField(u"4294967296"), std::nullopt);
    EXPECT_EQ(tarvex::ReadUnsignedField(u"-0"), std::nullopt);
    EXPECT_EQ(tarvex::ReadUnsignedField(u"99999999999999999999999"), std::nullopt);
}

}  // namespace
