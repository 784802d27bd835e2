// tarvex-cli's command line: an option's value joined by "=" or as the next word, each command's
// own help, help COMMAND, and the calendar words every command takes from one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/calendar_words.h"
#include "cli/command_table.h"
#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

TEST(CliCommandLine, AValueJoinedByEqualsIsTheNextWord) {
    const struct {
        std::vector<std::string_view> joined;
        std::vector<std::string_view> apart;
    } cases[] = {
        {{"convert", "miladi-shamsi", "--lang=1", "2024/03/21"},
         {"convert", "miladi-shamsi", "--lang", "1", "2024/03/21"}},
        {{"--shamsi=official", "--qamari=umalqura", "--qamari-offset=-1", "convert",
          "shamsi-qamari", "1404/01/01"},
         {"--shamsi", "official", "--qamari", "umalqura", "--qamari-offset", "-1", "convert",
          "shamsi-qamari", "1404/01/01"}},
        {{"--now=2024-03-20T23:30:00Z", "today"}, {"--now", "2024-03-20T23:30:00Z", "today"}},
        {{"year", "shamsi", "1403", "--lang=1"}, {"year", "shamsi", "--lang", "1", "1403"}},
        {{"nth", "-1", "-1", "3", "2024"}, {"nth", "--", "-1", "-1", "3", "2024"}},
    };
    for (const auto& c : cases) {
        const CliRun joined = runCli(c.joined);
        const CliRun apart = runCli(c.apart);
        EXPECT_EQ(joined.status, 0) << joined.err;
        EXPECT_NE(joined.out, "");
        EXPECT_EQ(joined.out, apart.out);
        EXPECT_EQ(joined.err, apart.err);
    }
}

TEST(CliCommandLine, EachCommandHasItsOwnHelp) {
    for (const tarvex::cli::Subcommand& command : tarvex::cli::Subcommands()) {
        const std::string usageLine =
            "usage: tarvex-cli [GLOBAL OPTIONS] " + std::string(command.name);
        for (const auto& args : std::vector<std::vector<std::string_view>>{
                 {command.name, "--help"}, {command.name, "-h"}, {"help", command.name}}) {
            const CliRun r = runCli(args);
            EXPECT_EQ(r.status, 0) << command.name;
            EXPECT_TRUE(r.out.starts_with(usageLine)) << r.out;
            EXPECT_NE(r.out.find(command.help.substr(0, command.help.find('\n'))),
                      std::string::npos)
                << command.name;
            EXPECT_EQ(r.err, "");
        }
    }
    const CliRun whole = runCli({"--help"});
    EXPECT_EQ(runCli({"help"}).out, whole.out);
    EXPECT_EQ(runCli({"--now", "2024-03-20T23:30:00Z", "-h"}).out, whole.out);
}

// Each calendar's word reads as that calendar wherever a command takes one: leap, cross, diff's
// --in and a date's prefix, and both halves of convert's directions; a word of no calendar, or
// a direction from a calendar to itself, is refused with the message it always had.
TEST(CliCommandLine, TheCalendarWordsOfEveryCommand) {
    using tarvex::Calendar;
    const struct {
        Calendar calendar;
        std::string_view date;      // 1 Farvardin 1403 in the calendar
        std::string_view leapLine;  // the first line of its leap list
    } calendars[] = {
        {Calendar::Shamsi, "1403/01/01", "4"},
        {Calendar::Miladi, "2024/03/20", "4"},
        {Calendar::Qamari, "1445/09/11", "2"},
    };
    for (const auto& c : calendars) {
        const std::string word(tarvex::cli::WordOf(c.calendar));
        EXPECT_EQ(tarvex::cli::CalendarNamed(word), c.calendar);
        const std::string leap = runCli({"leap", word}).out;
        EXPECT_EQ(leap.substr(0, leap.find('\n')), c.leapLine) << word;
        const CliRun cross = runCli({"cross", word, c.date});
        EXPECT_EQ(cross.status, 0) << word;
        EXPECT_NE(cross.out.find("1403/01/01\t1445/09/11\t2024/03/20\t"), std::string::npos)
            << cross.out;
        const std::string prefixed = word + ":" + std::string(c.date);
        EXPECT_EQ(runCli({"diff", prefixed, "1403/01/02", "--in", word}).out.substr(0, 2), "1\t")
            << word;
        for (const auto& other : calendars) {
            const std::string direction =
                word + "-" + std::string(tarvex::cli::WordOf(other.calendar));
            const CliRun r = runCli({"convert", direction, c.date});
            if (other.calendar == c.calendar) {
                EXPECT_EQ(r.err, "tarvex-cli: unknown direction '" + direction +
                                     "' (see tarvex-cli convert --help)\n");
            } else {
                EXPECT_EQ(r.status, 0) << direction;
                EXPECT_TRUE(r.out.starts_with(other.date)) << direction << r.out;
            }
        }
    }
    const struct {
        std::vector<std::string_view> args;
        std::string_view err;
    } refused[] = {
        {{"leap", "julian"},
         "tarvex-cli: leap needs shamsi, qamari or miladi (see tarvex-cli leap --help)\n"},
        {{"year", "qamari", "1445"},
         "tarvex-cli: year needs shamsi or miladi and a YEAR (see tarvex-cli year --help)\n"},
        {{"cross", "Shamsi", "1403/01/01"},
         "tarvex-cli: cross takes shamsi, qamari or miladi (see tarvex-cli cross --help)\n"},
        {{"diff", "1403/01/01", "1403/01/02", "--in", "julian"},
         "tarvex-cli: --in needs shamsi, miladi or qamari (see tarvex-cli diff --help)\n"},
        {{"diff", "julian:1403/01/01", "1403/01/02"},
         "tarvex-cli: a date is Y/M/D, or miladi:, qamari: or shamsi: before it (see tarvex-cli "
         "diff "
         "--help)\n"},
        {{"convert", "shamsi-julian", "1403/01/01"},
         "tarvex-cli: unknown direction 'shamsi-julian' (see tarvex-cli convert --help)\n"},
        {{"convert", "shamsi", "1403/01/01"},
         "tarvex-cli: unknown direction 'shamsi' (see tarvex-cli convert --help)\n"},
        {{"ics", "miladi:2024/01/01"},
         "tarvex-cli: ics needs DATE as YYYY/MM/DD, with qamari: before a Qamari date (see "
         "tarvex-cli ics --help)\n"},
    };
    for (const auto& r : refused) {
        const CliRun run = runCli(r.args);
        EXPECT_EQ(run.status, 2) << r.args[0];
        EXPECT_EQ(run.err, r.err);
    }
}

}  // namespace
