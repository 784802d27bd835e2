// World clock lines, elapsed seconds and future dates.
#include "tools/time_tools.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/date_entry.h"
#include "tools/number_field.h"
#include "tools/time_texts.h"

namespace tarvex {

namespace {

namespace text = time_texts;
namespace common = command_texts;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kDaysPerYear = 365;

std::string clockText(int hour, int minute, int second) {
    char buffer[48];
    char* end = cal::writeNumber(buffer, hour, 1);
    *end++ = ':';
    end = cal::writeNumber(end, minute, 2);
    *end++ = ':';
    end = cal::writeNumber(end, second, 2);
    return std::string(buffer, end);
}

std::int64_t secondOfDay(std::int64_t hour, std::int64_t minute, std::int64_t second) {
    return 3600 * hour + 60 * minute + second;
}

int wrapHour(std::int64_t hour) {
    return static_cast<int>(cal::floorMod(hour, 24));
}

ElapsedOutcome refuseElapsed(std::string_view message) {
    ElapsedOutcome outcome;
    outcome.message = message;
    return outcome;
}

// "%.2f" whatever the program's locale.
std::string twoDecimals(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string GmtText(int hour, int minute, int second, bool daylight) {
    return clockText(wrapHour(std::int64_t{hour} - (daylight ? 1 : 0)), minute, second);
}

std::vector<std::string> WorldClockLines(int hour, int minute, int second, bool daylight) {
    std::vector<std::string> lines;
    lines.reserve(text::kWorldPlaces.size());
    for (const text::WorldPlace& place : text::kWorldPlaces) {
        const int offset = daylight ? place.daylightOffset : place.offset;
        lines.push_back(std::string(place.prefix) +
                        clockText(wrapHour(std::int64_t{hour} + offset), minute, second));
    }
    return lines;
}

ElapsedOutcome ElapsedSeconds(std::u16string_view daysAheadText, std::u16string_view dateText,
                              int hour, int minute, int second, const LocalDateTime& now,
                              Reporter& reporter) {
    if (!ReadUnsignedField(daysAheadText))
        return refuseElapsed(common::kEnterPositiveInteger);
    const std::string today = CShamsi(reporter).MiladiToShamsi(now.year, now.month, now.day);
    const DateTriple t = ReadDateText(today);
    const DateTriple d = ReadDateText(dateText);
    if (d.month > 12 || d.day > 31)
        return refuseElapsed(common::kDateWrong);
    if (dateText.empty())
        return refuseElapsed(common::kEnterDateShort);
    if (dateText.size() < 7)
        return refuseElapsed(common::kDateWrong);
    if (d.year > t.year)
        return refuseElapsed(common::kDateWrong);
    // A later date of this year: the texts compare unit by unit, as their characters' codes.
    if (d.year == t.year && dateText > std::u16string(today.begin(), today.end())) {
        return refuseElapsed(common::kDateWrong);
    }
    // Widened before the arithmetic: a typed year may be the lowest a field holds.
    const std::int64_t start = secondOfDay(hour, minute, second);
    const std::int64_t nowSeconds = secondOfDay(now.hour, now.minute, now.second);
    const std::int64_t startDay = cal::shamsiDayOfYear(d.month, d.day);
    const std::int64_t todayDay = cal::shamsiDayOfYear(t.month, t.day);
    const std::int64_t startYear = d.year;
    const std::int64_t todayYear = t.year;
    std::int64_t seconds = 0;
    if (startYear < todayYear) {
        const std::int64_t leaps =
            cal::shamsiListLeapsThrough(todayYear - 1) - cal::shamsiListLeapsThrough(startYear - 1);
        const std::int64_t wholeDays =
            leaps + (365 - startDay) + (todayDay - 1) + 365 * (todayYear - startYear - 1);
        seconds = (kSecondsPerDay - start) + kSecondsPerDay * wholeDays + nowSeconds;
    } else if (d.month == t.month && d.day == t.day) {
        seconds = nowSeconds - start;
    } else {
        seconds =
            (kSecondsPerDay - start) + kSecondsPerDay * (todayDay - startDay - 1) + nowSeconds;
    }
    // A start later than now would be a negative span.
    if (seconds < 0)
        return refuseElapsed(common::kDateWrong);
    ElapsedOutcome outcome;
    outcome.seconds = std::to_string(seconds);
    outcome.balloon = std::string(text::kAboutPrefix) +
                      twoDecimals(static_cast<double>(seconds) / 3600 / 24 / kDaysPerYear) +
                      std::string(common::kYearWord);
    return outcome;
}

FutureOutcome FutureDates(std::u16string_view daysAheadText, const LocalDateTime& now,
                          Reporter& reporter) {
    FutureOutcome outcome;
    const auto daysAhead = ReadUnsignedField(daysAheadText);
    if (!daysAhead) {
        outcome.message = common::kEnterPositiveInteger;
        return outcome;
    }
    const std::int64_t absolute = cal::daysFromMiladi(now.year, now.month, now.day) + *daysAhead;
    if (absolute > cal::range().lastDay) {
        outcome.message = common::kAfterShamsi4000Short;
        return outcome;
    }
    const cal::Ymd future = cal::miladiFromDays(absolute);
    const int y = static_cast<int>(future.year);
    CShamsi engine(reporter);
    outcome.lines = {
        engine.MiladiToShamsi(y, future.month, future.day) + std::string(text::kShamsiSuffix),
        engine.MiladiToQamari(y, future.month, future.day) + std::string(text::kQamariSuffix),
        cal::formatDate(future) + std::string(text::kMiladiSuffix),
    };
    return outcome;
}

}  // namespace tarvex
