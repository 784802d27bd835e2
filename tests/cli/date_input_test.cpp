// tarvex-cli's reading of date words: lenient by default on every command that takes a date,
// by position with --strict; a word that is not a date, or a field out of range, gets the same
// refusal either way.
#include "cli/date_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "commands/date_entry.h"
#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

TEST(CliDateInput, LenientWordsWrittenOutAsYearMonthDay) {
    const struct {
        std::string_view word;
        std::optional<std::string_view> text;
    } cases[] = {
        {"1403/1/1", "1403/01/01"},   {"1403-01-01", "1403/01/01"}, {"1403-1-9", "1403/01/09"},
        {"1403/12/9", "1403/12/09"},  {"1403/01/01", "1403/01/01"}, {"01403/1/01", "01403/01/01"},
        {"1/1/1", "1/01/01"},         {"۱۴۰۳/۱/۱", "۱۴۰۳/۰۱/۰۱"},   {"١٤٠٣-١-٠١", "١٤٠٣/٠١/٠١"},
        {"1۴0٣/1/۱", "1۴0٣/01/۰۱"},   // a one-digit field takes a zero of its digit's kind
        {"1403/13/1", "1403/13/01"},  // out of range: left to the checks
        {"1403/0/0", "1403/00/00"},   {"", std::nullopt},           {"1403", std::nullopt},
        {"1403/1", std::nullopt},     {"1403/1-1", std::nullopt},   {"1403-1/1", std::nullopt},
        {"1403/123/1", std::nullopt}, {"1403/1/123", std::nullopt}, {"/1/1", std::nullopt},
        {"1403//1", std::nullopt},    {"1403/1/", std::nullopt},    {" 1403/1/1", std::nullopt},
        {"1403/1/1 ", std::nullopt},  {"+1403/1/1", std::nullopt},  {"-1403/1/1", std::nullopt},
        {"1403.1.1", std::nullopt},   {"1403/1/1/1", std::nullopt}, {"a/1/1", std::nullopt},
        {"1403/1/1\r", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::u16string word = tarvex::Utf8ToUtf16(c.word);
        const std::optional<std::u16string> text = tarvex::cli::LenientDateText(word);
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.word;
        if (c.text) {
            EXPECT_EQ(tarvex::Utf16ToUtf8(*text), *c.text) << c.word;
        }
        // --strict, and a word of no lenient shape, go as typed.
        EXPECT_EQ(tarvex::cli::DateInput(c.word, true), word) << c.word;
        EXPECT_EQ(tarvex::cli::DateInput(c.word, false), text ? *text : word) << c.word;
    }
}

class CliDateWords : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "Asia/Tehran", 1);
        ::tzset();
    }
};

