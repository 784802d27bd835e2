// The six conversions of the main window: from the typed text and the language, every text the
// window shows after a press, or the failed check.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "calendar/reporter.h"
#include "commands/checks.h"

namespace tarvex {

// What the main window's two date rows show.
struct DateRowTexts {
    std::string result;
    std::string weekday;
    std::string inputCaption;
    std::string resultCaption;
    std::string inputLeapMark;
    std::string resultLeapMark;
};

// The rows and the balloon of a press.
struct ConversionTexts : DateRowTexts {
    std::string balloon;
};

// The Friday rule: a weekday field that shows Friday's Persian name takes the Friday colour.
bool ShowsFriday(std::string_view weekday);

enum class Calendar { Shamsi, Miladi, Qamari };

struct CommandCalendars {
    Calendar input;
    Calendar result;
};

// The calendar a command reads and the one it answers in.
CommandCalendars CalendarsOf(Command command);

// The year has a leap day in the calendar under the rules in force (the Shamsi leap list, the
// Gregorian rule, the Qamari rule's long years).
bool IsLeapYear(Calendar calendar, std::int64_t year);

// The month names of a calendar, Farvardin, January and Muharram first.
const std::array<std::string_view, 12>& MonthNamesOf(Calendar calendar);

// The weekday names of a command's answer, Saturday first: only the Shamsi answer's weekday
// follows the language; the others are always Persian.
const std::array<std::string_view, 7>& WeekdayNamesOf(Command command, Language language);

// One conversion as values, each worked out once from the day count under the rules in force;
// Describe makes the window's texts of it.
struct Conversion {
    Command command = Command::ShamsiToMiladi;
    DateTriple input;
    // The converted date; nothing when the engine refused the date.
    std::optional<cal::Ymd> result;
    // The weekday of the day's Shamsi date by the leap list, Saturday 1 to Friday 7; 0 for a 30
    // Esfand the leap list does not have; nothing when there is no Shamsi date to name.
    std::optional<int> weekday;
    bool inputLeap = false;
    bool resultLeap = false;
    // The day count of the day (as the calendar rules in force count it), where the conversion
    // had it at hand; a writer of the result's weekday or day of the year need not count again.
    std::optional<std::int64_t> dayCount;
};

// The conversion of a date that passed its checks; the engine's refusals go to the reporter.
Conversion Convert(Command command, const DateTriple& date, Reporter& reporter);

// The window's texts of a conversion.
ConversionTexts Describe(const Conversion& conversion, Language language);

struct ConversionOutcome {
    // Set when a check failed; the texts are then empty and the window empties the listed
    // fields. Both leap marks are emptied on every press, failed or not.
    std::optional<CheckFailure> failure;
    ConversionTexts texts;
};

// Refusals of the engine (a date it cannot convert) go to the reporter before the texts come back.
ConversionOutcome RunConversion(Command command, std::u16string_view text, Language language,
                                Reporter& reporter);

// The conversion of a date that passed its checks.
ConversionTexts ConvertCheckedDate(Command command, const DateTriple& date, Language language,
                                   Reporter& reporter);

// Day, month name and year of a converted date, as the balloon shows them.
std::string BalloonText(const cal::Ymd& result, Command command);

}  // namespace tarvex
