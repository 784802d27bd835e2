// The dates every benchmark converts: a fixed pseudo-random sample drawn once, before any timing,
// with each date held in all three calendars so that every library sees the same days.
#pragma once

#include <cstddef>
#include <vector>

namespace tarvex::bench {

struct Date {
    int year;
    int month;
    int day;
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// One day of the sample, written in each calendar by the engine's value core.
struct SampleDay {
    Date shamsi;
    Date miladi;
    Date qamari;
};

// Days from 1 Muharram 1 (the first day all three calendars have) to 29 Esfand 4000, every one a
// date the engine's text operations accept.
std::vector<SampleDay> MakeSample(std::size_t count);

// Miladi dates from 22 March 622 to 31 December 1096, the years the older search method covers.
std::vector<SampleDay> MakeSearchSample(std::size_t count);

// Days of Iran's announced Qamari months, from 1 Muharram 1265 to the first day of the last month
// of its table, where that rule reads the table.
std::vector<SampleDay> MakeIranTableSample(std::size_t count);

// Days of the computed Qamari months, from 1 Muharram 1265 to the first day of the last month of
// their table (3199/12), where the computed rule reads the table.
std::vector<SampleDay> MakeComputedTableSample(std::size_t count);

}  // namespace tarvex::bench
