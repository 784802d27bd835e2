// The engine's date text: year, "/", month, "/", day, month and day with at least two digits
// ("%d/%.2d/%.2d"), digits written by hand because every list and conversion makes one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "calendar/day_count.h"

namespace tarvex::cal {

// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes a number with at least minDigits digits (the sign, if any, comes before them) and
// returns the end of what it wrote; out needs room for 21 characters.
inline char* writeNumber(char* out, std::int64_t value, int minDigits) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = ~magnitude + 1;
    }
    if (magnitude < 100 && minDigits <= 2) {
        if (magnitude >= 10 || minDigits == 2) {
            std::memcpy(out, kDigitPairs + 2 * magnitude, 2);
            return out + 2;
        }
        *out = static_cast<char>('0' + magnitude);
        return out + 1;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count < minDigits) digits[count++] = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

// "%d/%.2d/%.2d", or "%.2d/%.2d/%.2d" with padYear (the Julian-day form of a Shamsi date).
inline std::string formatDate(std::int64_t year, std::int64_t month, std::int64_t day,
                              bool padYear = false) {
    char buffer[64];
    char* end = buffer;
    if (year >= 1000 && year <= 9999) {
        // The common case: four digits, written as two pairs.
        std::memcpy(end, kDigitPairs + 2 * (year / 100), 2);
        std::memcpy(end + 2, kDigitPairs + 2 * (year % 100), 2);
        end += 4;
    } else {
        end = writeNumber(end, year, padYear ? 2 : 1);
    }
    *end++ = '/';
    end = writeNumber(end, month, 2);
    *end++ = '/';
    end = writeNumber(end, day, 2);
    return std::string(buffer, end);
}

// The tail of a date text, "/%.2d/%.2d", or "/%d/%d" without twoDigits.
inline std::string formatMonthDay(std::int64_t month, std::int64_t day, bool twoDigits = true) {
    char buffer[48];
    char* end = buffer;
    *end++ = '/';
    end = writeNumber(end, month, twoDigits ? 2 : 1);
    *end++ = '/';
    end = writeNumber(end, day, twoDigits ? 2 : 1);
    return std::string(buffer, end);
}

inline std::string formatDate(const Ymd& date, bool padYear = false) {
    return formatDate(date.year, date.month, date.day, padYear);
}

}  // namespace tarvex::cal
