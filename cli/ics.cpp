// tarvex-cli ics: a Shamsi or Qamari day's Miladi dates for a run of years, or the holidays of a
// Shamsi year, as an iCalendar file on standard output or saved.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/miladi_rule.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "cli/language_option.h"
#include "cli/output.h"
#include "cli/save_file.h"
#include "cli/user_events.h"
#include "commands/date_entry.h"
#include "month/ics_export.h"

namespace tarvex::cli {

namespace {

LocalDateTime stampOf(const Moment& now) {
    return now.utc;
}
// A whole number of ASCII digits, or none.
std::optional<std::int64_t> readCount(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The file on standard output, or saved whole in place of FILE. It is UTF-8 text already, so
// --save-encoding utf-8 saves it as it is: its CR LF line ends are the format's (RFC 5545), which
// calendar programs may insist on. With --json standard output has the events instead, one
// object each: the file's own format keeps its digits.
int emit(const CommandLine& line, const Streams& io, const std::vector<month::IcsEvent>& events,
         const Moment& now) {
    const std::string file = month::IcsFile(events, stampOf(now));
    if (line.save)
        return SaveWhole(io, *line.save, file);
    if (!line.json) {
        std::fwrite(file.data(), 1, file.size(), io.out);
        return kExitOk;
    }
    Output out(line, io);
    for (const month::IcsEvent& event : events) {
        out.record({{"uid", event.uid},
                    {"date", cal::formatDate(cal::miladiFromDays(event.day))},
                    {"title", event.title}});
    }
    return kExitOk;
}

int runHolidays(const CommandLine& line, const Streams& io, const Moment& now) {
    if (!line.words.empty() || line.years || line.title)
        return UsageError(io, "ics --holidays takes only YEAR (and --lang, --save)", line.name);
    const auto year = readCount(*line.holidays);
    if (!year || *year < cal::kFirstShamsiYear || *year > cal::kLastShamsiYear)
        return UsageError(io, "--holidays needs a Shamsi YEAR from 1 to 4000", line.name);
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const month::ProgramEvents events = LoadEventsTellingProblems(io);
    const auto holidays =
        month::HolidayEvents(cal::rulesInForce(), events.index, *year, language->englishLabels());
    return emit(line, io, holidays, now);
}

}  // namespace

int RunIcs(const CommandLine& line, const Streams& io, const Moment& now) {
    // The value is checked as every save checks it, though the file is saved as it is.
    if (!SaveEncodingOf(line))
        return UsageError(io, kSaveEncodingNeeds, line.name);
    if (line.holidays)
        return runHolidays(line, io, now);
    if (!line.langs.empty())
        return UsageError(io, "--lang goes with --holidays only", line.name);
    if (line.words.size() != 1)
        return UsageError(io, "ics needs one DATE, or --holidays YEAR", line.name);

    constexpr std::string_view kNeedsDate =
        "ics needs DATE as YYYY/MM/DD, with qamari: before a Qamari date";
    const auto split = SplitCalendarPrefix(line.words[0], Calendar::Shamsi);
    if (!split || split->calendar == Calendar::Miladi)
        return UsageError(io, kNeedsDate, line.name);
    month::YearlyDate date;
    if (split->calendar == Calendar::Qamari)
        date.calendar = month::EventCalendar::Qamari;
    const std::string_view typed = split->date;
    const std::u16string text = DateInput(typed, line.strict);
    if (!HasDateSlashes(text))
        return UsageError(io, kNeedsDate, line.name);
    const DateTriple fields = ReadDateText(text);
    date.firstYear = fields.year;
    date.month = fields.month;
    date.day = fields.day;
    if (line.years) {
        const auto years = readCount(*line.years);
        if (!years || *years < 1 || *years > month::kMostIcsYears)
            return UsageError(io, "--years needs a whole number from 1 to 5000", line.name);
        date.years = static_cast<int>(*years);
    }
    // Without a title each event is called by the date as typed.
    date.title = line.title ? std::string(*line.title) : std::string(typed);

    const cal::Rules& rules = cal::rulesInForce();
    if (const auto problem = month::YearlyDateProblem(rules, date))
        return UsageError(io, "ics: " + std::string(month::YearlyProblemText(*problem)), line.name);
    const month::YearlyOccurrences occurrences = month::OccurrencesOf(rules, date);
    if (occurrences.leftOut > 0) {
        WriteLine(io.err, "tarvex-cli: " + std::to_string(occurrences.leftOut) + " of the " +
                              std::to_string(date.years) +
                              " years lie past the end of the program's range (Shamsi year "
                              "4000) and are left out");
    }
    return emit(line, io, month::YearlyEvents(date, occurrences), now);
}

}  // namespace tarvex::cli
