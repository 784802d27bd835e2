// Iran's Qamari calendars: every announced month of the data file on its Miladi day both ways, the
// computed months after them and alone, the joins, lunar days as Iran kept them, and the day
// offset on top.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "calendar/shamsi.h"
#include "tests/recording_reporter.h"

namespace {

namespace cal = tarvex::cal;
using tarvex::CShamsi;

constexpr cal::Rules kIran = {&cal::kShamsiCycleRule, &cal::kQamariIranRule, 0};
constexpr cal::Rules kIranComputed = {&cal::kShamsiCycleRule, &cal::kQamariIranComputedRule, 0};

// The absolute day of a Miladi date by the standard library's calendar, not the engine's: day 1
// is 1 January of year 1, 719163 days before 1 January 1970.
std::int64_t absoluteOf(int year, unsigned month, unsigned day) {
    constexpr std::int64_t kAbsoluteDayOf1970 = 719163;
    const std::chrono::sys_days days{std::chrono::year_month_day{
        std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}};
    return days.time_since_epoch().count() + kAbsoluteDayOf1970;
}

// Each line of the data file: year, month, the Miladi YYYY-MM-DD of the month's first day.
TEST(IranRule, EveryAnnouncedMonthStartsOnItsDayBothWays) {
    std::ifstream file(TARVEX_IRAN_MONTHS);
    ASSERT_TRUE(file) << TARVEX_IRAN_MONTHS;
    const cal::ScopedRules rules(kIran);
    std::string line;
    std::getline(file, line);  // the header
    std::int64_t months = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int year = 0, month = 0, miladiYear = 0;
        unsigned miladiMonth = 0, miladiDay = 0;
        char dash = 0, secondDash = 0;
        ASSERT_TRUE(fields >> year >> month >> miladiYear >> dash >> miladiMonth >> secondDash >>
                    miladiDay)
            << line;
        const std::int64_t day = absoluteOf(miladiYear, miladiMonth, miladiDay);
        ASSERT_EQ(cal::daysFromQamari(year, month, 1), day) << line;
        ASSERT_EQ(cal::qamariFromDays(day), (cal::Ymd{year, month, 1})) << line;
        ++months;
    }
    EXPECT_EQ(months, cal::kIranTableMonths);
}

// Every day of Qamari years 1 to 4123 under Iran's rule (announced months, then computed ones)
// and under the computed months alone, the tables and every join with them included: months of
// 29 or 30 days, the leap years those of 355, each date back to its day, days in order; years of
// 354 or 355 days outside the tables (inside them a year of months by the Moon may have 353 or
// 356); far from the tables, the tabular calendar.
TEST(IranRule, EveryDayRoundTripsInMonthsOf29Or30Days) {
    constexpr int kFarFromTheTable = 10;  // years
    const cal::YearMonth lastComputed =
        cal::normalizeMonth(cal::kCrescentTableFirstYear,
                            cal::kCrescentTableFirstMonth + cal::kCrescentTableLastMonthIndex);
    struct Case {
        const char* name;
        cal::Rules rules;
        std::int64_t firstTableYear;
    } const cases[] = {
        {"iran", kIran, cal::kIranTableFirstYear},
        {"computed", kIranComputed, cal::kCrescentTableFirstYear},
    };
    for (const Case& c : cases) {
        const cal::ScopedRules rules(c.rules);
        std::int64_t absolute = cal::range().firstQamariDay;
        for (int year = 1; year <= 4123; ++year) {
            const std::int64_t yearLength = cal::daysFromQamari(year + 1, 1, 1) - absolute;
            const bool inTables = year >= c.firstTableYear && year <= lastComputed.year;
            ASSERT_TRUE(yearLength == 354 || yearLength == 355 ||
                        (inTables && yearLength >= 353 && yearLength <= 356))
                << c.name << ' ' << year;
            ASSERT_EQ(cal::isQamariLeap(year), yearLength == 355) << c.name << ' ' << year;
            for (int month = 1; month <= 12; ++month) {
                const std::int64_t length = cal::daysFromQamari(year, month + 1, 1) - absolute;
                ASSERT_TRUE(length == 29 || length == 30) << c.name << ' ' << year << '/' << month;
                if (year < c.firstTableYear - kFarFromTheTable ||
                    year > lastComputed.year + kFarFromTheTable) {
                    ASSERT_EQ(absolute, cal::qamariCycleMonthStart(year, month) + 1)
                        << c.name << ' ' << year;
                }
                for (int day = 1; day <= length; ++day, ++absolute) {
                    ASSERT_EQ(cal::daysFromQamari(year, month, day), absolute);
                    ASSERT_EQ(cal::qamariFromDays(absolute), (cal::Ymd{year, month, day}));
                }
            }
        }
    }
}

