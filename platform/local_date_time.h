// A local (or Greenwich) date and time of day, to the millisecond, as the clock gives it.
#pragma once

namespace tarvex {

struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace tarvex
