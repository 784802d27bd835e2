// tarvex-cli's lists: the leap-year lists, the year day lists, the all-dates table, the animal of
// a year, the zodiac months and the year-detail texts, each on its window's model.
#include <string>
#include <vector>

#include "calendar/animal.h"
#include "cli/cli.h"
#include "cli/language_option.h"
#include "commands/command_texts.h"
#include "commands/date_entry.h"
#include "commands/language.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/list_export.h"
#include "lists/list_texts.h"
#include "lists/year_days.h"
#include "lists/zodiac_months.h"
#include "platform/atomic_file_writer.h"
#include "tools/number_field.h"

namespace tarvex::cli {

namespace {

// The lines to standard output, or into the file as the window's save writes it.
int emit(const Streams& io, const std::vector<std::string>& lines,
         const std::optional<std::string_view>& save, const ListFileDefaults& defaults) {
    if (save) {
        const auto failure =
            WriteFileAtomically(std::string(*save), EncodeListFile(lines, defaults.layout));
        if (failure) {
            return Refuse(io, std::string(list_texts::kSaveFailed) + "\n" + std::string(*save) +
                                  "\n" + *failure);
        }
        return kExitOk;
    }
    for (const std::string& line : lines) WriteLine(io.out, line);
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
    const std::string_view calendar = line.words[0];
    if (calendar == "shamsi") {
        return emit(io, ShamsiLeapLines(), line.save, list_files::kShamsiLeapYears);
    }
    if (calendar == "qamari") {
        return emit(io, QamariLeapLines(), line.save, list_files::kQamariLeapYears);
    }
    if (calendar == "miladi") {
        return emit(io, MiladiLeapLines(), line.save, list_files::kMiladiLeapYears);
    }
    return UsageError(io, kNeeds, line.name);
}

int RunYear(const CommandLine& line, const Streams& io) {
    constexpr std::string_view kNeeds = "year needs shamsi or miladi and a YEAR";
    if (line.words.size() != 2)
        return UsageError(io, kNeeds, line.name);
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const std::u16string yearText = Utf8ToUtf16(line.words[1]);
    YearListOutcome outcome;
    const ListFileDefaults* defaults = nullptr;
    if (line.words[0] == "shamsi") {
        outcome = BuildShamsiYearList(yearText, *language);
        defaults = &list_files::kShamsiDates;
    } else if (line.words[0] == "miladi") {
        outcome = BuildMiladiYearList(yearText);
        defaults = &list_files::kMiladiDates;
    } else {
        return UsageError(io, kNeeds, line.name);
    }
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, textsOf(*outcome.lines), line.save, *defaults);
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
    const AllDatesOutcome outcome = BuildAllDates(Utf8ToUtf16(line.words[0]), line.weekday);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, *outcome.saveLines, line.save, list_files::kAllDates);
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
