// The engine's named operations on the dates that catch real faults: cycle edges, the leap
// list's exception, the year-start list's early years, refusals and their messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calendar/animal.h"
#include "calendar/hijri.h"
#include "calendar/messages.h"
#include "calendar/shamsi.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::CShamsi;
using Operation = std::string (CShamsi::*)(int, int, int);

struct ConversionCase {
    const char* name;
    Operation operation;
    int year, month, day;
    const char* expected;
    const char* message;  // what the engine reports first, or nullptr
};

const std::string kShamsiNotLeap(tarvex::messages::kShamsiNotLeap);
const std::string kMiladiNotLeap(tarvex::messages::kMiladiNotLeap);
const std::string kBeforeShamsi(tarvex::messages::kBeforeShamsiEpoch);
const std::string kBeforeQamari(tarvex::messages::kBeforeQamariEpoch);

TEST(Engine, ConversionsGiveTheirTextsAndRefusals) {
    const ConversionCase cases[] = {
        {"s2m", &CShamsi::ShamsiToMiladi, 1, 1, 1, "622/03/22", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1, 12, 29, "623/03/21", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 2, 1, 1, "623/03/22", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1, 10, 10, "623/01/01", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 41, 12, 30, "663/03/21", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 42, 1, 1, "663/03/22", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 42, 12, 29, "664/03/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 219, 1, 1, "840/03/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 474, 12, 30, "1096/03/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 475, 1, 1, "1096/03/21", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1403, 1, 1, "2024/03/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1403, 12, 29, "2025/03/19", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 4000, 12, 29, "4622/03/19", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1403, 12, 30, "", kShamsiNotLeap.c_str()},
        {"s2m", &CShamsi::ShamsiToMiladi, 0, 1, 1, "", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, -7, 5, 5, "", nullptr},
        // Days and months past their ends count on: 32 Farvardin is 1 Ordibehesht, month 0
        // is Esfand of the year before, day 0 the last day of the month before.
        {"s2m", &CShamsi::ShamsiToMiladi, 1403, 1, 32, "2024/04/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1403, 2, 1, "2024/04/20", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 1389, 0, 0, "2010/02/19", nullptr},
        {"s2m", &CShamsi::ShamsiToMiladi, 100, 13, 1, "722/03/22", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 622, 3, 22, "1/01/01", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 622, 3, 21, "", kBeforeShamsi.c_str()},
        {"m2s", &CShamsi::MiladiToShamsi, 622, 1, 25, "", kBeforeShamsi.c_str()},
        {"m2s", &CShamsi::MiladiToShamsi, 600, 5, 5, "", kBeforeShamsi.c_str()},
        {"m2s", &CShamsi::MiladiToShamsi, 663, 3, 21, "41/12/30", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 664, 3, 20, "42/12/29", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 1096, 3, 21, "475/01/01", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 1096, 12, 31, "475/10/10", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 1097, 1, 1, "475/10/11", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 2024, 3, 20, "1403/01/01", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 4622, 3, 19, "4000/12/29", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 2023, 2, 29, "", kMiladiNotLeap.c_str()},
        {"m2s", &CShamsi::MiladiToShamsi, 2024, 2, 29, "1402/12/10", nullptr},
        // 31 April counts on to 1 May, in the early years as in the late ones.
        {"m2s", &CShamsi::MiladiToShamsi, 700, 4, 31, "79/02/10", nullptr},
        {"m2s", &CShamsi::MiladiToShamsi, 700, 5, 1, "79/02/10", nullptr},
        {"m2q", &CShamsi::MiladiToQamari, 622, 7, 18, "1/01/01", nullptr},
        {"m2q", &CShamsi::MiladiToQamari, 622, 7, 17, "", kBeforeQamari.c_str()},
        {"m2q", &CShamsi::MiladiToQamari, 2024, 3, 20, "1445/09/11", nullptr},
        {"m2q", &CShamsi::MiladiToQamari, 4622, 3, 19, "4123/06/03", nullptr},
        {"m2q", &CShamsi::MiladiToQamari, 2023, 2, 29, "", kMiladiNotLeap.c_str()},
        {"q2m", &CShamsi::QamariToMiladi, 1, 1, 1, "622/07/18", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 1, 12, 29, "623/07/06", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 2, 1, 1, "623/07/07", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 2, 12, 30, "624/06/25", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 15, 12, 30, "637/02/04", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 1445, 9, 1, "2024/03/10", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 1446, 1, 1, "2024/07/07", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 4123, 12, 29, "4622/10/08", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 1, 2, 30, "622/09/15", nullptr},
        {"q2m", &CShamsi::QamariToMiladi, 1, 3, 1, "622/09/15", nullptr},
        {"s2q", &CShamsi::ShamsiToQamari, 1, 4, 26, "1/01/01", nullptr},
        {"s2q", &CShamsi::ShamsiToQamari, 1, 4, 25, "", kBeforeQamari.c_str()},
        {"s2q", &CShamsi::ShamsiToQamari, 1403, 1, 1, "1445/09/11", nullptr},
        {"s2q", &CShamsi::ShamsiToQamari, 1403, 12, 30, "", kShamsiNotLeap.c_str()},
        {"s2q", &CShamsi::ShamsiToQamari, 0, 5, 5, "", nullptr},
        {"q2s", &CShamsi::QamariToShamsi, 1, 1, 1, "1/04/26", nullptr},
        {"q2s", &CShamsi::QamariToShamsi, 1445, 9, 11, "1403/01/01", nullptr},
        {"q2s", &CShamsi::QamariToShamsi, 0, 1, 1, "", kBeforeShamsi.c_str()},
    };
    for (const ConversionCase& c : cases) {
        tarvex::test::RecordingReporter reporter;
        CShamsi engine(reporter);
        const std::string label = std::string(c.name) + " " + std::to_string(c.year) + "/" +
                                  std::to_string(c.month) + "/" + std::to_string(c.day);
        EXPECT_EQ((engine.*c.operation)(c.year, c.month, c.day), c.expected) << label;
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(reporter.messages, expected) << label;
    }
}

// A Miladi date counted plainly, for checking the engine's far answers another way.
struct PlainDate {
    std::int64_t year;
    int month;
    int day;
    auto operator<=>(const PlainDate&) const = default;
    // As the engine writes a date: the year in full, the month and day in two digits.
    std::string text() const {
        const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
        return std::to_string(year) + "/" + twoDigits(month) + "/" + twoDigits(day);
    }
};

std::int64_t floorMod(std::int64_t value, std::int64_t by) {
    return (value % by + by) % by;
}

bool isPlainLeap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int plainYearLength(std::int64_t year) {
    return isPlainLeap(year) ? 366 : 365;
}

int plainMonthLength(std::int64_t year, int month) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == 2 && isPlainLeap(year) ? 1 : 0);
}

