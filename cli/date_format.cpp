// Dates written by --format: the fields read back into a date triple, placed at its day count by
// the rules in force, and written out piece by piece.
#include "cli/date_format.h"

#include <array>
#include <cstdint>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "calendar/names.h"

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
    if (field != 2 || digits == 0 || fields[1] < 1 || fields[1] > kMonthsInYear ||
        fields[2] < 1 || fields[2] > kLongestMonth) {
        return std::nullopt;
    }
    date.year = fields[0];
    date.month = static_cast<int>(fields[1]);
    date.day = static_cast<int>(fields[2]);
    return date;
}

// The absolute day of a date of the calendar under the rules in force.
std::int64_t dayOf(const Written& date, Calendar calendar) {
    switch (calendar) {
        case Calendar::Shamsi:
            return cal::daysFromShamsi(date.year, date.month, date.day);
        case Calendar::Qamari:
            return cal::daysFromQamari(date.year, date.month, date.day);
        case Calendar::Miladi:
            break;
    }
    return cal::daysFromMiladi(date.year, date.month, date.day);
}

std::string_view monthName(int month, Calendar calendar) {
    const auto index = static_cast<std::size_t>(month - 1);
    switch (calendar) {
        case Calendar::Shamsi:
            return names::kShamsiMonths[index];
        case Calendar::Qamari:
            return names::kQamariMonths[index];
        case Calendar::Miladi:
            break;
    }
    return names::kMiladiMonths[index];
}

// The weekday names each calendar's results are written with: the Shamsi names (Saturday first)
// for Shamsi and Qamari dates, the Miladi ones (Sunday first) for Miladi dates.
std::string_view weekdayName(std::int64_t absolute, Calendar calendar, bool english) {
    const int index = cal::miladiWeekdayIndex(absolute);
    if (calendar == Calendar::Miladi) {
        const auto& names = english ? names::kMiladiWeekdaysEnglish : names::kMiladiWeekdaysPersian;
        return names[static_cast<std::size_t>(index)];
    }
    const auto& names = english ? names::kShamsiWeekdaysEnglish : names::kShamsiWeekdaysPersian;
    return names[static_cast<std::size_t>(cal::shamsiWeekdayNumber(index) - 1)];
}

void appendNumber(std::string& out, std::int64_t value, int minDigits) {
    char digits[24];
    out.append(digits, cal::writeNumber(digits, value, minDigits));
}

}  // namespace

std::optional<DateFormat> DateFormat::Read(std::string_view spec, std::string& problem) {
    DateFormat format;
    if (spec == "iso") {
        format.iso_ = true;
        format.parts_ = {{Piece::IsoYear, {}}, {Piece::Literal, "-"}, {Piece::Month, {}},
                         {Piece::Literal, "-"}, {Piece::Day, {}}};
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
    writeDate(out, date->year, date->month, date->day, calendar, english);
    return true;
}

void DateFormat::writeDate(std::string& out, std::int64_t year, int month, int day,
                           Calendar calendar, bool english) const {
    const Written date{year, month, day};
    for (const Part& part : parts_) {
        switch (part.piece) {
            case Piece::Literal:
                out += part.literal;
                break;
            case Piece::Year:
                appendNumber(out, date.year, 1);
                break;
            case Piece::IsoYear:
                appendNumber(out, date.year, kIsoYearDigits);
                break;
            case Piece::Month:
            case Piece::MonthPlain:
                appendNumber(out, date.month, part.piece == Piece::Month ? 2 : 1);
                break;
            case Piece::Day:
            case Piece::DayPlain:
                appendNumber(out, date.day, part.piece == Piece::Day ? 2 : 1);
                break;
            case Piece::MonthName:
                out += monthName(date.month, calendar);
                break;
            case Piece::WeekdayName:
                out += weekdayName(dayOf(date, calendar), calendar, english);
                break;
            case Piece::DayOfYear:
            case Piece::DayOfYearPlain: {
                // Day 1 is the first of the year's first month.
                const std::int64_t first = dayOf({date.year, 1, 1}, calendar);
                appendNumber(out, dayOf(date, calendar) - first + 1,
                             part.piece == Piece::DayOfYear ? kDayOfYearDigits : 1);
                break;
            }
        }
    }
}

}  // namespace tarvex::cli
