// The day-number window's model: day number to Miladi date, date to day number, the ISO week
// date, and the Nth weekday of a month. Every field is read on each press, in the window's order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

enum class SerialTool { DayToDate = 0, DateToDay = 1, MiladiToIso = 2, NthWeekday = 3 };

// The window's fields as typed.
struct SerialFields {
    std::u16string dayNumber = u"0";
    std::u16string dateText;
    std::u16string isoYear = u"0";
    std::u16string isoMonth = u"0";
    std::u16string isoDay = u"0";
    std::u16string n = u"0";
    std::u16string month = u"0";
    std::u16string year = u"0";
    int weekday = -1;  // 0 Sunday to 6 Saturday; -1 when none is chosen (counts as Saturday)
};

enum class SerialField { DayNumber, DateText, IsoYear, IsoMonth, IsoDay, N, Month, Year };

struct SerialOutcome {
    // A refusal: the message, and the field that gets the focus when a number was unreadable.
    std::optional<std::string_view> message;
    std::optional<SerialField> focus;
    // Otherwise the result, and the weekday balloon of tools that give a date (else empty).
    std::string result;
    std::string balloon;
};

SerialOutcome RunSerialTool(SerialTool tool, const SerialFields& fields);

}  // namespace tarvex
