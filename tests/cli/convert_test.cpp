// tarvex-cli convert through its streams: lines out, messages on standard error, exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tarvex/version.h"
#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;

CliRun run(std::vector<std::string_view> args, std::string_view input = {}) {
    return tarvex::test::runCli(std::move(args), input);
}

TEST(CliConvert, DatesFromTheCommandLine) {
    const CliRun r = run({"convert", "shamsi-miladi", "1403/01/01", "1/01/01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "2024/03/20\tچهارشنبه\t\tکبيسه\t20مارس2024\n"
              "622/03/22\tجمعه\t\t\t22مارس622\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliConvert, StandardInputLinesWithCarriageReturnsAndEmptyLines) {
    const CliRun r = run({"convert", "miladi-shamsi", "--lang", "1"},
                         "2024/03/21\r\n\n2023/02/29\n\xDB\xB2\xDB\xB0\xDB\xB2\xDB\xB4/03/20");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "1403/01/02\tTursday\tکبيسه\t\t02فروردين1403\n"
              "error\tلطفا تاریخ را وارد کنید\n"
              "error\tسال ميلادي مورد نظر کبيسه نمي باشد\n"
              "1403/01/01\tWednesday\tکبيسه\t\t01فروردين1403\n");
}

// A line longer than any date is answered as too long, wherever it ends: within a block of
// the reading, beyond it, or at the end of the input with no line break.
TEST(CliConvert, ALineTooLongIsAnsweredAndTheRunGoesOn) {
    const std::string longest(4096, '1');
    const std::string tooLong(4097, '1');
    const std::string beyondABlock(3 << 20, 'x');
    const auto alone = [](std::string_view line) {
        return run({"convert", "shamsi-miladi"}, line).out;
    };
    const CliRun r =
        run({"convert", "shamsi-miladi"}, "1403/01/01\n" + tooLong + "\n" + longest + "\n" +
                                              beyondABlock + "\r\n1403/01/02\n" + beyondABlock);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, alone("1403/01/01") + "error\tline too long\n" + alone(longest) +
                         "error\tline too long\n" + alone("1403/01/02") + "error\tline too long\n");
    EXPECT_EQ(r.err,
              "tarvex-cli: line 2 of standard input is longer than 4096 bytes\n"
              "tarvex-cli: line 4 of standard input is longer than 4096 bytes\n"
              "tarvex-cli: line 6 of standard input is longer than 4096 bytes\n");
}

TEST(CliConvert, ARefusalWithoutMessageStillFails) {
    const CliRun r = run({"convert", "shamsi-miladi", "--lang", "1", "5000/01/01"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "error\t\n");
}

TEST(CliConvert, EngineMessagesGoToStandardError) {
    const CliRun r = run({"convert", "miladi-qamari", "623/-9/05"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\t\t\t\t\n");
    EXPECT_EQ(r.err,
              "تاريخ ميلادي بايد بعد از 18 جولاي سال 622 باشد\n"
              "تاريخ مورد نظر صحيح نمي باشد\n");
}

TEST(CliConvert, UsageErrors) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {{}, "a command is missing (see tarvex-cli --help)"},
        {{"convert"}, "convert needs a DIRECTION (see tarvex-cli convert --help)"},
        {{"convert", "shamsi-julian", "1403/01/01"},
         "unknown direction 'shamsi-julian' (see tarvex-cli convert --help)"},
        {{"convert", "shamsi-miladi", "--lang"},
         "--lang needs a value (see tarvex-cli convert --help)"},
        {{"convert", "shamsi-miladi", "--lang", "x"},
         "--lang needs a whole number (see tarvex-cli convert --help)"},
        {{"convert", "shamsi-miladi", "--lang=1x"},
         "--lang needs a whole number (see tarvex-cli convert --help)"},
        {{"convert", "shamsi-miladi", "--save", "f", "1403/01/01"},
         "unknown option '--save' (see tarvex-cli convert --help)"},
        {{"--lang", "1", "convert", "shamsi-miladi"},
         "unknown option '--lang' (see tarvex-cli --help)"},
        {{"frobnicate"}, "unknown command 'frobnicate' (see tarvex-cli --help)"},
        {{"--now", "yesterday", "convert", "--help"},
         "--now needs an ISO 8601 moment (see tarvex-cli --help)"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "tarvex-cli: " + std::string(c.err) + "\n");
        EXPECT_EQ(r.out, "");
    }
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("convert DIRECTION"), std::string::npos);
    const CliRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarvex-cli " + std::string(tarvex::kVersion) + "\n");
    EXPECT_EQ(version.err, "");
}

}  // namespace
