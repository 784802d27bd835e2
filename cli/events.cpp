// tarvex-cli events: the events of a span of Shamsi days as the month pages place them, one
// tab-separated line an event on a day, in date order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "cli/language_option.h"
#include "cli/output.h"
#include "cli/user_events.h"
#include "commands/date_entry.h"
#include "month/month_page.h"

namespace tarvex::cli {

namespace {

constexpr int kMonthsInYear = 12;
// The pages are built for their events only: no day of them is today.
constexpr std::int64_t kNoToday = std::numeric_limits<std::int64_t>::min();

// A Shamsi date read as the date fields read one (year, month and day by position, Persian and
// Arabic-Indic digits as digits; leniently unless strict), when it is a day of years 1 to 4000
// under the rules.
std::optional<std::int64_t> readShamsiDay(std::string_view word, const cal::Rules& rules,
                                          bool strict) {
    const std::u16string text = DateInput(word, strict);
    if (!HasDateSlashes(text))
        return std::nullopt;
    const DateTriple date = ReadDateText(text);
    if (date.year < cal::kFirstShamsiYear || date.year > cal::kLastShamsiYear || date.month < 1 ||
        date.month > kMonthsInYear || date.day < 1 ||
        date.day > month::ShamsiMonthLength(rules, date.year, date.month)) {
        return std::nullopt;
    }
    return cal::daysFromShamsi(rules, date.year, date.month, date.day);
}

void writeEvent(Output& out, const month::DayDates& day, const month::Event& event, bool english) {
    const std::string shamsi = cal::formatDate(day.shamsi);
    const std::string miladi = cal::formatDate(day.miladi);
    const std::string qamari = day.hasQamari() ? cal::formatDate(day.qamari) : std::string();
    out.record({{"shamsi", shamsi, Calendar::Shamsi},
                {"miladi", miladi, Calendar::Miladi},
                {"qamari", qamari, Calendar::Qamari},
                // As the events file writes it.
                {"holiday", event.holiday ? "1" : "0"},
                {"title", english ? event.englishTitle : event.persianTitle}});
}

}  // namespace

int RunEvents(const CommandLine& line, const Streams& io, const Moment& now) {
    const Args args = line.words;
    if (!args.empty() && args.size() != 2)
        return UsageError(io, "events takes FROM and TO, or nothing for this Shamsi year",
                          line.name);
    const cal::Rules& rules = cal::rulesInForce();
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (args.size() == 2) {
        const auto first = readShamsiDay(args[0], rules, line.strict);
        const auto last = readShamsiDay(args[1], rules, line.strict);
        if (!first || !last)
            return UsageError(io,
                              "events needs FROM and TO as Shamsi days YYYY/MM/DD of years 1 to "
                              "4000",
                              line.name);
        if (*first > *last)
            return UsageError(io, "events needs FROM on or before TO", line.name);
        from = *first;
        to = *last;
    } else {
        // This Shamsi year, or the range's first or last year for a moment beyond it.
        const std::int64_t year =
            std::clamp<std::int64_t>(cal::shamsiFromDays(rules, LocalDay(now)).year,
                                     cal::kFirstShamsiYear, cal::kLastShamsiYear);
        from = cal::daysFromShamsi(rules, year, 1, 1);
        to = cal::daysFromShamsi(rules, year + 1, 1, 1) - 1;
    }
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);
    const bool english = language->englishLabels();

    const month::ProgramEvents events = LoadEventsTellingProblems(io);
    const month::PageSource source = month::SourceFor(rules, &events.index);
    const cal::Ymd first = cal::shamsiFromDays(rules, from);
    const cal::Ymd last = cal::shamsiFromDays(rules, to);
    month::MonthPage page;
    Output out(line, io, english);
    // Page by page from FROM's month to TO's, the days of each month in order.
    for (std::int64_t index = first.year * kMonthsInYear + (first.month - 1);
         index <= last.year * kMonthsInYear + (last.month - 1); ++index) {
        month::BuildMonthPage(source,
                              {index / kMonthsInYear, static_cast<int>(index % kMonthsInYear) + 1},
                              kNoToday, page);
        for (const month::PageCell& cell : page.cells) {
            if (!cell.inMonth || cell.dates.absolute < from || cell.dates.absolute > to)
                continue;
            for (int e = 0; e < cell.eventCount; ++e) {
                const std::uint16_t event = page.events[cell.firstEvent + e];
                writeEvent(out, cell.dates, events.index.events()[event], english);
            }
        }
    }
    return kExitOk;
}

}  // namespace tarvex::cli
