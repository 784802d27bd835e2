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

// The tool's day number of a date, its formula taken as it stands for every month the reading
// rule gives (-9 to 99), with no check on the month:
//   D = 365(y - 1) + (y - 1)/4 - (y - 1)/100 + (y - 1)/400 + (367m - 362)/12 + c + d,
// every division truncating toward zero. For months 1 to 12 it is the Miladi day count; a month
// of 0 or below is not counted back into the year before, so it gives one day more than that.
// Years from 1 (earlier ones are refused before), so y - 1 is never negative.
constexpr std::int64_t dayNumberByFormula(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t yearsBefore = y - 1;
    // February taken as 30 days, then brought back to 29 or 28 for the months after it.
    const std::int64_t februaryShort = m <= 2 ? 0 : cal::isGregorianLeap(y) ? -1 : -2;
    return 365 * yearsBefore                                          // the years before
           + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400  // their leap days
           + (367 * m - 362) / 12                                     // the months before
           + februaryShort                                            // February's true length
           + d;                                                       // and the day itself
}
static_assert(dayNumberByFormula(1, 1, 1) == 1 && dayNumberByFormula(2000, 1, 1) == 730120);
static_assert(dayNumberByFormula(2024, 3, 1) == cal::daysFromMiladi(2024, 3, 1));
// 2024/3/15 is read as year 202, month 0, day 15: not 15 December 201.
static_assert(dayNumberByFormula(202, 0, 15) == cal::daysFromMiladi(201, 12, 15) + 1);

// No check is made on the month or the day; a year before 1, or a number below 1 (which the
// window would write as a huge unsigned one), has no day number.
SerialOutcome dateToDay(const SerialFields& fields) {
    if (fields.dateText.empty())
        return refuse(common::kEnterDateShort);
    const DateTriple d = ReadDateText(fields.dateText);
    if (d.year < 1)
        return refuse(text::kEnterYear);
    const std::int64_t absolute = dayNumberByFormula(d.year, d.month, d.day);
    if (absolute < 1)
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
