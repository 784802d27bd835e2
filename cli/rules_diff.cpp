// tarvex-cli rules-diff: the Shamsi years whose 1 Farvardin falls on another Miladi day under
// the official rule than under the arithmetic one; with qamari, the Qamari months whose first day
// falls on another Miladi day under one Qamari rule than under another.
#include <charconv>
#include <string>

#include "calendar/date_text.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "cli/rule_names.h"

namespace tarvex::cli {

namespace {

std::optional<int> readYear(std::string_view text, int first, int last) {
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    if (error != std::errc() || stop != end || year < first || year > last)
        return std::nullopt;
    return year;
}

std::string miladiOf(std::int64_t absolute) {
    return cal::formatDate(cal::miladiFromDays(absolute));
}

// rules-diff qamari RULE RULE FROM TO: the months of the Qamari years FROM to TO (those the
// program serves), without the day offset, which moves both rules alike.
int qamariDiff(const CommandLine& line, Args args, const Streams& io) {
    if (args.size() != 4)
        return UsageError(io, "rules-diff qamari needs two rules, FROM and TO", line.name);
    const cal::QamariRule* first = RuleNamed(kQamariRuleNames, args[0]);
    const cal::QamariRule* second = RuleNamed(kQamariRuleNames, args[1]);
    if (!first || !second)
        return UsageError(
            io, "rules-diff qamari needs two of tabular, umalqura, iran and iran-computed",
            line.name);
    const int lastYear = cal::kDefaultRange.lastQamariYear;
    const auto from = readYear(args[2], 1, lastYear);
    const auto to = readYear(args[3], 1, lastYear);
    if (!from || !to || *from > *to)
        return UsageError(io,
                          "rules-diff qamari needs Qamari years FROM <= TO within 1 to " +
                              std::to_string(lastYear),
                          line.name);
    Output out(line, io);
    for (int year = *from; year <= *to; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::int64_t one = first->monthStart(year, month) + 1;
            const std::int64_t other = second->monthStart(year, month) + 1;
            if (one == other)
                continue;
            const std::string yearMonth =
                std::to_string(year) + (month < 10 ? "/0" : "/") + std::to_string(month);
            out.record({{"month", yearMonth},
                        {"first", miladiOf(one), Calendar::Miladi},
                        {"second", miladiOf(other), Calendar::Miladi}});
        }
    }
    return kExitOk;
}

}  // namespace

int RunRulesDiff(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (!args.empty() && CalendarNamed(args[0]) == Calendar::Qamari)
        return qamariDiff(line, args.subspan(1), io);
    if (args.size() != 2)
        return UsageError(io, "rules-diff needs FROM and TO", line.name);
    const auto from = readYear(args[0], cal::kFirstShamsiYear, cal::kLastShamsiYear);
    const auto to = readYear(args[1], cal::kFirstShamsiYear, cal::kLastShamsiYear);
    if (!from || !to || *from > *to)
        return UsageError(io, "rules-diff needs Shamsi years FROM <= TO within 1 to 4000",
                          line.name);
    Output out(line, io);
    for (int year = *from; year <= *to; ++year) {
        const std::int64_t arithmetic = cal::kShamsiCycleRule.yearStart(year);
        const std::int64_t official = cal::kShamsiOfficialRule.yearStart(year);
        if (arithmetic == official)
            continue;
        out.record({{"year", std::to_string(year)},
                    {"arithmetic", miladiOf(arithmetic), Calendar::Miladi},
                    {"official", miladiOf(official), Calendar::Miladi}});
    }
    return kExitOk;
}

}  // namespace tarvex::cli
