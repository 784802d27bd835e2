// The time window's model: the world clock, the seconds elapsed since a Shamsi date and time,
// and the date a number of days ahead in the three calendars.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/reporter.h"
#include "platform/clock.h"

namespace tarvex {

// Greenwich time "%d:%.2d:%.2d"; with the daylight setting the hour shown is one less.
std::string GmtText(int hour, int minute, int second, bool daylight);

// The 24 lines of the world clock for a Greenwich time.
std::vector<std::string> WorldClockLines(int hour, int minute, int second, bool daylight);

struct ElapsedOutcome {
    std::optional<std::string_view> message;
    std::string seconds;  // decimal
    std::string balloon;  // the span in years
};

// Seconds from a Shamsi date text at the given time of day until now. The days-ahead field
// is read too, as the window reads every field before it runs a tool.
ElapsedOutcome ElapsedSeconds(std::u16string_view daysAheadText, std::u16string_view dateText,
                              int hour, int minute, int second, const LocalDateTime& now,
                              Reporter& reporter);

struct FutureOutcome {
    std::optional<std::string_view> message;
    std::vector<std::string> lines;  // Shamsi, Qamari, Miladi
};

FutureOutcome FutureDates(std::u16string_view daysAheadText, const LocalDateTime& now,
                          Reporter& reporter);

}  // namespace tarvex
