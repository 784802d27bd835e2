// The engine's named operations on the dates that catch real faults: cycle edges, the leap
// list's exception, the year-start list's early years, refusals and their messages.
#include <gtest/gtest.h>

#include <functional>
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

TEST(Engine, AbsurdFieldsGiveAnAnswerWithoutOverflow) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    constexpr int kMax = 2147483647;
    constexpr int kMin = -2147483647 - 1;
    for (int field : {kMax, kMin, -1, 0}) {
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
