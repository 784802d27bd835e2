// Sweeps over whole calendars, checked against a plain day-by-day count kept in this test
// rather than against the engine's own formulas.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/day_count.h"
#include "calendar/shamsi.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::CShamsi;

struct Date {
    int year, month, day;
    friend bool operator==(const Date&, const Date&) = default;
};

std::string text(const Date& d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%.2d/%.2d", d.year, d.month, d.day);
    return buffer;
}

bool gregorianLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

void nextMiladiDay(Date& d) {
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = kLengths[d.month - 1] + (d.month == 2 && gregorianLeap(d.year) ? 1 : 0);
    if (++d.day > length) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
}

// The 2820-year cycle's leap rule, as the conversions count years.
bool shamsiCycleLeap(int year) {
    const int e = 474 + ((year - 474) % 2820 + 2820) % 2820;
    return ((e + 38) * 682) % 2816 < 682;
}

int shamsiMonthLength(int year, int month) {
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return shamsiCycleLeap(year) ? 30 : 29;
}

TEST(CalendarSweep, EveryShamsiDateOfYears1To4000FollowsTheMiladiDays) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    Date miladi{622, 3, 22};
    for (int y = 1; y <= 4000; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= shamsiMonthLength(y, m); ++d, nextMiladiDay(miladi)) {
                const std::string shamsi = text({y, m, d});
                ASSERT_EQ(engine.MiladiToShamsi(miladi.year, miladi.month, miladi.day), shamsi)
                    << text(miladi);
                // 797 is leap by the cycle but not by the leap list, so its 30 Esfand is refused.
                if (y == 797 && m == 12 && d == 30) {
                    EXPECT_EQ(engine.ShamsiToMiladi(y, m, d), "");
                    continue;
                }
                ASSERT_EQ(engine.ShamsiToMiladi(y, m, d), text(miladi)) << shamsi;
            }
        }
    }
    EXPECT_EQ(text(miladi), "4622/03/20");
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"سال شمسي مورد نظر کبيسه نمي باشد"});
}

TEST(CalendarSweep, MiladiDayCountFollowsThePlainCalendarFromYearMinus2000To12000) {
    // The value core on its own, far outside the Shamsi range, across century and era turns
    // and across zero.
    Date miladi{-2000, 1, 1};
    std::int64_t absolute = tarvex::cal::daysFromMiladi(-2000, 1, 1);
    int weekday = tarvex::cal::miladiWeekdayIndex(absolute);
    for (; miladi.year <= 12000; nextMiladiDay(miladi), ++absolute, weekday = (weekday + 1) % 7) {
        const tarvex::cal::Ymd date = tarvex::cal::miladiFromDays(absolute);
        ASSERT_EQ((Date{static_cast<int>(date.year), date.month, date.day}), miladi)
            << text(miladi);
        ASSERT_EQ(tarvex::cal::daysFromMiladi(miladi.year, miladi.month, miladi.day), absolute);
        ASSERT_EQ(tarvex::cal::miladiWeekdayIndex(absolute), weekday);
    }
    EXPECT_EQ(tarvex::cal::daysFromMiladi(1, 1, 1), 1);
    EXPECT_EQ(tarvex::cal::miladiWeekdayIndex(1), 1);  // 1 January of year 1 was a Monday
}

TEST(CalendarSweep, ThirtyEsfand796IsTheOneDateThatDoesNotComeBack) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    EXPECT_EQ(engine.ShamsiToMiladi(796, 12, 30), "1418/03/21");
    EXPECT_EQ(engine.ShamsiToMiladi(797, 1, 1), "1418/03/21");
    EXPECT_EQ(engine.MiladiToShamsi(1418, 3, 21), "797/01/01");
    EXPECT_TRUE(reporter.messages.empty());
}

bool qamariLeap(int year) {
    switch (year % 30) {
        case 2:
        case 5:
        case 7:
        case 10:
        case 13:
        case 15:
        case 18:
        case 21:
        case 24:
        case 26:
        case 29:
            return true;
        default:
            return false;
    }
}

TEST(CalendarSweep, EveryQamariDateOfYears1To4123FollowsTheMiladiDays) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    Date miladi{622, 7, 18};
    for (int y = 1; y <= 4123; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = m % 2 == 1 ? 30 : (m == 12 && qamariLeap(y) ? 30 : 29);
            for (int d = 1; d <= length; ++d, nextMiladiDay(miladi)) {
                ASSERT_EQ(engine.QamariToMiladi(y, m, d), text(miladi)) << text({y, m, d});
                ASSERT_EQ(engine.MiladiToQamari(miladi.year, miladi.month, miladi.day),
                          text({y, m, d}));
            }
        }
    }
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(CalendarSweep, ShamsiWeekdaysStepThroughTheWeekExceptForYear797) {
    tarvex::test::RecordingReporter reporter;
    CShamsi engine(reporter);
    // 22 March 622 was a Friday (Shamsi weekday number 7); the days are counted by the leap
    // list, whose year 796 has a 30 Esfand and whose year 797 has none.
    int expected = 7;
    for (int y = 1; y <= 4000; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = m <= 6 ? 31 : (m <= 11 ? 30 : 29 + CShamsi::IsShamsiLeap(y));
            for (int d = 1; d <= length; ++d) {
                ASSERT_EQ(engine.ShamsiWeekday(y, m, d, false).number, expected) << text({y, m, d});
                expected = expected % 7 + 1;
            }
        }
    }
}

}  // namespace
