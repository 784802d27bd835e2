// Which engine operation makes which text, for each of the six commands.
#include "commands/conversions.h"

#include <array>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/messages.h"
#include "calendar/names.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"

namespace tarvex {

namespace {

namespace text = command_texts;

std::string_view wordOf(Calendar calendar) {
    switch (calendar) {
        case Calendar::Shamsi:
            return text::kShamsiWord;
        case Calendar::Miladi:
            return text::kMiladiWord;
        case Calendar::Qamari:
            return text::kQamariWord;
    }
    return {};
}

std::string leapMark(bool leap) {
    return leap ? std::string(text::kLeapMark) : std::string();
}

// The weekday number of a Shamsi date by the leap list (0 for a 30 Esfand it does not have);
// nothing without a date.
std::optional<int> weekdayOf(const CShamsi& engine, const std::optional<cal::Ymd>& shamsi) {
    if (!shamsi)
        return std::nullopt;
    return engine.ShamsiWeekday(static_cast<int>(shamsi->year), shamsi->month, shamsi->day, false)
        .number;
}

std::optional<int> weekdayOf(const CShamsi& engine, const DateTriple& shamsi) {
    return weekdayOf(engine, WholeDate(shamsi));
}

}  // namespace

CommandCalendars CalendarsOf(Command command) {
    switch (command) {
        case Command::ShamsiToMiladi:
            return {Calendar::Shamsi, Calendar::Miladi};
        case Command::MiladiToShamsi:
            return {Calendar::Miladi, Calendar::Shamsi};
        case Command::ShamsiToQamari:
            return {Calendar::Shamsi, Calendar::Qamari};
        case Command::MiladiToQamari:
            return {Calendar::Miladi, Calendar::Qamari};
        case Command::QamariToShamsi:
            return {Calendar::Qamari, Calendar::Shamsi};
        case Command::QamariToMiladi:
            return {Calendar::Qamari, Calendar::Miladi};
    }
    return {Calendar::Shamsi, Calendar::Miladi};
}

bool IsLeapYear(Calendar calendar, std::int64_t year) {
    switch (calendar) {
        case Calendar::Shamsi:
            return cal::isShamsiListLeap(year);
        case Calendar::Miladi:
            return cal::isGregorianLeap(year);
        case Calendar::Qamari:
            return cal::isQamariLeap(year);
    }
    return false;
}

const std::array<std::string_view, 12>& MonthNamesOf(Calendar calendar) {
    switch (calendar) {
        case Calendar::Shamsi:
            return names::kShamsiMonths;
        case Calendar::Miladi:
            return names::kMiladiMonths;
        case Calendar::Qamari:
            return names::kQamariMonths;
    }
    return names::kShamsiMonths;
}

const std::array<std::string_view, 7>& WeekdayNamesOf(Command command, Language language) {
    const bool english = command == Command::MiladiToShamsi && language.englishCommands();
    return english ? names::kShamsiWeekdaysEnglish : names::kShamsiWeekdaysPersian;
}

std::string BalloonText(const cal::Ymd& result, Command command) {
    const std::string date = cal::formatDate(result);
    // The day's two digits, the month's name, the year as the date writes it.
    constexpr std::size_t kMonthAndDay = 6;  // "/MM/DD"
    std::string balloon = date.substr(date.size() - 2);
    if (result.month >= 1 && result.month <= 12) {
        balloon +=
            MonthNamesOf(CalendarsOf(command).result)[static_cast<std::size_t>(result.month - 1)];
    }
    balloon += date.substr(0, date.size() - kMonthAndDay);
    return balloon;
}

bool ShowsFriday(std::string_view weekday) {
    constexpr std::size_t kFriday = 6;  // Saturday first
    return weekday == names::kShamsiWeekdaysPersian[kFriday];
}

Conversion Convert(Command command, const DateTriple& date, Reporter& reporter) {
    CShamsi engine(reporter);
    const auto [y, m, d] = date;
    Conversion conversion;
    conversion.command = command;
    conversion.input = date;
    // The order of the engine's calls is the order of its messages.
    switch (command) {
        case Command::ShamsiToMiladi:
            conversion.result = engine.ShamsiToMiladiDate(y, m, d);
            conversion.weekday = weekdayOf(engine, date);
            break;
        case Command::MiladiToShamsi:
            conversion.result = engine.MiladiToShamsiDate(y, m, d);
            conversion.weekday = weekdayOf(engine, conversion.result);
            break;
        case Command::ShamsiToQamari:
            conversion.weekday = weekdayOf(engine, date);
            conversion.result = engine.ShamsiToQamariDate(y, m, d);
            break;
        case Command::MiladiToQamari:
            conversion.result = engine.MiladiToQamariDate(y, m, d);
            conversion.weekday = weekdayOf(engine, engine.MiladiToShamsiDate(y, m, d));
            break;
        case Command::QamariToShamsi:
            conversion.result = engine.QamariToShamsiDate(y, m, d);
            conversion.weekday = weekdayOf(engine, conversion.result);
            break;
        case Command::QamariToMiladi:
            conversion.result = engine.QamariToMiladiDate(y, m, d);
            conversion.weekday = weekdayOf(engine, engine.QamariToShamsiDate(y, m, d));
            break;
    }
    const CommandCalendars calendars = CalendarsOf(command);
    conversion.inputLeap = IsLeapYear(calendars.input, y);
    conversion.resultLeap =
        conversion.result && IsLeapYear(calendars.result, conversion.result->year);
    return conversion;
}

ConversionTexts Describe(const Conversion& conversion, Language language) {
    const CommandCalendars calendars = CalendarsOf(conversion.command);
    ConversionTexts texts;
    if (conversion.result) {
        texts.result = cal::formatDate(*conversion.result);
        texts.balloon = BalloonText(*conversion.result, conversion.command);
    }
    if (conversion.weekday == 0) {
        texts.weekday = messages::kShamsiNotLeap;
    } else if (conversion.weekday) {
        texts.weekday = WeekdayNamesOf(conversion.command,
                                       language)[static_cast<std::size_t>(*conversion.weekday - 1)];
    }
    texts.inputCaption = wordOf(calendars.input);
    texts.resultCaption = wordOf(calendars.result);
    texts.inputLeapMark = leapMark(conversion.inputLeap);
    texts.resultLeapMark = leapMark(conversion.resultLeap);
    return texts;
}

ConversionTexts ConvertCheckedDate(Command command, const DateTriple& date, Language language,
                                   Reporter& reporter) {
    return Describe(Convert(command, date, reporter), language);
}

ConversionOutcome RunConversion(Command command, std::u16string_view text, Language language,
                                Reporter& reporter) {
    const DateCheck check = CheckDateText(text, command, language);
    if (!check.passed())
        return {check.failure, {}};
    return {std::nullopt, ConvertCheckedDate(command, check.date, language, reporter)};
}

}  // namespace tarvex
