// Dates written by --format: the fields read back into a date triple, placed at its day count by
// the rules in force, and written out piece by piece.
#include "cli/date_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "calendar/names.h"
#include "commands/date_arithmetic.h"

namespace tarvex::cli {

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;
// A year of more digits than this is not a date any command writes.
constexpr std::size_t kMostYearDigits = 9;
// ISO 8601 writes at least four digits of year.
constexpr int kIsoYearDigits = 4;
constexpr int kDayOfYearDigits = 3;

struct Written {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
};

// "Y/M/D" in ASCII digits, the month 1 to 12 and the day 1 to 31.
std::optional<Written> readWritten(std::string_view text) {
    Written date;
    std::int64_t fields[3] = {0, 0, 0};
    std::size_t field = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c == '/') {
            if (digits == 0 || ++field > 2)
                return std::nullopt;
            digits = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > kMostYearDigits)
            return std::nullopt;
        fields[field] = fields[field] * 10 + (c - '0');
    }
    if (field != 2 || digits == 0 || fields[1] < 1 || fields[1] > kMonthsInYear || fields[2] < 1 ||
        fields[2] > kLongestMonth) {
        return std::nullopt;
    }
    date.year = fields[0];
    date.month = static_cast<int>(fields[1]);
    date.day = static_cast<int>(fields[2]);
    return date;
}

// The most bytes a field writes: a name, or a number of up to 20 characters.
constexpr std::size_t kMostFieldBytes = 32;
static_assert(kMostFieldBytes >= 20);

// A name padded to a field's room, so that it is copied in one fixed-size move; size says how
// much of it counts.
struct PaddedName {
    std::array<char, kMostFieldBytes> bytes{};
    std::size_t size = 0;
};

template <std::size_t N>
constexpr std::size_t longest(const std::array<std::string_view, N>& texts) {
    std::size_t size = 0;
    for (std::string_view text : texts) size = std::max(size, text.size());
    return size;
}

template <std::size_t N>
constexpr std::array<PaddedName, N> padded(const std::array<std::string_view, N>& texts) {
    std::array<PaddedName, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < texts[i].size(); ++k) names[i].bytes[k] = texts[i][k];
        names[i].size = texts[i].size();
    }
    return names;
}

static_assert(std::max({longest(names::kShamsiMonths), longest(names::kMiladiMonths),
                        longest(names::kQamariMonths), longest(names::kShamsiWeekdaysPersian),
                        longest(names::kShamsiWeekdaysEnglish),
                        longest(names::kMiladiWeekdaysPersian),
                        longest(names::kMiladiWeekdaysEnglish)}) <= kMostFieldBytes);

constexpr auto kShamsiWeekdaysPersian = padded(names::kShamsiWeekdaysPersian);
constexpr auto kShamsiWeekdaysEnglish = padded(names::kShamsiWeekdaysEnglish);
constexpr auto kMiladiWeekdaysPersian = padded(names::kMiladiWeekdaysPersian);
constexpr auto kMiladiWeekdaysEnglish = padded(names::kMiladiWeekdaysEnglish);

// The month names the conversions write each calendar's dates with.
const PaddedName& monthName(int month, Calendar calendar) {
    static_assert(static_cast<int>(Calendar::Shamsi) == 0 &&
                  static_cast<int>(Calendar::Miladi) == 1 &&
                  static_cast<int>(Calendar::Qamari) == 2);
    static const std::array<std::array<PaddedName, 12>, 3> kMonths = {
        padded(MonthNamesOf(Calendar::Shamsi)), padded(MonthNamesOf(Calendar::Miladi)),
        padded(MonthNamesOf(Calendar::Qamari))};
    return kMonths[static_cast<std::size_t>(calendar)][static_cast<std::size_t>(month - 1)];
}

// The weekday names each calendar's results are written with: the Shamsi names (Saturday first)
// for Shamsi and Qamari dates, the Miladi ones (Sunday first) for Miladi dates.
const PaddedName& weekdayName(std::int64_t absolute, Calendar calendar, bool english) {
    const int index = cal::miladiWeekdayIndex(absolute);
    if (calendar == Calendar::Miladi) {
        const auto& names = english ? kMiladiWeekdaysEnglish : kMiladiWeekdaysPersian;
        return names[static_cast<std::size_t>(index)];
    }
    const auto& names = english ? kShamsiWeekdaysEnglish : kShamsiWeekdaysPersian;
    return names[static_cast<std::size_t>(cal::shamsiWeekdayNumber(index) - 1)];
}

// A name in one fixed-size move: the field's room takes the whole padded copy.
char* put(char* out, const PaddedName& name) {
    std::memcpy(out, name.bytes.data(), kMostFieldBytes);
    return out + name.size;
}

char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

