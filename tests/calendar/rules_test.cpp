// The rules chosen at run time: the official Shamsi rule, Umm al-Qura and the Qamari day offset
// reach the value core, the engine's operations and the range, and the default comes back.
#include <gtest/gtest.h>

#include <string>

#include "calendar/date_text.h"
#include "calendar/messages.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "calendar/shamsi.h"
#include "tests/recording_reporter.h"

namespace {

namespace cal = tarvex::cal;
using tarvex::CShamsi;

constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0};
constexpr cal::Rules kUmmAlQura = {&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, 0};

std::string miladiOf(std::int64_t absolute) {
    return cal::formatDate(cal::miladiFromDays(absolute));
}

TEST(Rules, OfficialDatesAroundTheYearsWhereTheRulesPart) {
    const cal::ScopedRules rules(kOfficial);
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    EXPECT_EQ(engine.ShamsiToMiladi(1404, 1, 1), "2025/03/21");
    EXPECT_EQ(engine.ShamsiToMiladi(1403, 12, 30), "2025/03/20");
    EXPECT_EQ(engine.MiladiToShamsi(2025, 3, 20), "1403/12/30");
    EXPECT_EQ(engine.ShamsiToMiladi(1403, 1, 1), "2024/03/20");
    EXPECT_EQ(engine.ShamsiWeekday(1404, 1, 1, true, true).text, "جمعه");
    EXPECT_TRUE(reporter.messages.empty());
    // 1404 has no 30 Esfand under the official rule.
    EXPECT_EQ(engine.ShamsiToMiladi(1404, 12, 30), "");
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{std::string(tarvex::messages::kShamsiNotLeap)});
}

// Leap years as the official calendar has had them in recent decades, 1403 and then 1408 after
// a gap of five.
TEST(Rules, OfficialLeapYearsOfRecentDecades) {
    const cal::ScopedRules rules(kOfficial);
    std::vector<int> leap;
    for (int year = 1370; year <= 1410; ++year) {
        if (CShamsi::IsShamsiLeap(year))
            leap.push_back(year);
    }
    EXPECT_EQ(leap, (std::vector<int>{1370, 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408}));
}

// Every day of Shamsi years 1 to 4000 under the official rule: years of 365 or 366 days, leap
// years those of 366, each date back to its day, days in order.
TEST(Rules, OfficialSweepOverEveryDay) {
    const cal::ScopedRules rules(kOfficial);
    std::int64_t absolute = cal::range().firstDay;
    for (int year = cal::kFirstShamsiYear; year <= cal::kLastShamsiYear; ++year) {
        const int length = cal::shamsiYearLength(year);
        ASSERT_EQ(cal::shamsiYearStart(year + 1) - cal::shamsiYearStart(year), length) << year;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= cal::shamsiMonthLength(year, month); ++day, ++absolute) {
                ASSERT_EQ(cal::daysFromShamsi(year, month, day), absolute) << year;
                ASSERT_EQ(cal::shamsiFromDays(absolute), (cal::Ymd{year, month, day})) << year;
            }
        }
    }
    EXPECT_EQ(absolute, cal::range().lastDay + 1);
}

// Every day of Qamari years 1 to 4123 under Umm al-Qura: months of 29 or 30 days in the table's
// years, each date back to its day, days in order, the table's edges included; the leap years
// are the years of 355 days, counted day by day.
TEST(Rules, UmmAlQuraSweepOverEveryDay) {
    const cal::ScopedRules rules(kUmmAlQura);
    std::int64_t absolute = cal::range().firstQamariDay;
    for (int year = 1; year <= 4123; ++year) {
        const std::int64_t yearStart = absolute;
        for (int month = 1; month <= 12; ++month) {
            const std::int64_t next = month < 12 ? cal::daysFromQamari(year, month + 1, 1)
                                                 : cal::daysFromQamari(year + 1, 1, 1);
            const std::int64_t length = next - absolute;
            if (year >= cal::kUmmAlQuraFirstYear && year <= cal::kUmmAlQuraLastYear) {
                ASSERT_TRUE(length == 29 || length == 30) << year << '/' << month;
            }
            for (int day = 1; day <= length; ++day, ++absolute) {
                ASSERT_EQ(cal::daysFromQamari(year, month, day), absolute);
                ASSERT_EQ(cal::qamariFromDays(absolute), (cal::Ymd{year, month, day}));
            }
        }
        const std::int64_t days = absolute - yearStart;
        if (year < cal::kUmmAlQuraFirstYear - 1 || year > cal::kUmmAlQuraLastYear) {
            EXPECT_EQ(CShamsi::IsQamariLeap(year), cal::isQamariCycleLeap(year)) << year;
        }
        EXPECT_EQ(CShamsi::IsQamariLeap(year), days == 355) << year << ": " << days << " days";
    }
}

TEST(Rules, UmmAlQuraDates) {
    const cal::ScopedRules rules(kUmmAlQura);
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    EXPECT_EQ(engine.MiladiToQamari(2024, 7, 7), "1446/01/01");
    EXPECT_EQ(engine.QamariToMiladi(1446, 9, 1), "2025/03/01");
    EXPECT_EQ(engine.MiladiToQamari(2025, 3, 1), "1446/09/01");
    // Outside 1300 to 1600 the tabular calendar.
    EXPECT_EQ(engine.QamariToMiladi(1, 1, 1), "622/07/18");
}

