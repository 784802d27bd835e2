// --format FMT: a date of any of the three calendars written by strftime-like fields (year,
// month, day, the month's and the weekday's names, the day of the year), or by the word iso.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/conversions.h"

namespace tarvex::cli {

class DateFormat {
  public:
    // The format FMT names, or nothing with the problem said in problem.
    static std::optional<DateFormat> Read(std::string_view spec, std::string& problem);

    // The text spec asks for a week date (iso) rather than a calendar date.
    bool isIso() const { return iso_; }

    // Appends the date written as year/month/day (the way every command writes one) in this
    // format; false, with nothing appended, for a text that is not such a date. Weekday names
    // are English when english is set, else Persian.
    bool write(std::string& out, std::string_view written, Calendar calendar, bool english) const;

    // Writes the date year/month/day (a month of 1 to 12) in this format at out, which has room
    // for mostBytes(), and returns the end. dayCount, when given, is the date's day count, which
    // is then not counted again.
    char* writeDate(char* out, std::int64_t year, int month, int day, Calendar calendar,
                    bool english, std::optional<std::int64_t> dayCount = std::nullopt) const;
    // The most bytes writeDate writes.
    std::size_t mostBytes() const;
    // The format's own texts between its fields.
    std::vector<std::string_view> literals() const;

  private:
    enum class Piece {
        Literal,
        Year,
        IsoYear,
        Month,
        MonthPlain,
        Day,
        DayPlain,
        MonthName,
        WeekdayName,
        DayOfYear,
        DayOfYearPlain
    };
    struct Part {
        Piece piece;
        std::string literal;
    };
    std::vector<Part> parts_;
    bool iso_ = false;
};

}  // namespace tarvex::cli
