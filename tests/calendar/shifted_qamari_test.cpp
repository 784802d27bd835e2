// Shifted Qamari months on a small made-up table with what Iran's table has not had yet: months
// that begin before the tabular ones, a table that starts in mid-year, and a shift left at both
// edges, so that both joins move leap days; and the same table run on into another table whose
// months lie further off, so that the join takes some months to meet it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calendar/qamari_shifted.h"

namespace {

namespace cal = tarvex::cal;

// 1500/03 to 1502/03, each a day more or less than the month before it as the tabular lengths
// allow: from a day early to two, back to the tabular days and on to two days late.
constexpr std::int64_t kFirstYear = 1500;
constexpr std::int64_t kFirstMonth = 3;
constexpr std::int8_t kShifts[] = {-1, -2, -2, -2, -2, -2, -2, -2, -1, -1, 0, 0, 0,
                                   0,  1,  1,  1,  1,  2,  2,  2,  2,  2,  2, 2};
constexpr std::int64_t kLastIndex = std::ssize(kShifts) - 1;
constexpr auto kLeadIn = cal::joinShifts<kShifts, kFirstYear, kFirstMonth, true>();
constexpr auto kRunOut = cal::joinShifts<kShifts, kFirstYear, kFirstMonth, false>();

constexpr std::int64_t shiftAt(std::int64_t index) {
    if (index > kLastIndex)
        return kRunOut[std::min<std::int64_t>(index - kLastIndex, kRunOut.size()) - 1];
    if (index >= 0)
        return kShifts[index];
    return kLeadIn[std::min<std::int64_t>(-index, kLeadIn.size()) - 1];
}

using Calendar = cal::ShiftedQamari<shiftAt, kFirstYear, kFirstMonth>;

// 1490 to 1515: months of 29 or 30 days; years of 354 or 355 outside the table, the leap years
// those of 355; each day's date back to its day; the tabular calendar from 1506 on and before
// 1499 (the joins move the leap days of 1499, 1502 and 1505).
TEST(ShiftedQamari, EveryDayOfAMadeUpTableAndItsJoinsRoundTrips) {
    std::int64_t absolute = Calendar::monthStart(1490, 1) + 1;
    for (std::int64_t year = 1490; year <= 1515; ++year) {
        const std::int64_t yearLength = Calendar::monthStart(year + 1, 1) + 1 - absolute;
        if (year < kFirstYear || year > 1502) {
            ASSERT_TRUE(yearLength == 354 || yearLength == 355) << year;
            ASSERT_EQ(Calendar::isLeap(year), yearLength == 355) << year;
        }
        for (int month = 1; month <= 12; ++month) {
            ASSERT_EQ(Calendar::monthStart(year, month) + 1, absolute) << year << '/' << month;
            const std::int64_t next = month < 12 ? Calendar::monthStart(year, month + 1)
                                                 : Calendar::monthStart(year + 1, 1);
            const std::int64_t length = next + 1 - absolute;
            ASSERT_TRUE(length == 29 || length == 30) << year << '/' << month;
            if (year < 1499 || year >= 1506) {
                ASSERT_EQ(absolute, cal::qamariCycleMonthStart(year, month) + 1) << year;
            }
            for (int day = 1; day <= length; ++day, ++absolute) {
                ASSERT_EQ(Calendar::dateOfDay(absolute), (cal::Ymd{year, month, day}))
                    << year << '/' << month << '/' << day;
            }
        }
    }
}

// Tables that go on after the made-up one, 1499 to 1510, every month two days earlier or one day
// later than its last month (1502/03, two days late).
template <std::int8_t kShift>
constexpr auto kFlat = [] {
    std::array<std::int8_t, 12 * 12> shifts{};
    shifts.fill(kShift);
    return shifts;
}();
constexpr std::int64_t kFlatFirstYear = 1499;

template <const auto& kJoin, const auto& kNext>
constexpr std::int64_t shiftOnto(std::int64_t index) {
    if (index <= kLastIndex)
        return shiftAt(index);
    if (index - kLastIndex <= std::ssize(kJoin))
        return kJoin[index - kLastIndex - 1];
    return kNext[index + 12 * (kFirstYear - kFlatFirstYear) + (kFirstMonth - 1)];
}

constexpr auto kJoinEarlier =
    cal::joinShiftsTo<kShifts, kFirstYear, kFirstMonth, kFlat<0>, kFlatFirstYear, 1>();
constexpr auto kJoinLater =
    cal::joinShiftsTo<kShifts, kFirstYear, kFirstMonth, kFlat<3>, kFlatFirstYear, 1>();

// Two days to make up: 1502/03 (30 days in the tabular calendar) can give one, 1502/04 (29) none,
// 1502/05 the other; a day to take: 1502/03 cannot, 1502/04 can. Every month of 1500 to 1509 has
// 29 or 30 days, each day's date goes back to it, and from the meeting the other table holds.
TEST(ShiftedQamari, RunsOnIntoAnotherTableWithMonthsOf29Or30Days) {
    EXPECT_EQ(std::vector<int>(kJoinEarlier.begin(), kJoinEarlier.end()),
              (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(std::vector<int>(kJoinLater.begin(), kJoinLater.end()), (std::vector<int>{2, 3}));
    using Earlier = cal::ShiftedQamari<shiftOnto<kJoinEarlier, kFlat<0>>, kFirstYear, kFirstMonth>;
    using Later = cal::ShiftedQamari<shiftOnto<kJoinLater, kFlat<3>>, kFirstYear, kFirstMonth>;
    const auto check = [](auto calendar, std::int64_t flatShift, const char* name) {
        using Calendar = decltype(calendar);
        std::int64_t absolute = Calendar::monthStart(1500, 1) + 1;
        for (std::int64_t year = 1500; year <= 1509; ++year) {
            for (int month = 1; month <= 12; ++month) {
                ASSERT_EQ(Calendar::monthStart(year, month) + 1, absolute) << name << year;
                const std::int64_t next = month < 12 ? Calendar::monthStart(year, month + 1)
                                                     : Calendar::monthStart(year + 1, 1);
                const std::int64_t length = next + 1 - absolute;
                ASSERT_TRUE(length == 29 || length == 30) << name << ' ' << year << '/' << month;
                if (year >= 1503) {
                    ASSERT_EQ(absolute, cal::qamariCycleMonthStart(year, month) + 1 + flatShift)
                        << name << ' ' << year << '/' << month;
                }
                for (int day = 1; day <= length; ++day, ++absolute) {
                    ASSERT_EQ(Calendar::dateOfDay(absolute), (cal::Ymd{year, month, day}))
                        << name << ' ' << year << '/' << month << '/' << day;
                }
            }
        }
    };
    check(Earlier{}, 0, "earlier");
    check(Later{}, 3, "later");
}

}  // namespace
