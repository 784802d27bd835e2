// The four day-number tools on the absolute day (day 1 = 1 January of Miladi year 1).
#include "tools/serial.h"

#include <array>
#include <cstdint>
#include <limits>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/iso_week.h"
#include "calendar/names.h"
#include "commands/command_texts.h"
#include "commands/date_entry.h"
#include "tools/number_field.h"
#include "tools/serial_texts.h"

namespace tarvex {

namespace {

namespace text = serial_texts;
namespace common = command_texts;

struct Numbers {
    std::uint32_t dayNumber = 0;
    int isoYear = 0, isoMonth = 0, isoDay = 0, n = 0, month = 0, year = 0;
};

SerialOutcome refuse(std::string_view message, std::optional<SerialField> focus = std::nullopt) {
    SerialOutcome outcome;
    outcome.message = message;
    outcome.focus = focus;
    return outcome;
}

// A Miladi date, its text and the Persian name of its weekday for the balloon. The balloon
// names the weekday of the date as the result field reads back, where a year past the 32-bit
// range reads as the largest 32-bit year.
SerialOutcome dateResult(std::int64_t absolute) {
    constexpr std::int64_t kLargestReadYear = std::numeric_limits<int>::max();
    const cal::Ymd date = cal::miladiFromDays(absolute);
    const std::int64_t readBack = date.year <= kLargestReadYear
                                      ? absolute
                                      : cal::daysFromMiladi(kLargestReadYear, date.month, date.day);
    SerialOutcome outcome;
    outcome.result = cal::formatDate(date);
    outcome.balloon =
        names::kMiladiWeekdaysPersian[static_cast<std::size_t>(cal::miladiWeekdayIndex(readBack))];
    return outcome;
}

SerialOutcome dayToDate(const Numbers& in) {
    if (in.dayNumber == 0)
        return refuse(text::kEnterDayCount);
    return dateResult(in.dayNumber);
}

// Month 0 or 13, day 0 or 32 count on through the calendar; a date that lands before day 1
// has no day number.
SerialOutcome dateToDay(const SerialFields& fields) {
    if (fields.dateText.empty())
        return refuse(common::kEnterDateShort);
    const DateTriple d = ReadDateText(fields.dateText);
    const std::int64_t absolute = cal::daysFromMiladi(d.year, d.month, d.day);
    if (d.year < 1 || absolute < 1)
        return refuse(text::kEnterYear);
    SerialOutcome outcome;
    outcome.result = std::to_string(absolute);
    return outcome;
}

// The ISO 8601 week date (weeks from Monday; week 1 holds the year's first Thursday).
SerialOutcome miladiToIso(const Numbers& in) {
    if (in.isoYear < 1)
        return refuse(text::kEnterYear);
    if (in.isoMonth < 1 || in.isoMonth > 12)
        return refuse(text::kEnterMonth);
    if (in.isoDay < 1)
        return refuse(text::kEnterDay);
    // A day past its month's end counts on into the next month.
    const cal::IsoWeekDate iso =
        cal::isoWeekDate(cal::daysFromMiladi(in.isoYear, in.isoMonth, in.isoDay));
    SerialOutcome outcome;
    outcome.result = std::to_string(iso.year) + "-" + std::to_string(iso.week) + "-" +
                     std::to_string(iso.weekday);
    return outcome;
}

// The Nth chosen weekday of a month: N = 1 the first, -1 the last, 0 the first after the month;
// an N past the month runs on into the months after it.
SerialOutcome nthWeekday(const Numbers& in, int chosenWeekday) {
    if (in.year < 1)
        return refuse(text::kEnterYear);
    if (in.month < 1 || in.month > 12)
        return refuse(text::kEnterMonth);
    constexpr int kSaturday = 6;
    const int x = chosenWeekday < 0 ? kSaturday : chosenWeekday;
    std::int64_t absolute = 0;
    if (in.n > 0) {
        // The first such day is the one on or before the month's seventh.
        absolute = 7 * (std::int64_t{in.n} - 1) +
                   cal::weekdayOnOrBefore(x, cal::daysFromMiladi(in.year, in.month, 1) + 6);
    } else {
        const std::int64_t lastDay = cal::daysFromMiladi(in.year, in.month + 1, 1) - 1;
        absolute = 7 * (std::int64_t{in.n} + 1) + cal::weekdayOnOrBefore(x, lastDay);
    }
    if (absolute < 1)
        return refuse(text::kEnterYear);
    return dateResult(absolute);
}

}  // namespace

SerialOutcome RunSerialTool(SerialTool tool, const SerialFields& fields) {
    // Every numeric field is read, in the window's order, whichever tool is chosen.
    Numbers in;
    const auto unsignedField = ReadUnsignedField(fields.dayNumber);
    if (!unsignedField)
        return refuse(common::kEnterPositiveInteger, SerialField::DayNumber);
    in.dayNumber = *unsignedField;
    const std::array<std::pair<const std::u16string*, SerialField>, 6> integerFields = {{
        {&fields.isoYear, SerialField::IsoYear},
        {&fields.isoMonth, SerialField::IsoMonth},
        {&fields.isoDay, SerialField::IsoDay},
        {&fields.n, SerialField::N},
        {&fields.month, SerialField::Month},
        {&fields.year, SerialField::Year},
    }};
    std::array<int, 6> values{};
    for (std::size_t i = 0; i < integerFields.size(); ++i) {
        const auto value = ReadIntegerField(*integerFields[i].first);
        if (!value)
            return refuse(common::kEnterInteger, integerFields[i].second);
        values[i] = *value;
    }
    in.isoYear = values[0];
    in.isoMonth = values[1];
    in.isoDay = values[2];
    in.n = values[3];
    in.month = values[4];
    in.year = values[5];

    switch (tool) {
        case SerialTool::DayToDate:
            return dayToDate(in);
        case SerialTool::DateToDay:
            return dateToDay(fields);
        case SerialTool::MiladiToIso:
            return miladiToIso(in);
        case SerialTool::NthWeekday:
            return nthWeekday(in, fields.weekday);
    }
    return {};
}

}  // namespace tarvex
