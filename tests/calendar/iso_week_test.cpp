// ISO week dates of every day of years 1 to 9999, against the rule itself: a day's week is the
// week of its Thursday, numbered from the week that holds 4 January. The days are counted here
// one by one, and C++'s <chrono> calendar gives a second opinion on each date and weekday.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "calendar/iso_week.h"

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool gregorianLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

TEST(IsoWeek, EveryDayOfYears1To9999IsInTheWeekOfItsThursday) {
    // firstDay[y] is the day count of 1 January of year y, stepped by plain year lengths from
    // day 1 (1 January of year 1, a Monday, so no Thursday falls before it).
    std::vector<std::int64_t> firstDay(kLastYear + 3);
    firstDay[kFirstYear] = 1;
    for (int y = kFirstYear; y <= kLastYear + 1; ++y)
        firstDay[y + 1] = firstDay[y] + (gregorianLeap(y) ? 366 : 365);
    // Day 1 was a Monday; the unix epoch's day number ties the count to <chrono>.
    const std::int64_t unixDay = tarvex::cal::daysFromMiladi(1970, 1, 1);
    int year = kFirstYear;
    for (std::int64_t day = 1; day < firstDay[kLastYear + 1]; ++day) {
        if (day == firstDay[year + 1])
            ++year;
        const int weekday = static_cast<int>((day - 1) % 7) + 1;  // Monday 1 to Sunday 7
        const std::int64_t thursday = day - weekday + 4;
        const int weekYear = thursday < firstDay[year]        ? year - 1
                             : thursday >= firstDay[year + 1] ? year + 1
                                                              : year;
        const std::int64_t week = (thursday - firstDay[weekYear]) / 7 + 1;
        const tarvex::cal::IsoWeekDate expected{weekYear, week, weekday};
        ASSERT_EQ(tarvex::cal::isoWeekDate(day), expected) << "day " << day;

        const chrono::sys_days date{chrono::days{day - unixDay}};
        const chrono::year_month_day ymd{date};
        const tarvex::cal::Ymd engine = tarvex::cal::miladiFromDays(day);
        ASSERT_EQ(engine, (tarvex::cal::Ymd{static_cast<int>(ymd.year()),
                                            static_cast<int>(static_cast<unsigned>(ymd.month())),
                                            static_cast<int>(static_cast<unsigned>(ymd.day()))}))
            << "day " << day;
        ASSERT_EQ(chrono::weekday{date}.iso_encoding(), static_cast<unsigned>(weekday));
    }
    EXPECT_EQ(year, kLastYear);
}

}  // namespace
