// The six conversions of the main window: from the typed text and the language, every text the
// window shows after a press, or the failed check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/reporter.h"
#include "commands/checks.h"

namespace tarvex {

struct ConversionTexts {
    std::string result;
    std::string weekday;
    std::string inputCaption;
    std::string resultCaption;
    std::string inputLeapMark;
    std::string resultLeapMark;
    std::string balloon;
};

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

// Day part, month name and year part of a result text, joined; the month name is left out
// when the text's month is not 1 to 12.
std::string BalloonText(std::string_view result, Command command);

}  // namespace tarvex
