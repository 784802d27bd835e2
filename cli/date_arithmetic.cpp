// tarvex-cli's date arithmetic: diff (the span between two dates) and add (a count of units
// added to a date), each a line of the fields the window shows.
#include <array>
#include <string>

#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "cli/language_option.h"
#include "cli/output.h"
#include "commands/date_arithmetic.h"
#include "commands/date_entry.h"

namespace tarvex::cli {

namespace {

// A date word: CALENDAR:Y/M/D, or Y/M/D for a Shamsi date.
struct DateWord {
    Calendar calendar = Calendar::Shamsi;
    std::u16string text;
};
// Nothing only when the calendar prefix cannot be split off. Otherwise the date part goes through
// DateInput, which rewrites a lenient Y/M/D or Y-M-D as Y/MM/DD unless strict. The text is not
// checked as a date here, so a bad date comes back later as the command's refusal message.
std::optional<DateWord> readDateWord(std::string_view word, bool strict) {
    const auto split = SplitCalendarPrefix(word, Calendar::Shamsi);
    if (!split)
        return std::nullopt;
    return DateWord{split->calendar, DateInput(split->date, strict)};
}

struct UnitName {
    std::string_view singular;
    std::string_view plural;
    StepUnit unit;
};
// Each unit answers to its singular and its plural, so "day" and "days" both give StepUnit::Day.
constexpr std::array<UnitName, 4> kUnitNames = {{
    {"day", "days", StepUnit::Day},
    {"week", "weeks", StepUnit::Week},
    {"month", "months", StepUnit::Month},
    {"year", "years", StepUnit::Year},
}};

// Words are matched exactly, case included, so "Days" finds nothing.
std::optional<StepUnit> unitNamed(std::string_view name) {
    for (const UnitName& entry : kUnitNames) {
        if (entry.singular == name || entry.plural == name)
            return entry.unit;
    }
    return std::nullopt;
}

// The usage text given when a date word's prefix cannot be split off.
constexpr std::string_view kDatePrefixes =
    "a date is Y/M/D, or miladi:, qamari: or shamsi: before it";

}  // namespace

// The checks run in a fixed order (word count, --lang, both dates, --in), so with several problems
// only the first in that order is reported.
int RunDiff(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 2)
        return UsageError(io, "diff needs two dates", line.name);
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const auto from = readDateWord(args[0], line.strict);
    const auto to = readDateWord(args[1], line.strict);
    if (!from || !to)
        return UsageError(io, kDatePrefixes, line.name);
    // Without --in the span is counted in the first date's calendar, so diff miladi:2024/1/1
    // 1403/1/1 counts in Miladi.
    Calendar in = from->calendar;
    if (line.in) {
        const auto named = CalendarNamed(*line.in);
        if (!named)
            return UsageError(io, "--in needs shamsi, miladi or qamari", line.name);
        in = *named;
    }
    const auto span =
        RunDateDiff(from->calendar, from->text, to->calendar, to->text, in, *language);
    if (!span.value)
        return Refuse(io, span.message);
    const SpanTexts& t = *span.value;
    // The keys differ from the SpanTexts names: restDays is written as month_days and weekRestDays
    // as week_days.
    Output(line, io).record({{"days", t.days},
                             {"years", t.years},
                             {"months", t.months},
                             {"month_days", t.restDays},
                             {"weeks", t.weeks},
                             {"week_days", t.weekRestDays}});
    return kExitOk;
}

int RunAdd(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 3)
        return UsageError(io, "add needs a DATE, a count N and a UNIT", line.name);
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const auto date = readDateWord(args[0], line.strict);
    if (!date)
        return UsageError(io, kDatePrefixes, line.name);
    const auto unit = unitNamed(args[2]);
    if (!unit)
        return UsageError(io, "UNIT is day, week, month or year (or days, weeks, months, years)",
                          line.name);
    // The count N is passed on as typed, converted to UTF-16, so RunDateAdd alone judges whether
    // it is a number.
    const auto moved =
        RunDateAdd(date->calendar, date->text, Utf8ToUtf16(args[1]), *unit, false, *language);
    if (!moved.value)
        return Refuse(io, moved.message);
    // The result is tagged with the calendar the input date was typed in.
    Output(line, io, language->englishCommands())
        .record({{"date", moved.value->date, date->calendar}, {"weekday", moved.value->weekday}});
    return kExitOk;
}

}  // namespace tarvex::cli
