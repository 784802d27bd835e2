// The check list of each conversion command: the first check that fails gives the message to
// show (possibly none) and the fields to empty; when all pass, the date as read goes on.
#pragma once

#include <optional>
#include <string_view>

#include "commands/date_entry.h"
#include "commands/language.h"

namespace tarvex {

enum class Command {
    ShamsiToMiladi,
    MiladiToShamsi,
    ShamsiToQamari,
    MiladiToQamari,
    QamariToShamsi,
    QamariToMiladi,
};

// The main window's fields a failed check may empty.
enum Field : unsigned {
    kInputField = 1u << 0,
    kResultField = 1u << 1,
    kWeekdayField = 1u << 2,
};
inline constexpr unsigned kResultFields = kResultField | kWeekdayField;

struct CheckFailure {
    std::string_view message;  // empty: the command fails without a message
    unsigned emptied = 0;      // Field bits
    friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

struct DateCheck {
    DateTriple date;  // as read, also when a check failed
    std::optional<CheckFailure> failure;
    bool passed() const { return !failure.has_value(); }
};

// The messages are English when the language's commands are.
DateCheck CheckDateText(std::u16string_view text, Command command, Language language);

}  // namespace tarvex
