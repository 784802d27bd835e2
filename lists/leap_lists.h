// The leap years of the three calendars as list lines, and the year-detail texts of a line of
// the Shamsi list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// Every year of the Shamsi leap list (4 to 4001), "*" after a year five years past the one before.
std::vector<std::string> ShamsiLeapLines();
// Qamari leap years 1 to 4123.
std::vector<std::string> QamariLeapLines();
// Miladi leap years 1 to 4622.
std::vector<std::string> MiladiLeapLines();

struct YearDetail {
    std::string upper;  // the Miladi years the Shamsi year spans, or its leap Miladi year
    std::string lower;  // the animal of the year
};

// The year-detail texts of a Shamsi list line: its "*" removed, the rest read as a year.
YearDetail YearDetailOf(std::string_view line);

}  // namespace tarvex