// The Miladi date `days` after `from` (before it, for fewer than none), one step at a time: whole
// 400-year cycles of 146097 days, then single years, then months.
PlainDate plainMiladiAfter(PlainDate from, std::int64_t days) {
    constexpr std::int64_t kCycleYears = 400;
    constexpr std::int64_t kCycleDays = 146097;
    std::int64_t year = from.year;
    std::int64_t dayOfYear = days + from.day - 1;  // from 1 January of year, 0 on that day
    for (int month = 1; month < from.month; ++month) dayOfYear += plainMonthLength(year, month);
    const std::int64_t cycles = (dayOfYear - floorMod(dayOfYear, kCycleDays)) / kCycleDays;
    year += cycles * kCycleYears;
    dayOfYear -= cycles * kCycleDays;
    for (; dayOfYear >= plainYearLength(year); ++year) dayOfYear -= plainYearLength(year);
    int month = 1;
    for (; dayOfYear >= plainMonthLength(year, month); ++month)
        dayOfYear -= plainMonthLength(year, month);
    return {year, month, static_cast<int>(dayOfYear) + 1};
}

TEST(Engine, AbsurdFieldsGiveAnAnswerWithoutOverflow) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    constexpr int kMax = 2147483647;
    constexpr int kMin = -2147483647 - 1;
    constexpr int kAbsurd[] = {kMax, kMin, -1, 0};
    for (int field : kAbsurd) {
        for (int which = 0; which < 3; ++which) {
            const int y = which == 0 ? field : 1400;
            const int m = which == 1 ? field : 6;
            const int d = which == 2 ? field : 15;
            (void)engine.ShamsiToMiladi(y, m, d);
            (void)engine.MiladiToShamsi(y, m, d);
            (void)engine.MiladiToQamari(y, m, d);
            (void)engine.QamariToMiladi(y, m, d);
            (void)engine.ShamsiToQamari(y, m, d);
            (void)engine.QamariToShamsi(y, m, d);
            (void)engine.ShamsiWeekday(y, m, d, true, true);
            (void)engine.MiladiWeekdayName(y, m, d, true, true);
        }
    }

    // Day `field` of month 6 of year 1400 is field - 1 days after the month's first day, however
    // far that is: the answer names that day, counted plainly in Miladi dates, unless the day
    // comes before the first day of the answer's calendar, where the answer is empty. An answer
    // in Shamsi or Qamari dates is taken back to Miladi by the engine's ordinary conversion.
    constexpr PlainDate kNoFirstDay{std::numeric_limits<std::int64_t>::min(), 1, 1};
    constexpr PlainDate kShamsiFirstDay{622, 3, 22};
    constexpr PlainDate kQamariFirstDay{622, 7, 18};
    // The first days of the months, in Miladi dates.
    constexpr PlainDate kShahrivar1400{2021, 8, 23};
    constexpr PlainDate kJune1400{1400, 6, 1};
    constexpr PlainDate kJumadaAlThani1400{1980, 4, 16};
    const struct {
        const char* name;
        Operation operation;
        PlainDate firstOfMonth;  // in Miladi dates
        Operation toMiladi;      // nullptr: the answer is in Miladi dates
        PlainDate firstDay;
    } conversions[] = {
        {"s2m", &CShamsi::ShamsiToMiladi, kShahrivar1400, nullptr, kNoFirstDay},
        {"q2m", &CShamsi::QamariToMiladi, kJumadaAlThani1400, nullptr, kNoFirstDay},
        {"m2s", &CShamsi::MiladiToShamsi, kJune1400, &CShamsi::ShamsiToMiladi, kShamsiFirstDay},
        {"q2s", &CShamsi::QamariToShamsi, kJumadaAlThani1400, &CShamsi::ShamsiToMiladi,
         kShamsiFirstDay},
        {"m2q", &CShamsi::MiladiToQamari, kJune1400, &CShamsi::QamariToMiladi, kQamariFirstDay},
        {"s2q", &CShamsi::ShamsiToQamari, kShahrivar1400, &CShamsi::QamariToMiladi,
         kQamariFirstDay},
    };
    for (int field : kAbsurd) {
        const std::int64_t later = std::int64_t{field} - 1;
        for (const auto& c : conversions) {
            const std::string label = std::string(c.name) + " 1400/6/" + std::to_string(field);
            const PlainDate day = plainMiladiAfter(c.firstOfMonth, later);
            const std::string answer = (engine.*c.operation)(1400, 6, field);
            std::string named = answer;
            int y = 0, m = 0, d = 0;
            if (c.toMiladi != nullptr && std::sscanf(answer.c_str(), "%d/%d/%d", &y, &m, &d) == 3)
                named = (engine.*c.toMiladi)(y, m, d);
            EXPECT_EQ(named, day < c.firstDay ? "" : day.text()) << label << " gave " << answer;
        }
        // 1 Shahrivar 1400 was a Monday (Saturday is 1), 1 June 1400 a Sunday (Sunday is 0).
        EXPECT_EQ(engine.ShamsiWeekday(1400, 6, field).number, 1 + floorMod(2 + later, 7));
        EXPECT_EQ(engine.MiladiWeekdayName(1400, 6, field).number, floorMod(later, 7));
    }

    // Months past the year's end count on the same way: month `field` of 1400 is a month of the
    // year field / 12 years on (or back). Month kMin counts back to a year before 1, where a year
    // typed as such is refused and one counted to is not, so that case is only run above.
    for (int field : {kMax, -1, 0}) {
        const std::int64_t monthsOn = std::int64_t{field} - 1;
        const int year = static_cast<int>(1400 + (monthsOn - floorMod(monthsOn, 12)) / 12);
        const int month = static_cast<int>(floorMod(monthsOn, 12)) + 1;
        for (const auto& c : conversions) {
            EXPECT_EQ((engine.*c.operation)(1400, field, 15),
                      (engine.*c.operation)(year, month, 15))
                << c.name << " 1400/" << field << "/15 against " << year << "/" << month << "/15";
        }
    }

    // The largest year still goes there and back.
    const std::string far = engine.ShamsiToMiladi(kMax, 1, 1);
    ASSERT_EQ(far.size(), 16u);
    EXPECT_EQ(engine.MiladiToShamsi(std::stoi(far.substr(0, 10)), std::stoi(far.substr(11, 2)),
                                    std::stoi(far.substr(14, 2))),
              "2147483647/01/01");
    EXPECT_EQ(engine.JulianDayToMiladi(1.0 / 0.0), "");
    EXPECT_EQ(engine.JulianDayToShamsi(0.0 / 0.0), "");
}

