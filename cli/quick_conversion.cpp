// The quick convert line: plain digits (ASCII, Persian or Arabic-Indic) read by position, the
// value of the plain conversion, the five fields written by hand.
#include "cli/quick_conversion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "calendar/date_text.h"
#include "calendar/names.h"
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
// A line: the result and the year (with the room of their copies), five names or marks with
// theirs, the month and day, five separators.
static_assert(2 * kYearBytes + 5 * QuickConversion::kPieceBytes + 8 + 5 <=
              QuickConversion::kMaxLineBytes);

char* put(char* out, const QuickConversion::Piece& piece) {
    std::memcpy(out, piece.bytes.data(), QuickConversion::kPieceBytes);
    return out + piece.size;
}

}  // namespace

QuickConversion::QuickConversion(Command command, Language language)
    : plain_(command),
      weekdays_(piecesOf(WeekdayNamesOf(command, language))),
      months_(piecesOf(MonthNamesOf(CalendarsOf(command).result))),
      leapMark_(Piece::of(command_texts::kLeapMark)) {}

char* QuickConversion::convert(std::string_view line, char* out) const {
    DateTriple typed;
    Conversion conversion;
    // ASCII lines, the most common, are read without looking for wider digits; then lines all of
    // wide digits, and last the mixed ones.
    if (!(readPlainDate(line, typed) || readWideDate(line, typed) || readDigitsDate(line, typed)) ||
        !plain_.convert(typed, conversion))
        return nullptr;
    const cal::Ymd& result = *conversion.result;

    // The result, "%d/%.2d/%.2d"; the year is written once and copied twice.
    char year[kYearBytes];
    const auto yearLength = static_cast<std::size_t>(cal::writeNumber(year, result.year, 1) - year);
    std::memcpy(out, year, kYearBytes);
    out += yearLength;
    *out++ = '/';
    out = cal::writeNumber(out, result.month, 2);
    *out++ = '/';
    char* const dayText = out;
    out = cal::writeNumber(out, result.day, 2);
    *out++ = '\t';

    out = put(out, weekdays_[static_cast<std::size_t>(*conversion.weekday - 1)]);
    *out++ = '\t';
    if (conversion.inputLeap)
        out = put(out, leapMark_);
    *out++ = '\t';
    if (conversion.resultLeap)
        out = put(out, leapMark_);
    *out++ = '\t';

    // The balloon: the day's two digits, the month's name, the year.
    std::memcpy(out, dayText, 2);
    out += 2;
    out = put(out, months_[static_cast<std::size_t>(result.month - 1)]);
    std::memcpy(out, year, kYearBytes);
    out += yearLength;
    *out++ = '\n';
    return out;
}

}  // namespace tarvex::cli
