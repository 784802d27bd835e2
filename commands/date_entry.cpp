// The reading rule of a typed date text.
#include "commands/date_entry.h"

#include <cstdint>
#include <limits>

namespace tarvex {

namespace {

// The white space the C library skips before a number.
bool isCSpace(char16_t unit) {
    // The range from tab to carriage return takes in tab, line feed, vertical tab, form feed and
    // carriage return, so these six units count as blanks along with the space.
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// Reads the way the C library reads a leading integer: blanks first, then at most one sign, then
// digits up to the first unit that is not one. A piece with no digits reads 0, so "/5" reads 0.
template <typename Unit>
int readLeadingInteger(std::basic_string_view<Unit> piece) {
    std::size_t i = 0;
    while (i < piece.size() && isCSpace(static_cast<char16_t>(piece[i]))) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
        negative = piece[i] == '-';
        ++i;
    }
    // Accumulate the magnitude, stopping once it is past the 32-bit range: the rest of the
    // digits can only make it larger.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < piece.size(); ++i) {
        const int digit = DigitValue(static_cast<char16_t>(piece[i]));
        if (digit < 0)
            break;
        // The magnitude is at most kCap - 1 before a multiply, so one more step stays near 21.5
        // billion, far inside 64 bits.
        if (magnitude < kCap)
            magnitude = magnitude * 10 + digit;
    }
    if (magnitude > kCap)
        magnitude = kCap;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // A magnitude clamped to kCap gives +2147483648, which is cut to INT_MAX. Negated, it gives
    // -2147483648, which is INT_MIN and fits as it is.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The piece of the given length at start; a piece that would start before the text starts at
// its first unit instead (keeping its length), and one that would reach past the end stops there.
template <typename Unit>
std::basic_string_view<Unit> clippedPiece(std::basic_string_view<Unit> text, std::ptrdiff_t start,
                                          std::ptrdiff_t length) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    // The start is clamped before the end is worked out, so a piece asked at -2 with length 2
    // covers units 0 and 1.
    if (start < 0)
        start = 0;
    std::ptrdiff_t end = start + length;
    if (end > size)
        end = size;
    if (end <= start)
        return {};
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

template <typename Unit>
DateTriple readDate(std::basic_string_view<Unit> text) {
    const auto n = static_cast<std::ptrdiff_t>(text.size());
    DateTriple date;
    // For "1402/07/15" (n = 10) the day is read from units 8 and 9, the month from units 5 and 6,
    // and the year from units 0 to 3. For "1402/7/5" (n = 8) the pieces are "/5", "2/" and "14",
    // so the date reads 14/2/0.
    date.day = readLeadingInteger(clippedPiece(text, n - 2, 2));
    date.month = readLeadingInteger(clippedPiece(text, n - 5, 2));
    date.year = n > 6 ? readLeadingInteger(clippedPiece(text, 0, n - 6)) : 0;
    return date;
}

}  // namespace

// Each of the three digit blocks runs in order from its zero, so subtracting the zero gives the
// value.
int DigitValue(char16_t unit) {
    constexpr char16_t kPersianZero = u'\u06F0';
    constexpr char16_t kArabicIndicZero = u'\u0660';
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= kPersianZero && unit <= kPersianZero + 9)
        return unit - kPersianZero;
    if (unit >= kArabicIndicZero && unit <= kArabicIndicZero + 9)
        return unit - kArabicIndicZero;
    return -1;
}

DateTriple ReadDateText(std::u16string_view text) {
    return readDate(text);
}

DateTriple ReadDateText(std::string_view asciiText) {
    return readDate(asciiText);
}

bool HasDateSlashes(std::u16string_view text) {
    const std::size_t n = text.size();
    // Only the two slash positions are checked; the other units can be anything. "1402/7/5" fails
    // because its unit at n-3 is "7".
    return n >= 6 && text[n - 3] == u'/' && text[n - 6] == u'/';
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte gives at most one UTF-16 unit (four bytes give two), so the reserve is
    // always enough.
    out.reserve(utf8.size());
    constexpr char32_t kReplacement = 0xFFFD;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            // The value least turns away overlong forms: C0 80 decodes to 0, which is below 0x80.
            extra = 3, code = lead & 0x07, least = 0x10000;
        } else {
            // A stray continuation byte, or a lead of F8 or above, becomes one replacement for
            // just that byte.
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool good = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            code = (code << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        if (!good || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // An overlong, surrogate or too-large sequence that decoded in full has j already past
            // all its bytes.
            i = j;  // resume at the first unit that did not fit the sequence
            continue;
        }
        // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The ++i uses up the low unit, so the loop does not read it a second time.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // U+FFFD goes out as three bytes through the branch below.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Only joined pairs reach this branch, at most 0x10FFFF, so four bytes always hold it.
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace tarvex