std::optional<DateFormat> DateFormat::Read(std::string_view spec, std::string& problem) {
    DateFormat format;
    if (spec == "iso") {
        format.iso_ = true;
        format.parts_ = {{Piece::IsoYear, {}},
                         {Piece::Literal, "-"},
                         {Piece::Month, {}},
                         {Piece::Literal, "-"},
                         {Piece::Day, {}}};
        return format;
    }
    struct Letter {
        char letter;
        Piece piece;
        Piece plain;  // the piece with '-' after the %
    };
    constexpr std::array<Letter, 6> kLetters = {{
        {'Y', Piece::Year, Piece::Year},
        {'m', Piece::Month, Piece::MonthPlain},
        {'d', Piece::Day, Piece::DayPlain},
        {'B', Piece::MonthName, Piece::MonthName},
        {'A', Piece::WeekdayName, Piece::WeekdayName},
        {'j', Piece::DayOfYear, Piece::DayOfYearPlain},
    }};
    std::string literal;
    const auto endLiteral = [&] {
        if (!literal.empty())
            format.parts_.push_back({Piece::Literal, literal});
        literal.clear();
    };
    for (std::size_t i = 0; i < spec.size(); ++i) {
        if (spec[i] != '%') {
            literal += spec[i];
            continue;
        }
        const bool plain = i + 1 < spec.size() && spec[i + 1] == '-';
        const std::size_t at = i + 1 + (plain ? 1 : 0);
        if (at >= spec.size()) {
            problem = "--format ends in a lone %";
            return std::nullopt;
        }
        i = at;
        if (spec[at] == '%' && !plain) {
            literal += '%';
            continue;
        }
        const Letter* found = nullptr;
        for (const Letter& letter : kLetters) {
            if (letter.letter == spec[at])
                found = &letter;
        }
        // Only the numbers have a form without leading zeros.
        if (!found || (plain && found->plain == found->piece)) {
            problem = "--format has no field %" + std::string(plain ? "-" : "") + spec[at];
            return std::nullopt;
        }
        endLiteral();
        format.parts_.push_back({plain ? found->plain : found->piece, {}});
    }
    endLiteral();
    return format;
}

bool DateFormat::write(std::string& out, std::string_view written, Calendar calendar,
                       bool english) const {
    const auto date = readWritten(written);
    if (!date)
        return false;
    const std::size_t start = out.size();
    out.resize(start + mostBytes());
    char* const end =
        writeDate(out.data() + start, date->year, date->month, date->day, calendar, english);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return true;
}

std::size_t DateFormat::mostBytes() const {
    std::size_t bytes = 0;
    for (const Part& part : parts_)
        bytes += part.piece == Piece::Literal ? part.literal.size() : kMostFieldBytes;
    return bytes;
}

std::vector<std::string_view> DateFormat::literals() const {
    std::vector<std::string_view> texts;
    for (const Part& part : parts_) {
        if (part.piece == Piece::Literal)
            texts.push_back(part.literal);
    }
    return texts;
}

char* DateFormat::writeDate(char* out, std::int64_t year, int month, int day, Calendar calendar,
                            bool english, std::optional<std::int64_t> knownDayCount) const {
    const Written date{year, month, day};
    // The day count, for the weekday and the day of the year: found once, when first asked.
    std::optional<std::int64_t> absolute = knownDayCount;
    const auto dayCount = [&] {
        if (!absolute)
            absolute = DayCountOf(calendar, date.year, date.month, date.day);
        return *absolute;
    };
    for (const Part& part : parts_) {
        switch (part.piece) {
            case Piece::Literal:
                out = put(out, part.literal);
                break;
            case Piece::Year:
                out = cal::writeNumber(out, date.year, 1);
                break;
            case Piece::IsoYear:
                out = cal::writeNumber(out, date.year, kIsoYearDigits);
                break;
            case Piece::Month:
            case Piece::MonthPlain:
                out = cal::writeNumber(out, date.month, part.piece == Piece::Month ? 2 : 1);
                break;
            case Piece::Day:
            case Piece::DayPlain:
                out = cal::writeNumber(out, date.day, part.piece == Piece::Day ? 2 : 1);
                break;
            case Piece::MonthName:
                out = put(out, monthName(date.month, calendar));
                break;
            case Piece::WeekdayName:
                out = put(out, weekdayName(dayCount(), calendar, english));
                break;
            case Piece::DayOfYear:
            case Piece::DayOfYearPlain: {
                // Day 1 is the first of the year's first month.
                const std::int64_t first = DayCountOf(calendar, date.year, 1, 1);
                out = cal::writeNumber(out, dayCount() - first + 1,
                                       part.piece == Piece::DayOfYear ? kDayOfYearDigits : 1);
                break;
            }
        }
    }
    return out;
}

}  // namespace tarvex::cli
