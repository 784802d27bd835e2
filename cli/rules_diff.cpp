// tarvex-cli rules-diff: the Shamsi years whose 1 Farvardin falls on another Miladi day under
// the official rule than under the arithmetic one.
#include <charconv>
#include <string>

#include "calendar/date_text.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/cli.h"

namespace tarvex::cli {

namespace {

std::optional<int> readYear(std::string_view text) {
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    if (error != std::errc() || stop != end || year < cal::kFirstShamsiYear ||
        year > cal::kLastShamsiYear) {
        return std::nullopt;
    }
    return year;
}

std::string miladiOf(std::int64_t absolute) {
    return cal::formatDate(cal::miladiFromDays(absolute));
}

}  // namespace

int RunRulesDiff(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 2)
        return UsageError(io, "rules-diff needs FROM and TO", line.name);
    const auto from = readYear(args[0]);
    const auto to = readYear(args[1]);
    if (!from || !to || *from > *to)
        return UsageError(io, "rules-diff needs Shamsi years FROM <= TO within 1 to 4000",
                          line.name);
    std::string out;
    for (int year = *from; year <= *to; ++year) {
        const std::int64_t arithmetic = cal::kShamsiCycleRule.yearStart(year);
        const std::int64_t official = cal::kShamsiOfficialRule.yearStart(year);
        if (arithmetic == official)
            continue;
        out +=
            std::to_string(year) + '\t' + miladiOf(arithmetic) + '\t' + miladiOf(official) + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), io.out);
    return kExitOk;
}

}  // namespace tarvex::cli