TEST(Engine, LeapListHoldsItsYearsAndTheOneException) {
    std::vector<int> leaps;
    for (int y = -10; y <= 4100; ++y) {
        if (CShamsi::IsShamsiLeap(y))
            leaps.push_back(y);
    }
    ASSERT_EQ(leaps.size(), 969u);
    EXPECT_EQ(std::vector<int>(leaps.begin(), leaps.begin() + 14),
              (std::vector<int>{4, 8, 12, 16, 20, 25, 29, 33, 37, 41, 45, 49, 53, 58}));
    EXPECT_EQ(std::vector<int>(leaps.end() - 6, leaps.end()),
              (std::vector<int>{3980, 3984, 3988, 3992, 3996, 4001}));
    int fours = 0, fives = 0;
    for (std::size_t i = 1; i < leaps.size(); ++i) {
        const int gap = leaps[i] - leaps[i - 1];
        fours += gap == 4;
        fives += gap == 5;
    }
    EXPECT_EQ(fours, 843);
    EXPECT_EQ(fives, 125);
    const std::pair<int, int> years[] = {{4, 1},    {1, 0},    {3, 0},    {796, 1},  {797, 0},
                                         {788, 1},  {801, 1},  {1399, 1}, {1403, 0}, {1404, 1},
                                         {4000, 0}, {4001, 1}, {4002, 0}, {0, 0},    {-4, 0}};
    for (auto [year, leap] : years) EXPECT_EQ(CShamsi::IsShamsiLeap(year), leap) << year;
}

