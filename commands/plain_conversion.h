// The conversion of a date that names a real day of the range, straight from its fields to the
// value: no check list to run and no refusal to report, so batches of plain dates take it. Every
// other date (past its month's end, out of the range, a 30 Esfand, a 30th that is the next
// month's 1st) gives nothing and goes the checked way, which says why.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/conversions.h"

namespace tarvex {

class PlainConversion {
  public:
    // Reads the rules in force and their range: make it after they are set.
    explicit PlainConversion(Command command);

    Command command() const { return command_; }

    // The conversion of a real day of the range, as Convert gives it; false for any other date,
    // leaving conversion as it was.
    bool convert(const DateTriple& typed, Conversion& conversion) const;

  private:
    // Days from which the Shamsi weekday of the leap list stands this many weekdays after the
    // day count's weekday (the list and the year starts part in a few years).
    struct WeekdayShift {
        std::int64_t from;
        int shift;
    };

    int weekdayShiftAt(std::int64_t absolute) const;

    Command command_;
    CommandCalendars calendars_;
    std::int64_t firstDay_;
    std::int64_t lastDay_;
    std::vector<WeekdayShift> weekdayShifts_;
    // The days whose Shamsi date is a 30 Esfand outside the leap list: the engine names no
    // weekday for them.
    std::vector<std::int64_t> missingEsfand30_;
};

}  // namespace tarvex
