// The words tarvex-cli gives the three calendars: a command's calendar (leap, year, cross, diff's
// --in, rules-diff qamari), a date's prefix (miladi:2024/03/20) and the halves of convert's
// directions (shamsi-miladi).
#pragma once

#include <optional>
#include <string_view>

#include "commands/conversions.h"

namespace tarvex::cli {

struct CalendarWord {
    std::string_view word;
    Calendar calendar;
};

inline constexpr CalendarWord kCalendarWords[] = {
    {"shamsi", Calendar::Shamsi},
    {"miladi", Calendar::Miladi},
    {"qamari", Calendar::Qamari},
};

// The calendar of a word, or nothing for a word that is none of them.
constexpr std::optional<Calendar> CalendarNamed(std::string_view word) {
    for (const CalendarWord& known : kCalendarWords) {
        if (known.word == word)
            return known.calendar;
    }
    return std::nullopt;
}

// The word of a calendar.
constexpr std::string_view WordOf(Calendar calendar) {
    for (const CalendarWord& known : kCalendarWords) {
        if (known.calendar == calendar)
            return known.word;
    }
    return {};
}

// The separator between a date's calendar word and the date.
inline constexpr char kCalendarPrefixEnd = ':';

// A date word split at its prefix: CALENDAR:DATE, or DATE alone in the calendar given for it.
struct PrefixedDate {
    Calendar calendar;
    std::string_view date;
};
// Nothing when a word before the colon names no calendar.
constexpr std::optional<PrefixedDate> SplitCalendarPrefix(std::string_view word,
                                                          Calendar unprefixed) {
    const std::size_t end = word.find(kCalendarPrefixEnd);
    if (end == std::string_view::npos)
        return PrefixedDate{unprefixed, word};
    const auto calendar = CalendarNamed(word.substr(0, end));
    if (!calendar)
        return std::nullopt;
    return PrefixedDate{*calendar, word.substr(end + 1)};
}

}  // namespace tarvex::cli
