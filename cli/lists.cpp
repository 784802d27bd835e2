// tarvex-cli's lists: the leap-year lists, the year day lists, the all-dates table, the animal of
// a year, the zodiac months and the year-detail texts, each on its window's model.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calendar/animal.h"
#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/language_option.h"
#include "cli/output.h"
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

// How one line of a list goes to standard output.
using LineWriter = std::function<void(Output&, std::string_view)>;

// The lines to standard output, or into the file as the window's save writes it (or as UTF-8
// text, as --save-encoding asks).
int emit(const CommandLine& command, const Streams& io, const std::vector<std::string>& lines,
         SaveEncoding encoding, const ListFileDefaults& defaults, const LineWriter& write,
         bool english = false) {
    if (command.save)
        return SaveWhole(io, *command.save, ListFileBytes(lines, defaults.layout, encoding));
    Output out(command, io, english);
    for (const std::string& line : lines) write(out, line);
    return kExitOk;
}

// A line of a leap list: the year, and in the Shamsi list '*' after a year five years after the
// leap year before it.
void leapLine(Output& out, std::string_view line) {
    if (!out.json()) {
        out.line(line);
        return;
    }
    const bool marked = line.ends_with('*');
    out.record({{"year", marked ? line.substr(0, line.size() - 1) : line},
                {"mark", marked ? line.substr(line.size() - 1) : std::string_view()}});
}

// A line laid out in padded columns, its fields under the names given; a field the line lacks
// is empty.
template <std::size_t N>
void columnsLine(Output& out, std::string_view line, const std::array<Field, N>& columns) {
    const auto texts = PaddedFields(line);
    std::array<Field, N> fields = columns;
    for (std::size_t i = 0; i < N; ++i)
        fields[i].text = i < texts.size() ? texts[i] : std::string_view();
    out.record(fields);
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
            return emit(line, io, ShamsiLeapLines(), *encoding, list_files::kShamsiLeapYears,
                        leapLine);
        case Calendar::Qamari:
            return emit(line, io, QamariLeapLines(), *encoding, list_files::kQamariLeapYears,
                        leapLine);
        case Calendar::Miladi:
            break;
    }
    return emit(line, io, MiladiLeapLines(), *encoding, list_files::kMiladiLeapYears, leapLine);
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
    // Each line is the weekday and the date.
    const std::array<Field, 2> columns = {{{"weekday", {}}, {"date", {}, *calendar}}};
    return emit(
        line, io, textsOf(*outcome.lines), *encoding, *defaults,
        [&](Output& out, std::string_view text) { columnsLine(out, text, columns); },
        language->englishLabels());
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
    // A header line, then a line a day: the weekday and the Shamsi, Miladi and Qamari dates. The
    // header is a caption, not a day: JSON leaves it out.
    const std::array<Field, 4> columns = {{{"weekday", {}},
                                           {"shamsi", {}, Calendar::Shamsi},
                                           {"miladi", {}, Calendar::Miladi},
                                           {"qamari", {}, Calendar::Qamari}}};
    const std::array<Field, 4> header = {
        {{"weekday", {}}, {"shamsi", {}}, {"miladi", {}}, {"qamari", {}}}};
    bool first = true;
    return emit(line, io, *outcome.saveLines, *encoding, list_files::kAllDates,
                [&](Output& out, std::string_view text) {
                    if (!first)
                        columnsLine(out, text, columns);
                    else if (!out.json())
                        columnsLine(out, text, header);
                    first = false;
                });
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
    Output(line, io).record({{"animal", name}});
    return kExitOk;
}

int RunZodiac(const CommandLine& line, const Streams& io) {
    if (!line.words.empty())
        return UsageError(io, "zodiac takes no arguments", line.name);
    Output out(line, io);
    for (const ZodiacMonth& month : kZodiacMonths) out.line(month.line);
    return kExitOk;
}

int RunYearDetail(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "year-detail needs a LINE of the Shamsi leap list", line.name);
    const YearDetail detail = YearDetailOf(args[0]);
    Output out(line, io);
    // The upper text is the Miladi years, their caption and for a leap year the leap mark; the
    // lower one a caption and the animal.
    const auto upper = PaddedFields(detail.upper);
    const auto lower = PaddedFields(detail.lower);
    if (out.json()) {
        const auto at = [](const std::vector<std::string_view>& fields, std::size_t i) {
            return i < fields.size() ? fields[i] : std::string_view();
        };
        out.record({{"miladi", at(upper, 0)},
                    {"leap", at(upper, 2)},
                    {"animal", lower.empty() ? std::string_view() : lower.back()}});
        return kExitOk;
    }
    for (const auto* fields : {&upper, &lower}) {
        std::vector<Field> record;
        for (std::string_view text : *fields) record.push_back({"", text});
        out.record(record);
    }
    return kExitOk;
}

}  // namespace tarvex::cli
