// tarvex-cli diff and add: one tab-separated line each, refusals on standard error with status 1,
// mistaken words as usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_texts.h"
#include "commands/date_arithmetic_texts.h"
#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;
namespace texts = tarvex::date_arithmetic_texts;

TEST(CliDateArithmetic, LinesOfDiffAndAdd) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
    };
    const Case cases[] = {
        // Days; years, months, days; weeks, days.
        {{"diff", "1403/01/01", "1404/01/01"}, "365\t1\t0\t0\t52\t1\n"},
        {{"diff", "1404/01/01", "1403/01/01"}, "-365\t-1\t0\t0\t-52\t-1\n"},
        {{"diff", "1403/01/31", "1403/02/30"}, "30\t0\t0\t30\t4\t2\n"},
        {{"diff", "miladi:2024/01/31", "miladi:2024/03/01"}, "30\t0\t1\t1\t4\t2\n"},
        {{"diff", "miladi:2024/01/31", "miladi:2024/03/01", "--in", "shamsi"},
         "30\t0\t1\t0\t4\t2\n"},
        {{"diff", "shamsi:1403/01/01", "qamari:1445/09/11"}, "0\t0\t0\t0\t0\t0\n"},
        {{"diff", "qamari:1446/01/30", "qamari:1446/02/29"}, "29\t0\t1\t0\t4\t1\n"},
        // Persian digits in the date.
        {{"diff", "۱۴۰۳/۰۱/۰۱", "1403/01/11"}, "10\t0\t0\t10\t1\t3\n"},
        // The date in its calendar, and its weekday (1403/01/01 was Wednesday 20 March 2024).
        {{"add", "1403/06/31", "1", "month"}, "1403/07/30\tدوشنبه\n"},
        {{"add", "1403/01/31", "1", "months"}, "1403/02/31\tدوشنبه\n"},
        {{"add", "1404/12/30", "1", "year"}, "1405/12/29\tشنبه\n"},
        {{"add", "1404/12/30", "-1", "years"}, "1403/12/29\tچهارشنبه\n"},
        {{"add", "1403/01/01", "-2", "weeks"}, "1402/12/16\tچهارشنبه\n"},
        {{"add", "miladi:2024/02/29", "1", "year"}, "2025/02/28\tجمعه\n"},
        {{"add", "qamari:1446/01/30", "1", "month"}, "1446/02/29\tسه شنبه\n"},
        {{"add", "1403/01/01", "۱۰", "days"}, "1403/01/11\tشنبه\n"},
        // The rules in force: 1403 is the official rule's leap year.
        {{"--shamsi", "official", "add", "1403/12/30", "1", "day"}, "1404/01/01\tجمعه\n"},
        {{"--qamari-offset", "1", "diff", "1403/01/01", "qamari:1445/09/11"},
         "-1\t0\t0\t-1\t0\t-1\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r, (CliRun{0, c.out, ""})) << c.args[1] << " " << c.args[2];
    }
}

TEST(CliDateArithmetic, RefusalsAndUsageErrors) {
    namespace common = tarvex::command_texts;
    struct Case {
        std::vector<std::string_view> args;
        std::string_view refusal;  // empty for a usage error
    };
    const Case cases[] = {
        {{"diff", "1403/07/31", "1403/01/01"}, common::kDateWrong},
        {{"diff", "1403/01/01", "miladi:2023/02/29"}, tarvex::messages::kMiladiNotLeap},
        {{"diff", "1/01/01", "1403/01/01", "--in", "qamari"}, texts::kNoQamariDate},
        {{"add", "4000/01/01", "1", "year"}, texts::kOutsideRange},
        {{"add", "1/01/01", "-1", "day"}, texts::kOutsideRange},
        {{"add", "1/01/01", "-1", "day", "--lang", "1"}, texts::kOutsideRangeEnglish},
        {{"add", "1403/01/01", "1.5", "days"}, texts::kEnterCount},
        {{"add", "1403/01/01", "99999999999999999999999", "days"}, texts::kOutsideRange},
        // Usage errors.
        {{"diff", "1403/01/01"}, {}},
        {{"diff", "julian:1403/01/01", "1403/01/01"}, {}},
        {{"diff", "1403/01/01", "1403/01/01", "--in", "lunar"}, {}},
        {{"add", "1403/01/01", "1", "fortnight"}, {}},
        {{"add", "1403/01/01", "1"}, {}},
        {{"add", "1403/01/01", "1", "day", "--in", "miladi"}, {}},
        {{"diff", "1403/01/01", "1403/01/02", "--lang", "x"}, {}},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        const std::string what = std::string(c.args[1]) + " " + std::string(c.args.back());
        EXPECT_EQ(r.out.empty(), r.status != 0) << what;
        if (c.refusal.empty()) {
            EXPECT_EQ(r.status, 2) << what;
            EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << what << ": " << r.err;
        } else {
            EXPECT_EQ(r, (CliRun{1, "", std::string(c.refusal) + "\n"})) << what;
        }
    }
}

TEST(CliDateArithmetic, HelpNamesTheFieldsAndTheMonthEndRule) {
    const CliRun add = runCli({"add", "--help"});
    EXPECT_EQ(add.status, 0);
    EXPECT_NE(add.out.find("last day"), std::string::npos);
    const CliRun diff = runCli({"help", "diff"});
    EXPECT_NE(diff.out.find("--in"), std::string::npos);
    EXPECT_NE(runCli({"--help"}).out.find("\n  add DATE N UNIT"), std::string::npos);
}

}  // namespace