// Every command that takes a date, with {} where the date goes: a lenient word answers as the
// date written plainly; with --strict it is read by position and refused as the window refuses
// it; a plain date answers the same either way.
TEST_F(CliDateWords, EveryCommandReadsLenientDatesUnlessStrict) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view lenient;
        std::string_view plain;
    } cases[] = {
        {{"convert", "shamsi-miladi", "{}"}, "1403/1/1", "1403/01/01"},
        {{"convert", "qamari-miladi", "{}"}, "١٤٤٦-٩-١", "١٤٤٦/٠٩/٠١"},
        {{"cross", "shamsi", "{}"}, "۱۴۰۳-۱۲-۲۹", "۱۴۰۳/۱۲/۲۹"},
        {{"cross", "miladi", "{}"}, "2024/2/29", "2024/02/29"},
        {{"day-of", "{}"}, "2024-3-20", "2024/03/20"},
        {{"--now", "2024-03-20T12:00:00+03:30", "elapsed", "{}", "10:00:00"},
         "1403/1/1",
         "1403/01/01"},
        {{"diff", "{}", "miladi:2025/03/21"}, "1403-6-31", "1403/06/31"},
        {{"diff", "1403/01/01", "qamari:{}"}, "1446/9/1", "1446/09/01"},
        {{"add", "{}", "1", "month"}, "1403/6/31", "1403/06/31"},
        {{"--now", "2024-03-20T12:00:00Z", "ics", "{}", "--years", "2", "--title", "t"},
         "1403/1/1",
         "1403/01/01"},
        {{"--now", "2024-03-20T12:00:00Z", "ics", "qamari:{}", "--years", "2", "--title", "t"},
         "1446-9-1",
         "1446/09/01"},
        {{"events", "{}", "1403/01/02"}, "1403/1/1", "1403/01/01"},
        {{"events", "1403/01/01", "{}"}, "1403-1-2", "1403/01/02"},
    };
    const auto runWith = [](std::vector<std::string_view> args, std::string_view date,
                            bool strict) {
        std::vector<std::string> words;
        for (std::string_view arg : args) {
            std::string word(arg);
            if (const std::size_t at = word.find("{}"); at != std::string::npos)
                word.replace(at, 2, date);
            words.push_back(word);
        }
        if (strict)
            words.emplace_back("--strict");
        return runCli(std::vector<std::string_view>(words.begin(), words.end()));
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.args[0] == "--now" ? c.args[2] : c.args[0]) + " " +
                                 std::string(c.lenient);
        const CliRun plain = runWith(c.args, c.plain, false);
        ASSERT_EQ(plain.status, 0) << name << plain.err;
        EXPECT_EQ(runWith(c.args, c.plain, true), plain) << name;
        const CliRun lenient = runWith(c.args, c.lenient, false);
        EXPECT_EQ(lenient.status, 0) << name << lenient.err;
        // Every answer is the plain date's: cross shows the date as it was read.
        EXPECT_EQ(lenient.out, plain.out) << name;
        EXPECT_EQ(lenient.err, "") << name;
        // Read by position, the word is refused, or read as other fields (day-of and elapsed
        // take what the window's formula makes of it).
        EXPECT_NE(runWith(c.args, c.lenient, true), plain) << name;
    }
    EXPECT_EQ(runCli({"cross", "shamsi", "۱۴۰۳-۱۲-۲۹"}).out,
              "۱۴۰۳/۱۲/۲۹\t1446/09/20\t2025/03/19\tچهارشنبه\t\t\t\n");
}

// A word that is not a date, or names a day that is none, gets the program's own refusal; where
// the lenient reading does not take the word, the same one as with --strict.
TEST_F(CliDateWords, WhatIsNotADateIsRefusedAsBefore) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view out;
        std::string_view err;
        int status;
        bool sameWhenStrict = true;
    } cases[] = {
        {{"convert", "shamsi-miladi", "1403/1-1"},
         "error\tقالب بندي تاريخ ورودي صحيح نيست\n",
         "",
         1},
        {{"convert", "shamsi-miladi", "abc"}, "error\tتاريخ ورودي صحيح نيست\n", "", 1},
        {{"convert", "shamsi-miladi", "1403/13/1"},
         "error\tتاریخ ورودی صحیح نمی باشد\n",
         "",
         1,
         false},
        {{"convert", "miladi-shamsi", "2023/2/29"},
         "error\tسال ميلادي مورد نظر کبيسه نمي باشد\n",
         "",
         1,
         false},
        {{"cross", "shamsi", "1403/1/123"}, "", "قالب بندي تاريخ ورودي صحيح نيست\n", 1},
        {{"diff", "1403.1.1", "1403/01/02"}, "", "قالب بندي تاريخ ورودي صحيح نيست\n", 1},
    };
    for (const auto& c : cases) {
        for (const bool strict : {false, true}) {
            if (strict && !c.sameWhenStrict)
                continue;  // read by position, the word is refused for its form
            std::vector<std::string_view> args = c.args;
            if (strict)
                args.push_back("--strict");
            const CliRun r = runCli(args);
            EXPECT_EQ(r.out, c.out) << c.args.back();
            EXPECT_EQ(r.err, c.err) << c.args.back();
            EXPECT_EQ(r.status, c.status) << c.args.back();
        }
    }
    const CliRun events = runCli({"events", "1403/1/32", "1403/02/01"});
    EXPECT_EQ(events.status, 2);
    EXPECT_TRUE(tarvex::test::isUsageErrorLine(events.err)) << events.err;
}

// --strict is an option of the commands that read dates, after the command's name.
TEST(CliDateInput, StrictIsACommandOption) {
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"--strict", "convert", "shamsi-miladi", "1403/01/01"},
             {"leap", "shamsi", "--strict"},
             {"month", "1403", "1", "--strict"}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
