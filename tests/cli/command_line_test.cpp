// tarvex-cli's command line: an option's value joined by "=" or as the next word, each command's
// own help, and help COMMAND.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
