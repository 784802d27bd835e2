// tarvex-cli's lists: the leap-year lists, the year day lists, the all-dates table, the animal of
// a year, the zodiac months and the year-detail texts, each on its window's model.
#include <string>
#include <vector>

#include "calendar/animal.h"
#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/language_option.h"
#include "cli/save_file.h"
#include "commands/command_texts.h"
#include "commands/date_entry.h"
#include "commands/language.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/list_export.h"
#include "lists/year_days.h"
#include "lists/zodiac_months.h"
#include "tools/number_field.h"

namespace tarvex::cli {

namespace {

// The lines to standard output, or into the file as the window's save writes it (or as UTF-8
// text, as --save-encoding asks).
int emit(const Streams& io, const std::vector<std::string>& lines, const CommandLine& line,
         SaveEncoding encoding, const ListFileDefaults& defaults) {
    if (line.save)
        return SaveWhole(io, *line.save, ListFileBytes(lines, defaults.layout, encoding));
    for (const std::string& text : lines) WriteLine(io.out, text);
    return kExitOk;
}

std::vector<std::string> textsOf(const std::vector<ListLine>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const ListLine& line : lines) texts.push_back(line.text);
    return texts;
}

}  // namespace

int RunLeap(const CommandLine& line, const Streams& io) {
    constexpr std::string_view kNeeds = "leap needs shamsi, qamari or miladi";
    if (line.words.size() != 1)
        return UsageError(io, kNeeds, line.name);
    const std::optional<Calendar> calendar = CalendarNamed(line.words[0]);
    if (!calendar)
        return UsageError(io, kNeeds, line.name);
    const std::optional<SaveEncoding> encoding = SaveEncodingOf(line);
    if (!encoding)
        return UsageError(io, kSaveEncodingNeeds, line.name);
    switch (*calendar) {
        case Calendar::Shamsi:
            return emit(io, ShamsiLeapLines(), line, *encoding, list_files::kShamsiLeapYears);
        case Calendar::Qamari:
            return emit(io, QamariLeapLines(), line, *encoding, list_files::kQamariLeapYears);
        case Calendar::Miladi:
            break;
    }
    return emit(io, MiladiLeapLines(), line, *encoding, list_files::kMiladiLeapYears);
}

int RunYear(const CommandLine& line, const Streams& io) {
    constexpr std::string_view kNeeds = "year needs shamsi or miladi and a YEAR";
    if (line.words.size() != 2)
        return UsageError(io, kNeeds, line.name);
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const std::optional<SaveEncoding> encoding = SaveEncodingOf(line);
    if (!encoding)
        return UsageError(io, kSaveEncodingNeeds, line.name);
    const std::u16string yearText = Utf8ToUtf16(line.words[1]);
    YearListOutcome outcome;
    const ListFileDefaults* defaults = nullptr;
    const std::optional<Calendar> calendar = CalendarNamed(line.words[0]);
    if (calendar == Calendar::Shamsi) {
        outcome = BuildShamsiYearList(yearText, *language);
        defaults = &list_files::kShamsiDates;
    } else if (calendar == Calendar::Miladi) {
        outcome = BuildMiladiYearList(yearText);
        defaults = &list_files::kMiladiDates;
    } else {
        return UsageError(io, kNeeds, line.name);
    }
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, textsOf(*outcome.lines), line, *encoding, *defaults);
}

int RunTable(const CommandLine& line, const Streams& io) {
    if (line.words.size() != 1)
        return UsageError(io, "table needs a YEAR", line.name);
    if (line.weekday) {
        bool known = false;
        for (std::string_view item : AllDatesFilterItems()) known = known || item == *line.weekday;
        if (!known) {
            return UsageError(io, "--weekday takes a weekday name as the filter lists it",
                              line.name);
        }
    }
    const std::optional<SaveEncoding> encoding = SaveEncodingOf(line);
    if (!encoding)
        return UsageError(io, kSaveEncodingNeeds, line.name);
    const AllDatesOutcome outcome = BuildAllDates(Utf8ToUtf16(line.words[0]), line.weekday);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, *outcome.saveLines, line, *encoding, list_files::kAllDates);
}

int RunAnimal(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "animal needs a YEAR", line.name);
    const auto year = ReadIntegerField(Utf8ToUtf16(args[0]));
    if (!year)
        return Refuse(io, command_texts::kEnterInteger);
    const std::string name = CAnimal().GetAnimalName(*year);
    if (name.empty())
        return Refuse(io, command_texts::kDateWrong);
    WriteLine(io.out, name);
    return kExitOk;
}

int RunZodiac(const CommandLine& line, const Streams& io) {
    if (!line.words.empty())
        return UsageError(io, "zodiac takes no arguments", line.name);
    for (const ZodiacMonth& month : kZodiacMonths) WriteLine(io.out, month.line);
    return kExitOk;
}

int RunYearDetail(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "year-detail needs a LINE of the Shamsi leap list", line.name);
    const YearDetail detail = YearDetailOf(args[0]);
    WriteLine(io.out, detail.upper);
    WriteLine(io.out, detail.lower);
    return kExitOk;
}

}  // namespace tarvex::cli
