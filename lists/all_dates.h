// The all-dates table: every day of a Shamsi year (or only its days of one weekday) with its
// weekday and its Shamsi, Miladi and Qamari dates, and the same days as lines for saving.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

using AllDatesRow = std::array<std::string, 4>;  // weekday, Shamsi, Miladi, Qamari

inline constexpr int kAllDatesTableRows = 367;  // the header row and up to 366 days
inline constexpr int kAllDatesTableColumns = 4;

// What one build changes; unset members leave the window as it was.
struct AllDatesOutcome {
    int animalClip = 0;                                 // a clip to start, 0 to leave the animation
    bool headers = false;                               // row 0 shows the headers
    std::optional<std::string_view> message;            // a refused year
    std::vector<AllDatesRow> rows;                      // rows 1, 2, ... of the table
    std::optional<std::vector<std::string>> saveLines;  // header line first
    std::optional<bool> leapYear;
    std::optional<std::string> leapLabel;
    std::optional<std::string> animalName;
};

// The four headers of row 0.
const AllDatesRow& AllDatesHeaders();
// The weekday filter's items, Saturday first, as the engine writes the weekdays.
const std::array<std::string_view, 7>& AllDatesFilterItems();

// Enter builds the whole year; a filter choice builds only the days whose weekday is that text.
AllDatesOutcome BuildAllDates(std::u16string_view yearText,
                              std::optional<std::string_view> weekdayFilter = std::nullopt);

}  // namespace tarvex