TEST(Engine, MiladiAndQamariLeapRules) {
    for (auto [year, leap] : {std::pair{1900, 0}, {2000, 1}, {2024, 1}, {2100, 0}, {2023, 0}}) {
        EXPECT_EQ(CShamsi::IsMiladiLeap(year), leap) << year;
    }
    std::vector<int> cycle;
    for (int y = 1; y <= 30; ++y) {
        if (CShamsi::IsQamariLeap(y))
            cycle.push_back(y);
    }
    EXPECT_EQ(cycle, (std::vector<int>{2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29}));
    EXPECT_TRUE(CShamsi::IsQamariLeap(4123));
    EXPECT_EQ(tarvex::Hijri::IsHijriLeap(16), 0);
}

struct WeekdayCase {
    int year, month, day;
    bool persian;
    int number;
    const char* text;
};

TEST(Engine, ShamsiWeekdays) {
    const WeekdayCase cases[] = {
        {1, 1, 1, true, 7, "جمعه"},
        {1403, 1, 1, true, 5, "چهارشنبه"},
        {1404, 1, 1, true, 6, "پنجشنبه"},
        {1404, 1, 1, false, 6, "Tursday"},
        {1403, 12, 30, true, 0, "سال شمسي مورد نظر کبيسه نمي باشد"},
        {1403, 12, 30, false, 0, "سال شمسي مورد نظر کبيسه نمي باشد"},
        {1403, 12, 31, true, 0, "سال شمسي مورد نظر کبيسه نمي باشد"},
        // The leap list makes 1 Farvardin 797 a Sunday, one day after the Miladi weekday.
        {797, 1, 1, false, 2, "Sunday"},
        {798, 1, 1, false, 3, "Monday"},
        {1403, 7, 1, false, 2, "Sunday"},
    };
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    for (const WeekdayCase& c : cases) {
        const auto answer = engine.ShamsiWeekday(c.year, c.month, c.day, true, c.persian);
        EXPECT_EQ(answer.number, c.number) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(answer.text, c.text) << c.year << "/" << c.month << "/" << c.day;
    }
    EXPECT_EQ(engine.ShamsiWeekday(1403, 12, 30, false, true).text, "");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(Engine, MiladiWeekdaysByTheKeyValueMethod) {
    const WeekdayCase cases[] = {
        {1928, 1, 28, true, 6, "شنبه"},      {2024, 3, 20, true, 3, "چهارشنبه"},
        {2024, 3, 21, true, 4, "پنج شنبه"},  {2024, 3, 21, false, 4, "Turseday"},
        {1418, 3, 21, false, 6, "Saturday"}, {2000, 2, 29, false, 2, "Tuesday"},
    };
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    for (const WeekdayCase& c : cases) {
        const auto answer = engine.MiladiWeekdayName(c.year, c.month, c.day, c.persian, true);
        EXPECT_EQ(answer.number, c.number) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(answer.text, c.text);
    }
    // Every day of years 100 to 9999 agrees with the day count's weekday.
    int index = engine.MiladiWeekdayName(100, 1, 1, true, false).number;
    for (int y = 100; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const int length = kLengths[m - 1] + (m == 2 && CShamsi::IsMiladiLeap(y));
            for (int d = 1; d <= length; ++d, index = (index + 1) % 7) {
                ASSERT_EQ(engine.MiladiWeekdayName(y, m, d, true, false).number, index)
                    << y << "/" << m << "/" << d;
            }
        }
    }
}

