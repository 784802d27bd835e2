// tarvex-cli's standard output as scripts read it: tabs between fields and no blanks at a line's
// end, --digits, --format field by field, --json text escaping, and --save left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/date_format.h"
#include "cli/output.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/own_config_folder.h"

namespace {

using tarvex::Calendar;
using tarvex::cli::AppendText;
using tarvex::cli::DateFormat;
using tarvex::cli::Digits;
using tarvex::test::runCli;

using Words = std::vector<std::string_view>;

constexpr std::string_view kNow = "2024-03-20T08:30:00Z";

// One command line of every command that writes lines, the month grid aside.
std::vector<Words> everyCommand() {
    return {
        {"convert", "shamsi-miladi", "1403/01/01", "1403/13/01", "۱۴۰۳/۰۱/۰۲"},
        {"cross", "shamsi", "1403/01/01"},
        {"daynum", "738965"},
        {"day-of", "2024/03/20"},
        {"iso", "2024", "3", "20"},
        {"nth", "1", "5", "3", "2024"},
        {"--now", kNow, "world-clock", "--daylight"},
        {"--now", kNow, "today"},
        {"--now", kNow, "elapsed", "1403/01/01", "10:00:00"},
        {"--now", kNow, "future", "3"},
        {"leap", "shamsi"},
        {"year", "shamsi", "1403"},
        {"year", "miladi", "2024", "--lang", "1"},
        {"table", "1403"},
        {"animal", "1403"},
        {"zodiac"},
        {"year-detail", "25*"},
        {"year-detail", "1403"},
        {"rules-diff", "1", "100"},
        {"rules-diff", "qamari", "tabular", "umalqura", "1440", "1441"},
        {"--now", kNow, "events", "1403/01/01", "1403/02/01"},
        {"diff", "1403/01/01", "1404/02/03"},
        {"add", "1403/06/31", "1", "month"},
        {"--now", kNow, "ics", "1403/01/01", "--years", "2"},
    };
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class CliOutput : public tarvex::test::OwnConfigFolder {
  protected:
    void SetUp() override {
        OwnConfigFolder::SetUp();
        ::setenv("TZ", "Asia/Tehran", 1);
        ::tzset();
    }
};

TEST_F(CliOutput, FieldsAreSeparatedByTabsAndNoLineEndsInBlanks) {
    for (const Words& words : everyCommand()) {
        const auto r = runCli(words);
        ASSERT_FALSE(r.out.empty()) << words[0] << ' ' << words[1];
        for (const std::string& line : linesOf(r.out)) {
            // The iCalendar file ends its lines in CR LF, as the format asks.
            const std::string text = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
            EXPECT_FALSE(text.ends_with(' ')) << words[0] << ": [" << text << "]";
            EXPECT_FALSE(text.starts_with(' ')) << words[0] << ": [" << text << "]";
            EXPECT_EQ(text.find("  "), std::string::npos) << words[0] << ": [" << text << "]";
        }
    }
}

TEST_F(CliOutput, DigitsFollowTheOption) {
    struct Case {
        Words words;
        std::string out;
    };
    const Case cases[] = {
        // The quick way of a plain date and the model's way of another give the same digits.
        {{"convert", "shamsi-miladi", "1403/01/01", "۱۴۰۳/۰۱/۰۱", "--digits", "persian"},
         "۲۰۲۴/۰۳/۲۰\tچهارشنبه\t\tکبيسه\t۲۰مارس۲۰۲۴\n"
         "۲۰۲۴/۰۳/۲۰\tچهارشنبه\t\tکبيسه\t۲۰مارس۲۰۲۴\n"},
        {{"convert", "shamsi-miladi", "1403/01/01", "--digits", "latin"},
         "2024/03/20\tچهارشنبه\t\tکبيسه\t20مارس2024\n"},
        {{"diff", "1403/01/01", "1404/02/03", "--digits", "persian"}, "۳۹۸\t۱\t۱\t۲\t۵۶\t۶\n"},
        {{"add", "1403/06/31", "1", "month", "--digits", "persian", "--json"},
         "{\"date\":\"۱۴۰۳/۰۷/۳۰\",\"weekday\":\"دوشنبه\"}\n"},
        {{"day-of", "2000/01/01", "--digits", "persian"}, "۷۳۰۱۲۰\n"},
    };
    for (const Case& c : cases) {
        const auto r = runCli(c.words);
        EXPECT_EQ(r.out, c.out) << c.words[0];
    }
    // The Persian month grid written in Latin digits, its columns kept.
    const auto grid = runCli({"--now", kNow, "month", "1403", "1", "--digits", "latin"}).out;
    EXPECT_EQ(linesOf(grid)[0], "فروردين 1403");
    EXPECT_EQ(linesOf(grid)[4], "  3   2   1");
    EXPECT_EQ(grid.find("\xDB\xB1"), std::string::npos);  // no Persian digit one
}

TEST(DateFormat, EachFieldOfEachCalendar) {
    struct Case {
        std::string_view spec;
        std::string_view written;
        Calendar calendar;
        bool english;
        std::string_view out;
    };
    // 1 Farvardin 1403 = 20 March 2024 = 11 Ramadan 1445, a Wednesday; 2024 and Shamsi 1403 are
    // leap years (366 days).
    const Case cases[] = {
        {"%Y|%m|%-m|%d|%-d", "1403/01/09", Calendar::Shamsi, false, "1403|01|1|09|9"},
        {"%B", "1403/01/09", Calendar::Shamsi, false, "فروردين"},
        {"%B", "1403/12/30", Calendar::Shamsi, false, "اسفند"},
        {"%B", "2024/03/20", Calendar::Miladi, false, "مارس"},
        {"%B", "1445/09/11", Calendar::Qamari, false, "رمضان"},
        {"%A", "1403/01/01", Calendar::Shamsi, false, "چهارشنبه"},
        {"%A", "1403/01/01", Calendar::Shamsi, true, "Wednesday"},
        {"%A", "2024/03/21", Calendar::Miladi, false, "پنج شنبه"},
        {"%A", "2024/03/21", Calendar::Miladi, true, "Turseday"},
        {"%A", "1445/09/11", Calendar::Qamari, false, "چهارشنبه"},
        {"%j %-j", "1403/01/01", Calendar::Shamsi, false, "001 1"},
        {"%j", "1403/12/30", Calendar::Shamsi, false, "366"},
        {"%j", "1403/07/01", Calendar::Shamsi, false, "187"},  // six months of 31 days
        {"%j", "2024/12/31", Calendar::Miladi, false, "366"},
        {"%j", "2023/12/31", Calendar::Miladi, false, "365"},
        {"%j", "1445/02/01", Calendar::Qamari, false, "031"},  // Muharram has 30 days
        {"100%% %Y", "1403/01/01", Calendar::Shamsi, false, "100% 1403"},
        {"iso", "626/03/22", Calendar::Miladi, false, "0626-03-22"},
        {"iso", "1403/01/01", Calendar::Shamsi, false, "1403-01-01"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto format = DateFormat::Read(c.spec, problem);
        ASSERT_TRUE(format) << c.spec << ": " << problem;
        std::string out;
        EXPECT_TRUE(format->write(out, c.written, c.calendar, c.english)) << c.spec;
        EXPECT_EQ(out, c.out) << c.spec << " " << c.written;
    }
    // A text that is not a date is left to be written as it is.
    std::string problem;
    const auto format = DateFormat::Read("%Y", problem);
    for (std::string_view notDate : {"0/00/00", "", "1403/13/01", "1403/01", "x/01/01"}) {
        std::string out;
        EXPECT_FALSE(format->write(out, notDate, Calendar::Shamsi, false)) << notDate;
        EXPECT_EQ(out, "");
    }
}

TEST_F(CliOutput, FormatReachesEveryDateField) {
    struct Case {
        Words words;
        std::string out;
    };
    const std::string_view f = "%-d %B %Y";
    const Case cases[] = {
        {{"convert", "shamsi-qamari", "1403/01/01", "--format", f},
         "11 رمضان 1445\tچهارشنبه\t\tکبيسه\t11رمضان1445\n"},
        {{"cross", "shamsi", "1403/01/01", "--format", f},
         "1 فروردين 1403\t11 رمضان 1445\t20 مارس 2024\tچهارشنبه\t\tکبيسه\tکبيسه\n"},
        {{"--now", kNow, "future", "0", "--format", f},
         "1 فروردين 1403\tشمسی\n11 رمضان 1445\tقمری\n20 مارس 2024\tمیلادی\n"},
        {{"add", "miladi:2024/01/31", "1", "month", "--format", "%d.%m.%Y", "--lang", "1"},
         "29.02.2024\tپنجشنبه\n"},
        {{"iso", "2024", "1", "3", "--format", "iso"}, "2024-W01-3\n"},
        {{"iso", "2020", "12", "31", "--format", "iso"}, "2020-W53-4\n"},
        {{"iso", "2024", "1", "3"}, "2024-1-3\n"},
    };
    for (const Case& c : cases) {
        const auto r = runCli(c.words);
        EXPECT_EQ(r.status, 0) << c.words[0] << r.err;
        EXPECT_EQ(r.out, c.out) << c.words[0];
    }
    const auto events =
        runCli({"--now", kNow, "events", "1403/01/01", "1403/01/01", "--format", "%j"});
    // Ramadan follows eight months of 30 and 29 days in turn: 236 days, and 11 more.
    EXPECT_EQ(events.out.rfind("001\t080\t247\t1\t", 0), 0u) << events.out;
}

TEST_F(CliOutput, TheQuickWayAndTheModelAgreeUnderEveryOption) {
    // A date typed plainly takes the quick way, the same date typed leniently the model's; the
    // lines must not differ.
    const std::vector<std::pair<std::string_view, std::string_view>> dates = {
        {"1403/01/01", "1403/1/1"}, {"1/01/01", "1-1-1"}, {"1445/12/29", "۱۴۴۵-۱۲-۲۹"}};
    const std::vector<Words> options = {
        {"--json"}, {"--format", "%A %j %B"}, {"--digits", "persian", "--json"}};
    for (std::string_view direction : {"shamsi-miladi", "qamari-shamsi", "miladi-qamari"}) {
        for (const Words& extra : options) {
            for (const auto& [plain, lenient] : dates) {
                Words quick = {"convert", direction, plain, "--lang", "1"};
                Words model = {"convert", direction, lenient, "--lang", "1"};
                quick.insert(quick.end(), extra.begin(), extra.end());
                model.insert(model.end(), extra.begin(), extra.end());
                EXPECT_EQ(runCli(quick), runCli(model)) << direction << ' ' << plain;
            }
        }
    }
}

TEST(JsonText, EscapesAndDigits) {
    struct Case {
        std::string_view text;
        Digits digits;
        bool json;
        std::string_view out;
    };
    const Case cases[] = {
        {"a\"b\\c", Digits::AsWritten, true, "a\\\"b\\\\c"},
        {"\t\n\r\b\f", Digits::AsWritten, true, "\\t\\n\\r\\b\\f"},
        {std::string_view("\x01\x1f\x7f", 3), Digits::AsWritten, true, "\\u0001\\u001f\x7f"},
        {"کبيسه €𝄞", Digits::AsWritten, true, "کبيسه €𝄞"},
        // Not UTF-8: a lone continuation byte, a cut character, an overlong form, a surrogate.
        {"a\x80z", Digits::AsWritten, true, "a\\ufffdz"},
        {"\xD8", Digits::AsWritten, true, "\\ufffd"},
        {"\xC0\xAF", Digits::AsWritten, true, "\\ufffd\\ufffd"},
        {"\xED\xA0\x80", Digits::AsWritten, true, "\\ufffd\\ufffd\\ufffd"},
        {"\xD8", Digits::AsWritten, false, "\xD8"},  // plain lines pass bytes through
        {"a\"1\t", Digits::AsWritten, false, "a\"1\t"},
        {"1403/09/10", Digits::Persian, true, "۱۴۰۳/۰۹/۱۰"},
        {"۱۴۰۳ ١٤٠٣ 09", Digits::Latin, false, "1403 1403 09"},
        {"۱۴۰۳ 09", Digits::AsWritten, false, "۱۴۰۳ 09"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendText(out, c.text, c.digits, c.json);
        EXPECT_EQ(out, c.out) << c.text;
    }
}

TEST_F(CliOutput, JsonKeepsATitleWhole) {
    const std::string title = "say \"hi\"\\\there\x01";
    const auto r =
        runCli({"--now", kNow, "ics", "1403/01/01", "--years", "1", "--json", "--title", title});
    EXPECT_EQ(r.out, "{\"uid\":\"shamsi-1403-1-1-" + r.out.substr(r.out.find("1-1-") + 4, 16) +
                         "@tarvex\",\"date\":\"2024/03/20\",\"title\":\"say \\\"hi\\\"\\\\\\there"
                         "\\u0001\"}\n");
}

TEST_F(CliOutput, ConvertRefusalsInJson) {
    const auto r = runCli({"convert", "shamsi-miladi", "--json"},
                          "1403/13/01\n" + std::string(5000, '1') + "\n1403/01/01\n");
    EXPECT_EQ(r.status, 1);
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"error\":\"تاریخ ورودی صحیح نمی باشد\"}");
    EXPECT_EQ(lines[1], "{\"error\":\"line too long\"}");
    EXPECT_EQ(lines[2].rfind("{\"result\":\"2024/03/20\",", 0), 0u);
    // The message on standard error is the same as without --json.
    EXPECT_EQ(r.err, runCli({"convert", "shamsi-miladi"},
                            "1403/13/01\n" + std::string(5000, '1') + "\n1403/01/01\n")
                         .err);
}

TEST_F(CliOutput, SaveKeepsTheWindowsBytes) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvex-output-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::vector<Words> saves = {
        {"year", "shamsi", "1403"}, {"table", "1403"}, {"leap", "shamsi"}};
    for (const Words& words : saves) {
        const std::string plain = (folder / "plain").string();
        const std::string styled = (folder / "styled").string();
        Words first = words, second = words;
        first.insert(first.end(), {"--save", plain});
        second.insert(second.end(), {"--save", styled, "--json", "--digits", "persian"});
        if (words[0] != "leap")
            second.insert(second.end(), {"--format", "%Y %B"});
        EXPECT_EQ(runCli(first).out, "");
        EXPECT_EQ(runCli(second).out, "");
        EXPECT_EQ(read(plain), read(styled)) << words[0];
        // The window's padded columns: blanks between the fields, never a tab.
        EXPECT_EQ(read(plain).find('\t'), std::string::npos) << words[0];
    }
    std::filesystem::remove_all(folder);
}

TEST(CliOutputOptions, MistakesAreUsageErrors) {
    const std::vector<Words> mistakes = {
        {"convert", "shamsi-miladi", "1403/01/01", "--digits", "arabic"},
        {"year", "shamsi", "1403", "--format", "%q"},
        {"year", "shamsi", "1403", "--format", "%Y %"},
        {"year", "shamsi", "1403", "--format", "%-B"},
        {"iso", "2024", "1", "1", "--format", "%Y"},
        {"leap", "shamsi", "--format", "%Y"},  // no date to format
        {"--json", "zodiac"},                  // an output option goes after the command
    };
    for (const Words& words : mistakes) {
        const auto r = runCli(words);
        EXPECT_EQ(r.status, 2) << words.back();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
    }
}

}  // namespace
