// Draws the benchmark dates from a fixed seed, so that every run converts the same days.
#include "bench/sample.h"

#include <cstdint>
#include <random>

#include "calendar/day_count.h"
#include "calendar/range.h"

namespace tarvex::bench {

namespace {

constexpr std::uint64_t kSeed = 20240320;
constexpr int kLastSearchedMiladiYear = 1096;
constexpr int kDecember = 12;
constexpr int kLastDayOfDecember = 31;

Date ToDate(const cal::Ymd& ymd) {
    return {static_cast<int>(ymd.year), ymd.month, ymd.day};
}

SampleDay DayOf(std::int64_t absolute) {
    return {ToDate(cal::shamsiFromDays(absolute)), ToDate(cal::miladiFromDays(absolute)),
            ToDate(cal::qamariFromDays(absolute))};
}

// The cycle arithmetic counts 797 as the leap year where the leap list has 796, so its 30 Esfand
// 797 is a day the text operations refuse; the sample leaves it out.
bool AcceptedByLeapList(const Date& shamsi) {
    return !cal::isMissingEsfand30(shamsi.year, shamsi.month, shamsi.day);
}

std::vector<SampleDay> Draw(std::int64_t first, std::int64_t last, std::size_t count) {
    std::mt19937_64 random(kSeed);
    const auto span = static_cast<std::uint64_t>(last - first + 1);
    std::vector<SampleDay> sample;
    sample.reserve(count);
    while (sample.size() < count) {
        const SampleDay day = DayOf(first + static_cast<std::int64_t>(random() % span));
        if (AcceptedByLeapList(day.shamsi))
            sample.push_back(day);
    }
    return sample;
}

}  // namespace

std::vector<SampleDay> MakeSample(std::size_t count) {
    return Draw(cal::range().firstQamariDay, cal::range().lastDay, count);
}

std::vector<SampleDay> MakeIranTableSample(std::size_t count) {
    const cal::YearMonth last = cal::normalizeMonth(
        cal::kIranTableFirstYear, cal::kIranTableFirstMonth + cal::kIranTableLastMonthIndex);
    return Draw(
        cal::kQamariIranRule.monthStart(cal::kIranTableFirstYear, cal::kIranTableFirstMonth) + 1,
        cal::kQamariIranRule.monthStart(last.year, last.month) + 1, count);
}

std::vector<SampleDay> MakeComputedTableSample(std::size_t count) {
    const cal::YearMonth last =
        cal::normalizeMonth(cal::kCrescentTableFirstYear,
                            cal::kCrescentTableFirstMonth + cal::kCrescentTableLastMonthIndex);
    return Draw(cal::kQamariIranComputedRule.monthStart(cal::kCrescentTableFirstYear,
                                                        cal::kCrescentTableFirstMonth) +
                    1,
                cal::kQamariIranComputedRule.monthStart(last.year, last.month) + 1, count);
}

std::vector<SampleDay> MakeSearchSample(std::size_t count) {
    return Draw(cal::range().firstDay,
                cal::daysFromMiladi(kLastSearchedMiladiYear, kDecember, kLastDayOfDecember), count);
}

}  // namespace tarvex::bench
