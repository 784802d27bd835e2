// Reading an ISO 8601 moment and a time of day, and breaking a moment into local and Greenwich
// date and time.
#include "cli/moment.h"

#include <ctime>

#include "calendar/day_count.h"

namespace tarvex::cli {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kAbsoluteDayOf1970 = cal::daysFromMiladi(1970, 1, 1);

// Reads exactly `width` ASCII digits at pos.
std::optional<int> digits(std::string_view text, std::size_t& pos, std::size_t width) {
    if (pos + width > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return value;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

LocalDateTime fromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

// Greenwich date and time without the C library, so any year works.
LocalDateTime utcOf(std::int64_t seconds) {
    const std::int64_t day = cal::floorDiv(seconds, kSecondsPerDay);
    const std::int64_t inDay = seconds - day * kSecondsPerDay;
    const cal::Ymd date = cal::miladiFromDays(day + kAbsoluteDayOf1970);
    return {static_cast<int>(date.year),
            date.month,
            date.day,
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay / 60 % 60),
            static_cast<int>(inDay % 60),
            0};
}

}  // namespace

std::optional<std::int64_t> ParseMoment(std::string_view text) {
    std::size_t pos = 0;
    const auto year = digits(text, pos, 4);
    if (!year || !expect(text, pos, '-'))
        return std::nullopt;
    const auto month = digits(text, pos, 2);
    if (!month || !expect(text, pos, '-'))
        return std::nullopt;
    const auto day = digits(text, pos, 2);
    if (!day || !(expect(text, pos, 'T') || expect(text, pos, ' ')))
        return std::nullopt;
    const auto hour = digits(text, pos, 2);
    if (!hour || !expect(text, pos, ':'))
        return std::nullopt;
    const auto minute = digits(text, pos, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (expect(text, pos, ':')) {
        const auto s = digits(text, pos, 2);
        if (!s)
            return std::nullopt;
        second = *s;
        if (expect(text, pos, '.')) {
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        }
    }
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
        second > 60) {
        return std::nullopt;
    }
    const std::int64_t days = cal::daysFromMiladi(*year, *month, *day) - kAbsoluteDayOf1970;
    const std::int64_t wall = days * kSecondsPerDay + *hour * 3600 + *minute * 60 + second;
    if (pos == text.size()) {
        std::tm tm{};
        tm.tm_year = *year - 1900;
        tm.tm_mon = *month - 1;
        tm.tm_mday = *day;
        tm.tm_hour = *hour;
        tm.tm_min = *minute;
        tm.tm_sec = second;
        tm.tm_isdst = -1;
        const std::time_t local = std::mktime(&tm);
        if (local == static_cast<std::time_t>(-1))
            return std::nullopt;
        return static_cast<std::int64_t>(local);
    }
    if (expect(text, pos, 'Z'))
        return pos == text.size() ? std::optional(wall) : std::nullopt;
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-'))
        return std::nullopt;
    const int sign = text[pos++] == '-' ? -1 : 1;
    const auto offsetHours = digits(text, pos, 2);
    if (!offsetHours)
        return std::nullopt;
    expect(text, pos, ':');
    const auto offsetMinutes = digits(text, pos, 2);
    if (!offsetMinutes || pos != text.size())
        return std::nullopt;
    return wall - sign * (*offsetHours * 3600 + *offsetMinutes * 60);
}

bool ParseTimeOfDay(std::string_view text, int& hour, int& minute, int& second) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    const auto two = [&text](std::size_t at, int limit, int& out) {
        const char a = text[at], b = text[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return false;
        out = (a - '0') * 10 + (b - '0');
        return out <= limit;
    };
    return two(0, 23, hour) && two(3, 59, minute) && two(6, 59, second);
}

Moment MomentAt(std::int64_t secondsSinceEpoch) {
    Moment moment;
    moment.utc = utcOf(secondsSinceEpoch);
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    moment.local = localtime_r(&t, &tm) ? fromTm(tm) : moment.utc;
    return moment;
}

std::int64_t LocalDay(const Moment& moment) {
    return cal::daysFromMiladi(moment.local.year, moment.local.month, moment.local.day);
}

Moment SystemMoment() {
    return MomentAt(static_cast<std::int64_t>(std::time(nullptr)));
}

}  // namespace tarvex::cli