TEST(Engine, JulianDayForms) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    EXPECT_DOUBLE_EQ(engine.MiladiToJulianDay(2024, 3, 20), 2460389.5);
    EXPECT_DOUBLE_EQ(engine.ShamsiToJulianDay(1403, 1, 1), 2460389.5);
    EXPECT_EQ(engine.JulianDayToShamsi(2460389.5), "1403/01/01");
    EXPECT_EQ(engine.JulianDayToMiladi(2460389.5), "2024/03/20");
    EXPECT_EQ(engine.JulianDayToMiladi(1721424.5 + 1), "1/01/01");
}

TEST(Engine, HijriRecordsAreCutToTheirWidths) {
    tarvex::CalendarDate miladi{20, 3, 2024};
    tarvex::CalendarDate qamari{};
    tarvex::Hijri::GregorianToHijri(miladi, qamari);
    EXPECT_EQ((std::vector<int>{qamari.year, qamari.month, qamari.day}),
              (std::vector<int>{1445, 9, 11}));
    tarvex::CalendarDate back{};
    tarvex::Hijri::HijriToGregorian(qamari, back);
    EXPECT_EQ((std::vector<int>{back.year, back.month, back.day}), (std::vector<int>{2024, 3, 20}));
    tarvex::Hijri::GregorianToHijri({17, 7, 622}, qamari);
    EXPECT_EQ((std::vector<int>{qamari.year, qamari.month, qamari.day}),
              (std::vector<int>{0, 0, 0}));
}

TEST(Animal, NamesFollowTheTwelveYearCycle) {
    const tarvex::CAnimal animal;
    const std::pair<int, const char*> cases[] = {
        {1, "اسب"},    {7, "موش"},   {12, "مار"}, {1402, "خرگوش"}, {1403, "نهنگ"}, {1404, "مار"},
        {4000, "مرغ"}, {4001, "سگ"}, {-5, "موش"}, {-6, ""},        {4002, ""},     {1395, "میمون"},
    };
    for (auto [year, name] : cases) EXPECT_EQ(animal.GetAnimalName(year), name) << year;
    // The monkey is written with the Persian yeh, which the Arabic-yeh form does not match.
    EXPECT_NE(animal.GetAnimalName(1395), "ميمون");
    EXPECT_EQ(animal.GetAnimalClip(1403), 216);
    EXPECT_EQ(animal.GetAnimalClip(5000), 0);
}

}  // namespace
