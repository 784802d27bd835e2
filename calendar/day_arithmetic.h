// The arithmetic every calendar of the value core shares: the date triple, floor division and
// the counting of months outside 1..12 through the years.
#pragma once

#include <compare>
#include <cstdint>

namespace tarvex::cal {

// A date triple whose year may run past 32 bits when an absurd input is counted through.
// Triples of one calendar compare as whole dates: year first, then month, then day.
struct Ymd {
    std::int64_t year;
    int month;
    int day;
    friend constexpr bool operator==(const Ymd&, const Ymd&) = default;
    friend constexpr auto operator<=>(const Ymd&, const Ymd&) = default;
};

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

// A month outside 1..12 counts through the years: month 0 is the last month of the year before,
// month 13 the first of the year after. Days beyond their month run on in every calendar.
struct YearMonth {
    std::int64_t year;
    std::int64_t month;
};
constexpr YearMonth normalizeMonth(std::int64_t year, std::int64_t month) {
    if (static_cast<std::uint64_t>(month - 1) < 12)
        return {year, month};
    return {year + floorDiv(month - 1, 12), floorMod(month - 1, 12) + 1};
}

// How many years of first..last a leap rule counts, for the static_asserts that tie a cycle's
// length in days to its rule.
template <typename IsLeap>
constexpr std::int64_t countLeapYears(std::int64_t first, std::int64_t last, IsLeap isLeap) {
    std::int64_t count = 0;
    for (std::int64_t year = first; year <= last; ++year) count += isLeap(year) ? 1 : 0;
    return count;
}

}  // namespace tarvex::cal
