// Reading a typed date text: year, month and day by position, as the C library reads a leading
// integer, with Persian and Arabic-Indic digits read as 0 to 9. Positions count UTF-16 units.
#pragma once

#include <string>
#include <string_view>

#include "calendar/day_arithmetic.h"

namespace tarvex {

struct DateTriple {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const DateTriple&, const DateTriple&) = default;
};

// The fields as a whole date of the engine, which compares year first, then month, then day.
inline cal::Ymd WholeDate(const DateTriple& d) {
    return {d.year, d.month, d.day};
}

// Day from the last two units, month from the two at n-5 and n-4, year from the first n-6;
// pieces are clipped to the text. Never fails: a piece without digits reads 0, and a number
// too large for 32 bits reads as the nearest 32-bit value.
DateTriple ReadDateText(std::u16string_view text);
// The same rule over the engine's own texts, which are ASCII.
DateTriple ReadDateText(std::string_view asciiText);

// The digit value of a unit, or -1: ASCII, Persian (U+06F0..9) and Arabic-Indic (U+0660..9).
int DigitValue(char16_t unit);

// True when the units at n-3 and n-6 are both "/".
bool HasDateSlashes(std::u16string_view text);

// UTF-8 to UTF-16 for texts that come from outside (terminal lines); a malformed sequence
// becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// And back, for typed texts copied into lines; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace tarvex
