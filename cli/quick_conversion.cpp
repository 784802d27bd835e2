// The quick convert line: plain digits (ASCII, Persian or Arabic-Indic) read by position, the
// value of the plain conversion, the five fields written by hand.
#include "cli/quick_conversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "calendar/date_text.h"
#include "calendar/names.h"
#include "cli/output.h"
#include "commands/command_texts.h"

namespace tarvex::cli {

namespace {

// The most year digits taken: nine always fit an int.
constexpr std::size_t kMaxYearDigits = 9;
// "/MM/DD" after the year.
constexpr std::size_t kMonthDayLength = 6;

unsigned digitOf(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

// "Y/MM/DD" with one to nine ASCII digits of year and nothing else: the fields the reading rule
// takes by position from such a text, read the same way.
bool readPlainDate(std::string_view line, DateTriple& date) {
    const std::size_t n = line.size();
    if (n <= kMonthDayLength || n > kMonthDayLength + kMaxYearDigits)
        return false;
    const char* text = line.data();
    if (text[n - 3] != '/' || text[n - 6] != '/')
        return false;
    const unsigned m1 = digitOf(text[n - 5]), m2 = digitOf(text[n - 4]);
    const unsigned d1 = digitOf(text[n - 2]), d2 = digitOf(text[n - 1]);
    if (m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return false;
    unsigned year = 0;
    for (std::size_t i = 0; i < n - kMonthDayLength; ++i) {
        const unsigned digit = digitOf(text[i]);
        if (digit > 9)
            return false;
        year = year * 10 + digit;
    }
    date = {static_cast<int>(year), static_cast<int>(m1 * 10 + m2), static_cast<int>(d1 * 10 + d2)};
    return true;
}

// The UTF-8 of the Persian digits U+06F0..9 (DB B0 to DB B9) and the Arabic-Indic ones U+0660..9
// (D9 A0 to D9 A9): a lead byte, then the zero's last byte plus the digit.
constexpr unsigned char kPersianLead = 0xDB;
constexpr unsigned char kPersianZeroLast = 0xB0;
constexpr unsigned char kArabicIndicLead = 0xD9;
constexpr unsigned char kArabicIndicZeroLast = 0xA0;
// A unit of the line that is "/", beside the digit values 0 to 9.
constexpr unsigned char kSlash = 10;
static_assert((kPersianLead | 2) == kPersianLead && (kArabicIndicLead | 2) == kPersianLead &&
              kPersianZeroLast - kArabicIndicZeroLast == 8 * (kPersianLead - kArabicIndicLead));

// The value of the two-byte digit at p (Persian or Arabic-Indic), or more than 9. The two leads
// differ only in bit 1, and that bit times 8 is what sets their zeros apart, so that a line of
// either kind, or of both, is read without a branch.
unsigned wideDigitAt(const unsigned char* p) {
    const unsigned lead = p[0];
    const unsigned value = p[1] - (kArabicIndicZeroLast + 8 * (lead & 2));
    return (lead | 2) == kPersianLead ? value : kSlash;
}

// "Y/MM/DD" with every digit Persian or Arabic-Indic, two bytes each: the fields at fixed places
// from the end, as readPlainDate reads an ASCII line.
bool readWideDate(std::string_view line, DateTriple& date) {
    constexpr std::size_t kWide = 2;
    constexpr std::size_t kTail = 2 + 4 * kWide;  // "/MM/DD"
    const std::size_t n = line.size();
    if (n <= kTail || n > kTail + kWide * kMaxYearDigits || n % kWide != 0)
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(line.data());
    if (text[n - 5] != '/' || text[n - kTail] != '/')
        return false;
    const unsigned m1 = wideDigitAt(text + n - 9), m2 = wideDigitAt(text + n - 7);
    const unsigned d1 = wideDigitAt(text + n - 4), d2 = wideDigitAt(text + n - 2);
    if (m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return false;
    unsigned year = 0;
    for (std::size_t i = 0; i < n - kTail; i += kWide) {
        const unsigned digit = wideDigitAt(text + i);
        if (digit > 9)
            return false;
        year = year * 10 + digit;
    }
    date = {static_cast<int>(year), static_cast<int>(m1 * 10 + m2), static_cast<int>(d1 * 10 + d2)};
    return true;
}

// The same "Y/MM/DD" where any digit may be Persian or Arabic-Indic, each one UTF-16 unit as the
// reading rule counts, so the fields lie where they lie in an ASCII line of as many characters.
bool readDigitsDate(std::string_view line, DateTriple& date) {
    std::array<unsigned char, kMaxYearDigits + kMonthDayLength> units;
    std::size_t count = 0;
    const auto* text = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++count) {
        if (count == units.size())
            return false;
        const unsigned char c = text[i];
        unsigned value = 0;
        if (c == '/') {
            value = kSlash;
            ++i;
        } else if (c == kPersianLead || c == kArabicIndicLead) {
            if (i + 1 == n)
                return false;
            value = static_cast<unsigned>(text[i + 1]) -
                    (c == kPersianLead ? kPersianZeroLast : kArabicIndicZeroLast);
            if (value > 9)
                return false;
            i += 2;
        } else {
            value = static_cast<unsigned>(c) - '0';
            if (value > 9)
                return false;
            ++i;
        }
        units[count] = static_cast<unsigned char>(value);
    }
    if (count <= kMonthDayLength || units[count - 3] != kSlash || units[count - 6] != kSlash)
        return false;
    const unsigned m1 = units[count - 5], m2 = units[count - 4];
    const unsigned d1 = units[count - 2], d2 = units[count - 1];
    if (m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return false;
    unsigned year = 0;
    for (std::size_t i = 0; i < count - kMonthDayLength; ++i) {
        if (units[i] > 9)
            return false;
        year = year * 10 + units[i];
    }
    date = {static_cast<int>(year), static_cast<int>(m1 * 10 + m2), static_cast<int>(d1 * 10 + d2)};
    return true;
}

// The room for a year's digits: writeNumber may take 21.
constexpr std::size_t kYearBytes = 24;

template <std::size_t N>
constexpr std::size_t longest(const std::array<std::string_view, N>& texts) {
    std::size_t size = 0;
    for (std::string_view text : texts) size = std::max(size, text.size());
    return size;
}

template <std::size_t N>
std::array<QuickConversion::Piece, N> piecesOf(const std::array<std::string_view, N>& texts) {
    static_assert(N > 0);
    std::array<QuickConversion::Piece, N> pieces{};
    for (std::size_t i = 0; i < N; ++i) pieces[i] = QuickConversion::Piece::of(texts[i]);
    return pieces;
}

static_assert(std::max({longest(names::kShamsiMonths), longest(names::kMiladiMonths),
                        longest(names::kQamariMonths), longest(names::kShamsiWeekdaysPersian),
                        longest(names::kShamsiWeekdaysEnglish), command_texts::kLeapMark.size()}) <=
              QuickConversion::kPieceBytes);
// The room a formatted result takes, and the room of the joints' copies.
constexpr std::size_t kFormattedRoom = QuickConversion::kMaxFormattedBytes;
constexpr std::size_t kJointsRoom = 6 * QuickConversion::kPieceBytes;
// A line: the result and the year (with the room of their copies), or a formatted result, five
// names or marks with theirs, the month and day, the joints; twice that when every byte were a
// digit written Persian.
static_assert(2 * (2 * kYearBytes + kFormattedRoom + 5 * QuickConversion::kPieceBytes + 8 +
                   kJointsRoom) <=
              QuickConversion::kMaxLineBytes);

// The joints of the line: tabs, or the members of a JSON object.
std::array<QuickConversion::Piece, 6> jointsOf(bool json) {
    if (!json) {
        return {QuickConversion::Piece::of(""),   QuickConversion::Piece::of("\t"),
                QuickConversion::Piece::of("\t"), QuickConversion::Piece::of("\t"),
                QuickConversion::Piece::of("\t"), QuickConversion::Piece::of("\n")};
    }
    std::array<QuickConversion::Piece, 6> joints;
    std::string joint = "{";
    for (std::size_t i = 0; i < kConvertFieldNames.size(); ++i) {
        joint += '"';
        joint += kConvertFieldNames[i];
        joint += "\":\"";
        joints[i] = QuickConversion::Piece::of(joint);
        joint = "\",";
    }
    joints.back() = QuickConversion::Piece::of("\"}\n");
    return joints;
}

// Writes the digits of a number's text as Persian digits at out and returns the end.
char* persianDigitsOf(char* out, std::string_view digits) {
    for (const char c : digits) {
        // U+06F0 + n is the two bytes DB, B0 + n in UTF-8.
        out[0] = '\xDB';
        out[1] = static_cast<char>(0xB0 + (c - '0'));
        out += 2;
    }
    return out;
}

// Writes the ASCII digits of start..end as Persian digits, in place from the end (the line has
// the room), and returns the new end.
char* withPersianDigits(char* start, char* end) {
    std::size_t digits = 0;
    for (const char* c = start; c != end; ++c) digits += *c >= '0' && *c <= '9';
    char* const newEnd = end + digits;
    char* to = newEnd;
    for (char* from = end; from != start;) {
        const char c = *--from;
        if (c >= '0' && c <= '9') {
            // U+06F0 + n is the two bytes DB, B0 + n in UTF-8.
            *--to = static_cast<char>(0xB0 + (c - '0'));
            *--to = '\xDB';
        } else {
            *--to = c;
        }
    }
    return newEnd;
}

char* put(char* out, const QuickConversion::Piece& piece) {
    std::memcpy(out, piece.bytes.data(), QuickConversion::kPieceBytes);
    return out + piece.size;
}

// A format the quick line can write: short enough for its room, and in JSON with no text of its
// own that JSON escapes (such a format's lines go the model's way).
bool formatFits(const QuickStyle& style) {
    if (!style.format)
        return true;
    if (style.format->mostBytes() > QuickConversion::kMaxFormattedBytes)
        return false;
    if (!style.json)
        return true;
    for (std::string_view literal : style.format->literals()) {
        std::string escaped;
        AppendText(escaped, literal, Digits::AsWritten, true);
        if (escaped != literal)
            return false;
    }
    return true;
}

}  // namespace

QuickConversion::QuickConversion(Command command, Language language, const QuickStyle& style)
    : plain_(command),
      style_(style),
      resultCalendar_(CalendarsOf(command).result),
      joints_(jointsOf(style.json)),
      formatFits_(formatFits(style)),
      weekdays_(piecesOf(WeekdayNamesOf(command, language))),
      months_(piecesOf(MonthNamesOf(CalendarsOf(command).result))),
      leapMark_(Piece::of(command_texts::kLeapMark)) {}

char* QuickConversion::convert(std::string_view line, char* out) const {
    DateTriple typed;
    Conversion conversion;
    // ASCII lines, the most common, are read without looking for wider digits; then lines all of
    // wide digits, and last the mixed ones.
    if (!formatFits_ ||
        !(readPlainDate(line, typed) || readWideDate(line, typed) || readDigitsDate(line, typed)) ||
        !plain_.convert(typed, conversion))
        return nullptr;
    const cal::Ymd& result = *conversion.result;

    char year[kYearBytes];
    const auto yearLength = static_cast<std::size_t>(cal::writeNumber(year, result.year, 1) - year);
    char day[2];
    cal::writeNumber(day, result.day, 2);

    out = put(out, joints_[0]);
    if (style_.format) {
        char* const formatted = out;
        out = style_.format->writeDate(out, result.year, result.month, result.day, resultCalendar_,
                                       style_.english, conversion.dayCount);
        if (style_.persianDigits)
            out = withPersianDigits(formatted, out);
    } else if (!style_.persianDigits) {
        // The result, "%d/%.2d/%.2d"; the year is written once and copied twice.
        std::memcpy(out, year, kYearBytes);
        out += yearLength;
        *out++ = '/';
        out = cal::writeNumber(out, result.month, 2);
        *out++ = '/';
        out = cal::writeNumber(out, result.day, 2);
    } else {
        out = persianDigitsOf(out, {year, yearLength});
        *out++ = '/';
        char month[2];
        cal::writeNumber(month, result.month, 2);
        out = persianDigitsOf(out, {month, 2});
        *out++ = '/';
        out = persianDigitsOf(out, {day, 2});
    }
    out = put(out, joints_[1]);

    out = put(out, weekdays_[static_cast<std::size_t>(*conversion.weekday - 1)]);
    out = put(out, joints_[2]);
    if (conversion.inputLeap)
        out = put(out, leapMark_);
    out = put(out, joints_[3]);
    if (conversion.resultLeap)
        out = put(out, leapMark_);
    out = put(out, joints_[4]);

    // The balloon: the day's two digits, the month's name, the year.
    if (style_.persianDigits) {
        out = persianDigitsOf(out, {day, 2});
        out = put(out, months_[static_cast<std::size_t>(result.month - 1)]);
        out = persianDigitsOf(out, {year, yearLength});
    } else {
        std::memcpy(out, day, 2);
        out += 2;
        out = put(out, months_[static_cast<std::size_t>(result.month - 1)]);
        std::memcpy(out, year, kYearBytes);
        out += yearLength;
    }
    return put(out, joints_[5]);
}

}  // namespace tarvex::cli
