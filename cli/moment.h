// The current moment of tarvex-cli: the system clock, or the moment given with --now, seen in
// the environment's time zone (TZ) and at Greenwich.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace tarvex::cli {

struct Moment {
    LocalDateTime local;
    LocalDateTime utc;
};

// Seconds since 1970-01-01T00:00:00Z of an ISO 8601 text: YYYY-MM-DDTHH:MM[:SS[.fff]] followed
// by Z, +HH:MM or -HH:MM, or by nothing for a local time in the environment's time zone.
std::optional<std::int64_t> ParseMoment(std::string_view text);

// A time of day "HH:MM:SS": two digits each, the hour to 23, minutes and seconds to 59.
bool ParseTimeOfDay(std::string_view text, int& hour, int& minute, int& second);

Moment MomentAt(std::int64_t secondsSinceEpoch);
// The day count of the moment's local date, today for the commands that mark it.
std::int64_t LocalDay(const Moment& moment);
Moment SystemMoment();

}  // namespace tarvex::cli
