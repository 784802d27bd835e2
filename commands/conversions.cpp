// Which engine operation makes which text, for each of the six commands.
#include "commands/conversions.h"

#include <array>

#include "calendar/names.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"

namespace tarvex {

namespace {

namespace text = command_texts;

enum class Calendar { Shamsi, Miladi, Qamari };

struct CommandCalendars {
    Calendar input;
    Calendar result;
};

constexpr CommandCalendars calendarsOf(Command command) {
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

const std::array<std::string_view, 12>& monthsOf(Calendar calendar) {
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

bool isLeap(Calendar calendar, int year) {
    switch (calendar) {
        case Calendar::Shamsi:
            return CShamsi::IsShamsiLeap(year) != 0;
        case Calendar::Miladi:
            return CShamsi::IsMiladiLeap(year) != 0;
        case Calendar::Qamari:
            return CShamsi::IsQamariLeap(year);
    }
    return false;
}

std::string leapMark(Calendar calendar, int year) {
    return isLeap(calendar, year) ? std::string(text::kLeapMark) : std::string();
}

std::string weekdayOf(const CShamsi& engine, const DateTriple& shamsi, bool persian) {
    return std::string(
        engine.ShamsiWeekday(shamsi.year, shamsi.month, shamsi.day, true, persian).text);
}

// The weekday of a Shamsi date text the engine gave; nothing when it refused the date.
std::string weekdayOfText(const CShamsi& engine, const std::string& shamsi, bool persian) {
    return shamsi.empty() ? std::string() : weekdayOf(engine, ReadDateText(shamsi), persian);
}

}  // namespace

std::string BalloonText(std::string_view result, Command command) {
    const std::size_t n = result.size();
    const std::string_view dayPart = n >= 2 ? result.substr(n - 2) : result;
    const int month = ReadDateText(result).month;
    const std::string_view yearPart = n > 6 ? result.substr(0, n - 6) : std::string_view();
    std::string balloon(dayPart);
    if (month >= 1 && month <= 12) {
        balloon += monthsOf(calendarsOf(command).result)[static_cast<std::size_t>(month - 1)];
    }
    balloon += yearPart;
    return balloon;
}

ConversionTexts ConvertCheckedDate(Command command, const DateTriple& date, Language language,
                                   Reporter& reporter) {
    CShamsi engine(reporter);
    const auto [y, m, d] = date;
    ConversionTexts texts;
    switch (command) {
        case Command::ShamsiToMiladi:
            texts.result = engine.ShamsiToMiladi(y, m, d);
            texts.weekday = weekdayOf(engine, date, true);
            break;
        case Command::MiladiToShamsi:
            texts.result = engine.MiladiToShamsi(y, m, d);
            texts.weekday = weekdayOfText(engine, texts.result, !language.englishCommands());
            break;
        case Command::ShamsiToQamari:
            texts.weekday = weekdayOf(engine, date, true);
            texts.result = engine.ShamsiToQamari(y, m, d);
            break;
        case Command::MiladiToQamari:
            texts.result = engine.MiladiToQamari(y, m, d);
            texts.weekday = weekdayOfText(engine, engine.MiladiToShamsi(y, m, d), true);
            break;
        case Command::QamariToShamsi:
            texts.result = engine.QamariToShamsi(y, m, d);
            texts.weekday = weekdayOfText(engine, texts.result, true);
            break;
        case Command::QamariToMiladi:
            texts.result = engine.QamariToMiladi(y, m, d);
            texts.weekday = weekdayOfText(engine, engine.QamariToShamsi(y, m, d), true);
            break;
    }
    const CommandCalendars calendars = calendarsOf(command);
    texts.inputCaption = wordOf(calendars.input);
    texts.resultCaption = wordOf(calendars.result);
    texts.balloon = BalloonText(texts.result, command);
    texts.inputLeapMark = leapMark(calendars.input, y);
    texts.resultLeapMark = leapMark(calendars.result, ReadDateText(texts.result).year);
    return texts;
}

ConversionOutcome RunConversion(Command command, std::u16string_view text, Language language,
                                Reporter& reporter) {
    const DateCheck check = CheckDateText(text, command, language);
    if (!check.passed())
        return {check.failure, {}};
    return {std::nullopt, ConvertCheckedDate(command, check.date, language, reporter)};
}

}  // namespace tarvex