// The computed table as the engine reads it: from each month to the next 29 or 30 days, and every
// shift one that the shifted calendar takes (a day stays in its tabular month or a neighbour).
TEST(ComputedRule, EveryMonthOfTheTableHas29Or30Days) {
    for (std::int64_t index = 0; index <= cal::kCrescentTableLastMonthIndex; ++index) {
        const std::int64_t shift = cal::kCrescentMonthShifts[index];
        const cal::YearMonth month = cal::normalizeMonth(cal::kCrescentTableFirstYear,
                                                         cal::kCrescentTableFirstMonth + index);
        ASSERT_TRUE(shift >= -cal::kLargestMonthShift && shift <= cal::kLargestMonthShift)
            << month.year << '/' << month.month;
        if (index == cal::kCrescentTableLastMonthIndex)
            break;
        const std::int64_t length = cal::qamariCycleMonthLength(month.year, month.month) +
                                    cal::kCrescentMonthShifts[index + 1] - shift;
        ASSERT_TRUE(length == 29 || length == 30) << month.year << '/' << month.month;
    }
}

// Past the announced months Iran's rule takes the computed ones: after a join of a month or two,
// in which no month is shorter than 29 or longer than 30 days and no start more than a day off
// the computed one, every month to the table's end begins on its computed day.
TEST(IranRule, PastTheAnnouncedMonthsTheComputedOnesFollow) {
    const std::int64_t firstAfter = cal::kIranTableLastMonthIndex + 1;
    const auto monthOf = [](std::int64_t index) {
        return cal::normalizeMonth(cal::kIranTableFirstYear, cal::kIranTableFirstMonth + index);
    };
    const std::int64_t joined = std::ssize(cal::kIranToComputed);
    EXPECT_LE(joined, 3);
    const cal::YearMonth lastComputed =
        cal::normalizeMonth(cal::kCrescentTableFirstYear,
                            cal::kCrescentTableFirstMonth + cal::kCrescentTableLastMonthIndex);
    for (std::int64_t index = firstAfter;; ++index) {
        const cal::YearMonth m = monthOf(index);
        const std::int64_t iran = cal::kQamariIranRule.monthStart(m.year, m.month);
        const std::int64_t computed = cal::kQamariIranComputedRule.monthStart(m.year, m.month);
        if (index < firstAfter + joined - 1)
            ASSERT_LE(std::abs(iran - computed), 1) << m.year << '/' << m.month;
        else
            ASSERT_EQ(iran, computed) << m.year << '/' << m.month;
        if (m.year == lastComputed.year && m.month == lastComputed.month)
            break;
    }
}

