// The quick convert line: plain digits read by position, the day count, the result fields
// written by hand.
#include "cli/quick_conversion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "calendar/date_text.h"
#include "calendar/names.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"

namespace tarvex::cli {

namespace {

struct PlainDate {
    int year;
    int month;
    int day;
};

// The most year digits taken: nine always fit an int.
constexpr std::size_t kMaxYearDigits = 9;
// The days of a long Qamari month.
constexpr int kLongestQamariMonth = 30;
// "/MM/DD" after the year.
constexpr std::size_t kMonthDayLength = 6;

unsigned digitOf(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

// "Y/MM/DD" with one to nine ASCII digits of year and nothing else: the fields the reading rule
// takes by position from such a text, read the same way.
bool readPlainDate(std::string_view line, PlainDate& date) {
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

// Days of a Shamsi month, Esfand taken as 29: a 30 Esfand goes to the model, which knows where
// the leap list and the year starts disagree.
int shortShamsiMonthLength(int month) {
    constexpr int kLongMonths = 6;
    constexpr int kLastMonth = 12;
    return month <= kLongMonths ? 31 : month < kLastMonth ? 30 : 29;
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

QuickConversion::QuickConversion(Command command, Language language) {
    switch (command) {
        case Command::ShamsiToMiladi:
            input_ = Calendar::Shamsi, result_ = Calendar::Miladi;
            break;
        case Command::MiladiToShamsi:
            input_ = Calendar::Miladi, result_ = Calendar::Shamsi;
            break;
        case Command::ShamsiToQamari:
            input_ = Calendar::Shamsi, result_ = Calendar::Qamari;
            break;
        case Command::MiladiToQamari:
            input_ = Calendar::Miladi, result_ = Calendar::Qamari;
            break;
        case Command::QamariToShamsi:
            input_ = Calendar::Qamari, result_ = Calendar::Shamsi;
            break;
        case Command::QamariToMiladi:
            input_ = Calendar::Qamari, result_ = Calendar::Miladi;
            break;
    }
    // Only the Shamsi result's weekday follows the language; the others are always Persian.
    englishWeekday_ = command == Command::MiladiToShamsi && language.englishCommands();
    const cal::Range& range = cal::range();
    const bool qamari = input_ == Calendar::Qamari || result_ == Calendar::Qamari;
    firstDay_ = qamari ? std::max(range.firstDay, range.firstQamariDay) : range.firstDay;
    lastDay_ = range.lastDay;

    weekdays_ =
        piecesOf(englishWeekday_ ? names::kShamsiWeekdaysEnglish : names::kShamsiWeekdaysPersian);
    shamsiMonths_ = piecesOf(names::kShamsiMonths);
    miladiMonths_ = piecesOf(names::kMiladiMonths);
    qamariMonths_ = piecesOf(names::kQamariMonths);
    leapMark_ = Piece::of(command_texts::kLeapMark);

    SilentReporter silent;
    const CShamsi engine(silent);
    shamsiLeap_.resize(cal::kLastShamsiYear + 1);
    int shift = 0;
    for (int year = cal::kFirstShamsiYear; year <= cal::kLastShamsiYear; ++year) {
        shamsiLeap_[static_cast<std::size_t>(year)] = cal::isShamsiListLeap(year);
        const std::int64_t start = cal::shamsiYearStart(year);
        // The engine's weekday of 1 Farvardin (Saturday 1 .. Friday 7) as a Miladi index.
        const int listIndex = (engine.ShamsiWeekday(year, 1, 1, false).number + 5) % 7;
        const int yearShift =
            static_cast<int>(cal::floorMod(listIndex - cal::miladiWeekdayIndex(start), 7));
        const std::int64_t next = cal::shamsiYearStart(year + 1);
        if (next - start > cal::shamsiYearLength(year))
            missingEsfand30_.push_back(next - 1);
        if (yearShift != shift || weekdayShifts_.empty()) {
            weekdayShifts_.push_back({start, yearShift});
            shift = yearShift;
        }
    }
}

bool QuickConversion::isLeap(Calendar calendar, std::int64_t year) const {
    switch (calendar) {
        case Calendar::Shamsi:
            return shamsiLeap_[static_cast<std::size_t>(year)];
        case Calendar::Miladi:
            return cal::isGregorianLeap(year);
        case Calendar::Qamari:
            return cal::isQamariLeap(year);
    }
    return false;
}

int QuickConversion::weekdayShiftAt(std::int64_t absolute) const {
    // Most days lie before the second change or after the last.
    if (weekdayShifts_.size() == 1 || absolute < weekdayShifts_[1].from)
        return weekdayShifts_.front().shift;
    if (absolute >= weekdayShifts_.back().from)
        return weekdayShifts_.back().shift;
    const auto after = std::upper_bound(
        weekdayShifts_.begin(), weekdayShifts_.end(), absolute,
        [](std::int64_t day, const WeekdayShift& from) { return day < from.from; });
    return after == weekdayShifts_.begin() ? 0 : std::prev(after)->shift;
}

char* QuickConversion::convert(std::string_view line, char* out) const {
    PlainDate typed;
    if (!readPlainDate(line, typed) || typed.month < 1 || typed.month > 12 || typed.day < 1)
        return nullptr;
    std::int64_t absolute = 0;
    switch (input_) {
        case Calendar::Shamsi:
            if (typed.day > shortShamsiMonthLength(typed.month))
                return nullptr;
            absolute = cal::daysFromShamsi(typed.year, typed.month, typed.day);
            break;
        case Calendar::Miladi:
            if (typed.day > cal::miladiMonthLength(typed.year, typed.month))
                return nullptr;
            absolute = cal::daysFromMiladi(typed.year, typed.month, typed.day);
            break;
        case Calendar::Qamari:
            if (typed.day > kLongestQamariMonth)
                return nullptr;
            absolute = cal::daysFromQamari(typed.year, typed.month, typed.day);
            // A 30th that is the 1st of the next month goes to the model.
            if (typed.day == kLongestQamariMonth && cal::qamariFromDays(absolute).day != typed.day)
                return nullptr;
            break;
    }
    if (absolute < firstDay_ || absolute > lastDay_)
        return nullptr;
    if (!missingEsfand30_.empty() && absolute >= missingEsfand30_.front() &&
        absolute <= missingEsfand30_.back() &&
        std::binary_search(missingEsfand30_.begin(), missingEsfand30_.end(), absolute)) {
        return nullptr;
    }

    cal::Ymd result{};
    const std::array<Piece, 12>* months = &shamsiMonths_;
    switch (result_) {
        case Calendar::Shamsi:
            result = cal::shamsiFromDays(absolute);
            break;
        case Calendar::Miladi:
            result = cal::miladiFromDays(absolute);
            months = &miladiMonths_;
            break;
        case Calendar::Qamari:
            result = cal::qamariFromDays(absolute);
            months = &qamariMonths_;
            break;
    }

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

    // The weekday of the day's Shamsi date, Saturday 1 .. Friday 7.
    const int index = (cal::miladiWeekdayIndex(absolute) + weekdayShiftAt(absolute)) % 7;
    out = put(out, weekdays_[static_cast<std::size_t>(cal::shamsiWeekdayNumber(index) - 1)]);
    *out++ = '\t';

    if (isLeap(input_, typed.year))
        out = put(out, leapMark_);
    *out++ = '\t';
    if (isLeap(result_, result.year))
        out = put(out, leapMark_);
    *out++ = '\t';

    // The balloon: the day's two digits, the month's name, the year.
    std::memcpy(out, dayText, 2);
    out += 2;
    out = put(out, (*months)[static_cast<std::size_t>(result.month - 1)]);
    std::memcpy(out, year, kYearBytes);
    out += yearLength;
    *out++ = '\n';
    return out;
}

}  // namespace tarvex::cli
