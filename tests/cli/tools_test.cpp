// tarvex-cli's date tools with a fixed moment: one line per result, refusals on standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;

// Passes the arguments and the optional standard input straight to runCli; with no input given,
// the run gets an empty standard input.
CliRun run(std::vector<std::string_view> args, std::string_view input = {}) {
    return tarvex::test::runCli(std::move(args), input);
}

// Setting TZ and calling tzset before every test fixes local time for every --now moment; for
// example 2024-03-20T21:00:00Z is 00:30 on 21 March in Tehran, which is why today answers
// 1403/01/02 and 2024/03/21.
class CliTools : public ::testing::Test {
  protected:
    // Local time is the moment in the environment's time zone; Tehran is 3:30 ahead.
    void SetUp() override {
        ::setenv("TZ", "Asia/Tehran", 1);
        ::tzset();
    }
};

// Each case pins the whole of standard output and exit status 0; the label is only the first
// argument, which for the --now rows is "--now" itself.
TEST_F(CliTools, LinesOfEachCommand) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
    };
    // The elapsed row is a worked span: 12:00 at +03:30 on 2024/03/20, which is 1403/01/01, less
    // 10:00:00 local on that day is two hours, so 7200 seconds.
    const Case cases[] = {
        {{"cross", "shamsi", "1403/01/01"},
         "1403/01/01\t1445/09/11\t2024/03/20\tچهارشنبه\t\tکبيسه\tکبيسه\n"},
        {{"cross", "miladi", "622/07/17"}, "1/04/25\t0/00/00\t622/07/17\tچهارشنبه\t\t\t\n"},
        {{"daynum", "1"}, "1/01/01\tدوشنبه\n"},
        {{"day-of", "2000/01/01"}, "730120\n"},
        {{"day-of", "2024/00/15"}, "738870\n"},  // month 0 by the formula, not 15 December
        {{"iso", "2021", "1", "1"}, "2020-53-5\n"},
        {{"iso", "2005", "1", "1"}, "2004-53-6\n"},  // a Saturday after a leap year
        {{"nth", "-1", "5", "3", "2024"}, "2024/03/29\tجمعه\n"},
        {{"--now", "2024-03-20T21:00:00Z", "today"},
         "1403/01/02\tشمسي\n1445/09/12\tهجري قمري\n2024/03/21\tميلادي\n2\n363\n"
         "پنج شنبه\nنهنگ\n"},
        {{"--now", "2024-03-20T12:00:00+03:30", "elapsed", "1403/01/01", "10:00:00"},
         "7200\t تقريباٍ 0.00سال\n"},
        {{"--now", "2024-03-20T08:30:00Z", "future", "0"},
         "1403/01/01\tشمسی\n1445/09/11\tقمری\n2024/03/20\tمیلادی\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        // Standard error goes into the message so that an unexpected refusal shows its text.
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
}

// At 23:30Z the run must print 25 lines; only the first line and the lines for two cities are
// pinned, and the rest are counted but not read.
TEST_F(CliTools, WorldClockAtAFixedMoment) {
    const CliRun r = run({"--now", "2024-03-20T23:30:00Z", "world-clock", "--daylight"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> lines;
    // Splits at each '\n'; any text after the last line feed is not collected, so an unterminated
    // last line would make the count fall short.
    for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(r.out.substr(start, end - start));
    }
    // ASSERT rather than EXPECT, so the indexing below never runs past the end.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "22:30:00");
    EXPECT_EQ(lines[1], "توکيو\t7:30:00");
    EXPECT_EQ(lines[17], "برلين\t23:30:00");
}

// Refusals exit with status 1 and an exact message; usage errors exit with status 2 and are
// checked only for the shape of their line; in both cases standard output must stay empty.
TEST_F(CliTools, RefusalsAndUsage) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
        const char* err;  // the whole of standard error, or nullptr for a usage error
    };
    const Case cases[] = {
        {{"cross", "qamari", "4123/06/04"}, 1, "تاريخ  ورودی بعد از سال 4000 شمسي است\n"},
        {{"daynum", "0"}, 1, "تعداد روز را وارد کنيد\n"},
        {{"daynum", "abc"}, 1, "Enter a positive integer.\n"},
        {{"iso", "2024", "13", "1"}, 1, "ماه را وارد کنيد\n"},
        {{"--now", "2024-03-20T12:00:00Z", "elapsed", "1404/01/01", "00:00:00"},
         1,
         "تاریخ ورودی صحیح نمی باشد\n"},
        {{"--now", "2024-03-20T12:00:00Z", "future", "4294967295"},
         1,
         "تاريخ ورودي بعد از سال 4000 شمسي است\n"},
        {{"cross", "julian", "1403/01/01"}, 2, nullptr},
        {{"nth", "1", "7", "3", "2024"}, 2, nullptr},
        {{"elapsed", "1403/01/01", "25:00:00"}, 2, nullptr},
        {{"--now", "yesterday", "today"}, 2, nullptr},
        {{"world-clock", "--summer"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        // A null err selects the usage-line check instead of an exact comparison.
        if (c.err) {
            EXPECT_EQ(r.err, c.err) << c.args[0];
        } else {
            EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << c.args[0] << ": " << r.err;
        }
    }
}

}  // namespace