// Days of the Umm al-Qura calendar as published by the Saudi authorities and reported at the time
// (docs/umm-al-qura.md names each source); the table is ICU's, these are not taken from it.
TEST(Rules, UmmAlQuraDaysAsPublished) {
    const struct {
        int year, month, day;
        const char* miladi;
    } published[] = {
        {1420, 9, 1, "1999/12/09"},    // the Umm al-Qura calendar printed for 1420
        {1439, 11, 29, "2018/08/11"},  // SPA, 11 August 2018
        {1439, 12, 1, "2018/08/12"},
        {1443, 1, 1, "2021/08/09"},
        {1443, 11, 30, "2022/06/29"},  // the Royal Court, 27 June 2022
        {1443, 12, 30, "2022/07/29"},  // the Supreme Court through SPA, 28 July 2022
        {1444, 1, 1, "2022/07/30"},
        {1444, 11, 29, "2023/06/18"},  // the Supreme Court through SPA, June 2023
        {1445, 9, 30, "2024/04/09"},   // the Supreme Court, April 2024
        {1445, 10, 1, "2024/04/10"},
        {1445, 12, 1, "2024/06/07"},  // the Supreme Court, June 2024
        {1446, 9, 1, "2025/03/01"},   // the Supreme Court through SPA, 28 February 2025
    };
    const cal::ScopedRules rules(kUmmAlQura);
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    for (const auto& p : published) {
        EXPECT_EQ(engine.QamariToMiladi(p.year, p.month, p.day), p.miladi)
            << p.year << "/" << p.month << "/" << p.day;
    }

    // The calendar printed for 1413 began its months by the rule of the years before 1420 (the
    // day of the conjunction, by Greenwich); the table, computed by the later rule, begins all
    // but Rajab a day later.
    const cal::Ymd printed1413[] = {{1992, 7, 1},   {1992, 7, 30},  {1992, 8, 29},  {1992, 9, 27},
                                    {1992, 10, 26}, {1992, 11, 25}, {1992, 12, 25}, {1993, 1, 23},
                                    {1993, 2, 22},  {1993, 3, 24},  {1993, 4, 22},  {1993, 5, 22}};
    for (int month = 1; month <= 12; ++month) {
        const cal::Ymd& printed = printed1413[month - 1];
        const int dayLater = month == 7 ? 0 : 1;
        EXPECT_EQ(cal::daysFromQamari(1413, month, 1),
                  cal::daysFromMiladi(printed.year, printed.month, printed.day) + dayLater)
            << month;
    }
    EXPECT_TRUE(reporter.messages.empty());
}

// The offset moves every Qamari date of both Qamari rules, and the first Qamari day with them.
TEST(Rules, QamariDayOffset) {
    const std::int64_t ramadan1446 = cal::daysFromQamari(1446, 9, 1);
    for (const cal::QamariRule* rule : {&cal::kQamariCycleRule, &cal::kUmmAlQuraRule}) {
        for (int offset = -2; offset <= 2; ++offset) {
            std::int64_t unshifted;
            cal::Ymd unshiftedDate;
            {
                const cal::ScopedRules plain({&cal::kShamsiCycleRule, rule, 0});
                unshifted = cal::daysFromQamari(1446, 9, 1);
                unshiftedDate = cal::qamariFromDays(ramadan1446 + offset);
            }
            const cal::ScopedRules rules({&cal::kShamsiCycleRule, rule, offset});
            EXPECT_EQ(cal::daysFromQamari(1446, 9, 1), unshifted - offset);
            EXPECT_EQ(cal::qamariFromDays(ramadan1446), unshiftedDate);
            EXPECT_EQ(cal::range().firstQamariDay, cal::kQamariEpoch - offset);
        }
    }
    const cal::ScopedRules plusOne({&cal::kShamsiCycleRule, &cal::kQamariCycleRule, 1});
    EXPECT_EQ(cal::qamariFromDays(ramadan1446), (cal::Ymd{1446, 9, 2}));
}

TEST(Rules, OffsetsPastTwoAreClampedAndTheDefaultComesBack) {
    {
        const cal::ScopedRules rules({&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 5});
        EXPECT_EQ(cal::rulesInForce().qamariDayOffset, 2);
        EXPECT_EQ(cal::range().lastMiladiDate, (cal::Ymd{4622, 3, 20}));
        EXPECT_EQ(cal::range().firstMiladiDate, (cal::Ymd{622, 3, 22}));
    }
    EXPECT_EQ(&cal::rulesInForce(), &cal::kDefaultRules);
    EXPECT_EQ(&cal::range(), &cal::kDefaultRange);
}

// The years 1300 to 1500 whose 1 Farvardin the two Shamsi rules place on different days.
TEST(Rules, RulesPartOnThreeYearsOf1300To1500) {
    std::vector<std::string> parted;
    for (int year = 1300; year <= 1500; ++year) {
        const std::int64_t arithmetic = cal::kShamsiCycleRule.yearStart(year);
        const std::int64_t official = cal::kShamsiOfficialRule.yearStart(year);
        if (arithmetic != official)
            parted.push_back(std::to_string(year) + ' ' + miladiOf(official));
    }
    EXPECT_EQ(parted,
              (std::vector<std::string>{"1404 2025/03/21", "1437 2058/03/21", "1470 2091/03/21"}));
}

}  // namespace
