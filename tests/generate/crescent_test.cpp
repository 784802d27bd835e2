// The build-time astronomy behind the crescent month starts: the Moon and the Sun against
// Meeus's worked examples, new moons against published times, month starts against Iran's
// announced ones, and the checked-in table of computed months against the computation.
#include "scripts/generate/crescent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "calendar/crescent_month_table.h"
#include "calendar/day_arithmetic.h"
#include "calendar/miladi_rule.h"
#include "scripts/generate/lunar.h"
#include "scripts/generate/sky.h"
#include "scripts/generate/solar.h"

namespace tarvex::generate {
namespace {

// Meeus, Astronomical Algorithms, 2nd ed., example 47.a: the Moon on 1992 April 12, 0h TD.
TEST(LunarModel, MatchesMeeusWorkedExample) {
    constexpr double kJde = 2448724.5;
    const MoonPlace moon = moonGeometric(kJde);
    EXPECT_NEAR(moon.longitude, 133.162655, 2e-6);
    EXPECT_NEAR(moon.latitude, -3.229126, 2e-6);
    EXPECT_NEAR(moon.distance, 368409.7, 0.1);

    // The apparent right ascension and declination of the example; the short nutation series
    // is good to half an arcsecond.
    const Nutation n = nutation(kJde);
    const Equatorial sky =
        eclipticToEquatorial(moon.longitude + n.longitude, moon.latitude, trueObliquity(kJde, n));
    EXPECT_NEAR(sky.rightAscension, 134.688470, 3e-4);
    EXPECT_NEAR(sky.declination, 13.768368, 3e-4);
}

// Meeus example 25.a: the Sun on 1992 October 13, 0h TD, by the lower-accuracy method.
TEST(SolarModel, MatchesMeeusWorkedExample) {
    constexpr double kJde = 2448908.5;
    const SunPlace sun = sunGeometric(kJde);
    EXPECT_NEAR(sun.longitude, 199.90988, 1e-5);
    EXPECT_NEAR(sun.distance, 0.99766, 1e-5);

    const Nutation n = nutation(kJde);
    const Equatorial sky = eclipticToEquatorial(
        sun.longitude + n.longitude + sunAberration(sun.distance), 0, trueObliquity(kJde, n));
    EXPECT_NEAR(sky.rightAscension, 198.38083, 1e-3);
    EXPECT_NEAR(sky.declination, -7.78507, 1e-3);
}

// Julian day in universal time of a Miladi date and time.
double julianDay(int year, int month, int day, int hour, int minute) {
    constexpr double kJulianDayOfDayZero = 1721424.5;
    return static_cast<double>(cal::daysFromMiladi(year, month, day)) + kJulianDayOfDayZero +
           (hour + minute / 60.0) / 24;
}

// New moons as published to the minute (US Naval Observatory times, as reported in the press;
// sources in docs/crescent.md), reached through the Hijri month each begins.
TEST(NewMoon, FallsAtThePublishedMinute) {
    struct Case {
        int hijriYear, hijriMonth;
        int year, month, day, hour, minute;
    };
    constexpr Case kCases[] = {
        {1445, 8, 2024, 2, 9, 22, 59},
        {1445, 10, 2024, 4, 8, 18, 21},  // the total solar eclipse of 8 April 2024
        {1445, 11, 2024, 5, 8, 3, 22},
    };
    constexpr double kMinute = 1.0 / 1440;
    for (const Case& c : kCases) {
        const std::optional<double> conjunction = conjunctionBefore(c.hijriYear, c.hijriMonth);
        ASSERT_TRUE(conjunction) << c.hijriYear << '/' << c.hijriMonth;
        EXPECT_NEAR(*conjunction, julianDay(c.year, c.month, c.day, c.hour, c.minute), kMinute)
            << c.hijriYear << '/' << c.hijriMonth;
    }
    // Meeus example 49.a, new moon k = -283: 1977 February 18, 3h37m42s TD (his own series).
    EXPECT_NEAR(newMoonJde(-283), 2443192.65118, kMinute);
}

// Months whose announced start the rule reproduces. Most are ones where Odeh's naked-eye zone
// alone gives a day late or the optical-aid zone a day early, so that the zones counted matter.
TEST(CrescentMonthStart, MatchesIransAnnouncedMonths) {
    struct Case {
        int hijriYear, hijriMonth;
        int year, month, day;
    };
    constexpr Case kCases[] = {
        {1446, 10, 2025, 3, 31},  // Eid al-Fitr 1446
        {1447, 1, 2025, 6, 27},   // Muharram 1447, Ashura on 6 July
        {1447, 2, 2025, 7, 26},   // Safar 1447: seen on the Friday evening (naked eye alone: late)
        {1443, 10, 2022, 5, 3},   // printed for 2 May, not seen (optical aid alone: early)
        {1441, 10, 2020, 5, 24},  // naked eye alone: late
        {1445, 11, 2024, 5, 10},  // optical aid alone: early
        {1446, 9, 2025, 3, 2},    // Ramadan 1446; optical aid alone: early
        {1447, 10, 2026, 3, 21},  // Eid al-Fitr 1447; optical aid alone: early
        {1413, 2, 1992, 8, 1},    // from Ettela'at's dates; optical aid alone: early
        // Decided by V within 0.3 of the boundary: an error of that size in the crescent's
        // altitude or width shows here.
        {1425, 10, 2004, 11, 14},
        {1426, 1, 2005, 2, 11},
        {1444, 7, 2023, 1, 23},
        {1446, 12, 2025, 5, 28},  // Eid al-Adha 1446 on 6 June
        {1447, 6, 2025, 11, 22},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(crescentMonthStart(c.hijriYear, c.hijriMonth),
                  cal::daysFromMiladi(c.year, c.month, c.day))
            << c.hijriYear << '/' << c.hijriMonth;
    }
}

TEST(CrescentMonthStart, RefusesMonthsItDoesNotKnow) {
    EXPECT_FALSE(crescentMonthStart(1447, 0));
    EXPECT_FALSE(crescentMonthStart(1447, 13));
    EXPECT_FALSE(crescentMonthStart(kFirstCrescentYear - 1, 1));
    EXPECT_FALSE(crescentMonthStart(kLastCrescentYear + 1, 1));
    EXPECT_TRUE(crescentMonthStart(kFirstCrescentYear, 1));
}

// The table is made by hand (scripts/generate/crescent_months.cpp, too slow for the tests):
// every 49th month of it, which passes through every month of the year, and its last month,
// computed again, must be what it holds.
TEST(CrescentMonthTable, ASampleComputesToTheCheckedInShifts) {
    constexpr std::int64_t kStep = 49;
    const std::int64_t last = std::ssize(cal::kCrescentMonthShifts) - 1;
    const auto check = [](std::int64_t index) {
        const cal::YearMonth month = cal::normalizeMonth(cal::kCrescentTableFirstYear,
                                                         cal::kCrescentTableFirstMonth + index);
        EXPECT_EQ(crescentMonthShift(static_cast<int>(month.year), static_cast<int>(month.month)),
                  cal::kCrescentMonthShifts[index])
            << month.year << '/' << month.month;
    };
    for (std::int64_t index = 0; index < last; index += kStep) check(index);
    check(last);
}

}  // namespace
}  // namespace tarvex::generate