// The computed months alone against the months Iran announced from the Calendar Center's first
// year, 1423, to 1447 (docs/crescent.md): 272 of 300 on the day, none more than a day off.
TEST(ComputedRule, AgreesWithIransAnnouncedMonths) {
    std::ifstream file(TARVEX_IRAN_MONTHS);
    ASSERT_TRUE(file) << TARVEX_IRAN_MONTHS;
    std::string line;
    std::getline(file, line);  // the header
    int months = 0, exact = 0;
    while (std::getline(file, line)) {
        int year = 0, month = 0, miladiYear = 0;
        unsigned miladiMonth = 0, miladiDay = 0;
        char dash = 0, secondDash = 0;
        std::istringstream fields(line);
        ASSERT_TRUE(fields >> year >> month >> miladiYear >> dash >> miladiMonth >> secondDash >>
                    miladiDay)
            << line;
        if (year < 1423 || year > 1447)
            continue;
        const std::int64_t off = cal::kQamariIranComputedRule.monthStart(year, month) + 1 -
                                 absoluteOf(miladiYear, miladiMonth, miladiDay);
        EXPECT_LE(std::abs(off), 1) << line;
        ++months;
        exact += off == 0 ? 1 : 0;
    }
    EXPECT_EQ(months, 300);
    EXPECT_EQ(exact, 272);
}

// Lunar days as Iran kept them (docs/iran-hijri-months.md, section 4), most a day or two from
// the tabular calendar's; and the join before the table, where the tabular years 1263 and 1264
// each take a 30th of Dhu al-Hijja to meet 1 Muharram 1265.
TEST(IranRule, LunarDaysAsIranKeptThem) {
    const cal::ScopedRules rules(kIran);
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    struct Case {
        int year, month, day;
        const char* miladi;
    } const cases[] = {
        {1447, 1, 10, "2025/07/06"},   // Ashura
        {1446, 10, 1, "2025/03/31"},   // Eid al-Fitr
        {1413, 10, 1, "1993/03/24"},   // Eid al-Fitr, the Leader's office
        {1416, 9, 1, "1996/01/22"},    // 1 Ramadan
        {1426, 9, 1, "2005/10/05"},    // 1 Ramadan, seen a day after the printed calendar's
        {1434, 10, 1, "2013/08/09"},   // Eid al-Fitr
        {1443, 10, 1, "2022/05/03"},   // Eid al-Fitr, the crescent not seen on the printed day
        {1445, 12, 10, "2024/06/17"},  // Eid al-Adha
        {1447, 2, 1, "2025/07/26"},    // 1 Safar, a day before Iraq's
        {1447, 3, 17, "2025/09/10"},   // the Prophet's birthday
        {1447, 5, 13, "2025/11/04"},  {1447, 6, 3, "2025/11/24"},
        {1447, 9, 30, "2026/03/20"},   // the 30th of Ramadan 1447
        {1390, 12, 10, "1971/02/07"},  // Eid al-Adha in the printed calendar of 1349 SH
        {1264, 12, 30, "1848/11/27"}, {1265, 1, 1, "1848/11/28"},
        {1263, 12, 30, "1847/12/08"},
    };
    for (const Case& c : cases) {
        const std::string qamari = cal::formatDate(cal::Ymd{c.year, c.month, c.day});
        EXPECT_EQ(engine.QamariToMiladi(c.year, c.month, c.day), c.miladi) << qamari;
        const cal::Ymd miladi = cal::miladiFromDays(cal::daysFromQamari(c.year, c.month, c.day));
        EXPECT_EQ(engine.MiladiToQamari(static_cast<int>(miladi.year), miladi.month, miladi.day),
                  qamari);
    }
    EXPECT_TRUE(reporter.messages.empty());
}

// The day offset moves Iran's dates as it moves the others; before the table the calendar is
// the tabular one, so the first Qamari day moves with the offset from the tabular epoch.
TEST(IranRule, TheDayOffsetAppliesOnTop) {
    const std::int64_t ashura = absoluteOf(2025, 7, 6);
    for (int offset = -2; offset <= 2; ++offset) {
        const cal::ScopedRules rules({&cal::kShamsiCycleRule, &cal::kQamariIranRule, offset});
        EXPECT_EQ(cal::daysFromQamari(1447, 1, 10), ashura - offset);
        EXPECT_EQ(cal::qamariFromDays(ashura - offset), (cal::Ymd{1447, 1, 10}));
        EXPECT_EQ(cal::range().firstQamariDay, cal::kQamariEpoch - offset);
    }
}

}  // namespace
