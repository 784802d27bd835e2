// tarvex-cli's lists: the leap-year lists, the year day lists, the all-dates table, the animal of
// a year, the zodiac months and the year-detail texts, each on its window's model.
#include <string>
#include <vector>

#include "calendar/animal.h"
#include "cli/cli.h"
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

struct ListOptions {
    std::vector<std::string_view> words;  // what is not an option
    std::optional<std::string_view> save;
    std::optional<std::string_view> weekday;
    Language language;
};

// Splits --save FILE, --weekday NAME and --lang N from the other words; false on a mistake.
bool readOptions(Args args, ListOptions& options, bool allowWeekday, bool allowLanguage) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue = arg == "--save" || (allowWeekday && arg == "--weekday") ||
                                (allowLanguage && arg == "--lang");
        if (!takesValue) {
            if (arg.starts_with("--"))
                return false;
            options.words.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        const std::string_view value = args[++i];
        if (arg == "--save") {
            options.save = value;
        } else if (arg == "--weekday") {
            options.weekday = value;
        } else {
            const auto language = ReadIntegerField(Utf8ToUtf16(value));
            if (!language)
                return false;
            options.language = Language::fromSetting(*language);
        }
    }
    return true;
}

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

int RunLeap(Args args, const Streams& io) {
    ListOptions options;
    if (!readOptions(args, options, false, false) || options.words.size() != 1) {
        return UsageError(io, "leap needs shamsi, qamari or miladi");
    }
    const std::string_view calendar = options.words[0];
    if (calendar == "shamsi") {
        return emit(io, ShamsiLeapLines(), options.save, list_files::kShamsiLeapYears);
    }
    if (calendar == "qamari") {
        return emit(io, QamariLeapLines(), options.save, list_files::kQamariLeapYears);
    }
    if (calendar == "miladi") {
        return emit(io, MiladiLeapLines(), options.save, list_files::kMiladiLeapYears);
    }
    return UsageError(io, "leap needs shamsi, qamari or miladi");
}

int RunYear(Args args, const Streams& io) {
    ListOptions options;
    if (!readOptions(args, options, false, true) || options.words.size() != 2) {
        return UsageError(io, "year needs shamsi or miladi and a YEAR");
    }
    const std::u16string yearText = Utf8ToUtf16(options.words[1]);
    YearListOutcome outcome;
    const ListFileDefaults* defaults = nullptr;
    if (options.words[0] == "shamsi") {
        outcome = BuildShamsiYearList(yearText, options.language);
        defaults = &list_files::kShamsiDates;
    } else if (options.words[0] == "miladi") {
        outcome = BuildMiladiYearList(yearText);
        defaults = &list_files::kMiladiDates;
    } else {
        return UsageError(io, "year needs shamsi or miladi and a YEAR");
    }
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, textsOf(*outcome.lines), options.save, *defaults);
}

int RunTable(Args args, const Streams& io) {
    ListOptions options;
    if (!readOptions(args, options, true, false) || options.words.size() != 1) {
        return UsageError(io, "table needs a YEAR");
    }
    if (options.weekday) {
        bool known = false;
        for (std::string_view item : AllDatesFilterItems())
            known = known || item == *options.weekday;
        if (!known)
            return UsageError(io, "--weekday takes a weekday name as the filter lists it");
    }
    const AllDatesOutcome outcome = BuildAllDates(Utf8ToUtf16(options.words[0]), options.weekday);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    return emit(io, *outcome.saveLines, options.save, list_files::kAllDates);
}

int RunAnimal(Args args, const Streams& io) {
    if (args.size() != 1)
        return UsageError(io, "animal needs a YEAR");
    const auto year = ReadIntegerField(Utf8ToUtf16(args[0]));
    if (!year)
        return Refuse(io, command_texts::kEnterInteger);
    const std::string name = CAnimal().GetAnimalName(*year);
    if (name.empty())
        return Refuse(io, command_texts::kDateWrong);
    WriteLine(io.out, name);
    return kExitOk;
}

int RunZodiac(Args args, const Streams& io) {
    if (!args.empty())
        return UsageError(io, "zodiac takes no arguments");
    for (const ZodiacMonth& month : kZodiacMonths) WriteLine(io.out, month.line);
    return kExitOk;
}

int RunYearDetail(Args args, const Streams& io) {
    if (args.size() != 1)
        return UsageError(io, "year-detail needs a LINE of the Shamsi leap list");
    const YearDetail detail = YearDetailOf(args[0]);
    WriteLine(io.out, detail.upper);
    WriteLine(io.out, detail.lower);
    return kExitOk;
}

}  // namespace tarvex::cli
