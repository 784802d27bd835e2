// tarvex-cli month: the grid as cal draws it in English and in Persian, the Esfand of leap years
// under both Shamsi rules, the ends of the range, mistaken arguments, today marked on a terminal
// only, and the grid against the window's page across the range under every rule.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/rules.h"
#include "month/month_page.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/own_config_folder.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

constexpr int kWeek = 7;
constexpr std::size_t kHeadLines = 4;   // three header lines and the weekdays
constexpr std::size_t kColumnStep = 4;  // three columns of a day and a blank
constexpr std::string_view kLeftToRightMark = "\xE2\x80\x8E";

// A grid read back: its head lines and each week's day numbers, Saturday first, 0 where a column
// is empty.
struct Grid {
    std::vector<std::string> head;
    std::vector<std::array<int, kWeek>> weeks;
};

// Persian digits (two bytes each, one column) as ASCII, so that bytes stand for columns.
std::string asciiDigits(std::string_view text) {
    std::string ascii;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\xDB' && i + 1 < text.size() && text[i + 1] >= '\xB0' &&
            text[i + 1] <= '\xB9') {
            ascii += static_cast<char>('0' + (text[i + 1] - '\xB0'));
            ++i;
        } else {
            ascii += text[i];
        }
    }
    return ascii;
}

Grid readGrid(const std::string& out, bool rightToLeft) {
    Grid grid;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (grid.head.size() < kHeadLines) {
            grid.head.push_back(line);
            continue;
        }
        const std::string text = asciiDigits(line);
        std::array<int, kWeek> week{};
        for (int position = 0; position < kWeek; ++position) {
            const std::size_t start = position * kColumnStep;
            if (start >= text.size())
                break;
            std::string_view field = std::string_view(text).substr(start, 3);
            EXPECT_TRUE(start < kColumnStep || text[start - 1] == ' ') << line;
            while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
            int day = 0;
            if (!field.empty()) {
                EXPECT_EQ(std::from_chars(field.data(), field.data() + field.size(), day).ptr,
                          field.data() + field.size())
                    << line;
            }
            week[rightToLeft ? kWeek - 1 - position : position] = day;
        }
        grid.weeks.push_back(week);
    }
    return grid;
}

class CliMonth : public tarvex::test::OwnConfigFolder {};

// Farvardin 1404 began on Friday 21 March 2025: six weeks, the 1st alone in the last column.
TEST_F(CliMonth, FarvardinAsCalDrawsIt) {
    const CliRun english = runCli({"--shamsi", "official", "month", "1404", "1", "--lang", "1"});
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.err, "");
    EXPECT_EQ(english.out,
              "Farvardin 1404\n"
              "March – April 2025\n"
              "Ramadan – Shawwal 1446\n"
              "Sat Sun Mon Tue Wed Thu Fri\n"
              "                          1\n"
              "  2   3   4   5   6   7   8\n"
              "  9  10  11  12  13  14  15\n"
              " 16  17  18  19  20  21  22\n"
              " 23  24  25  26  27  28  29\n"
              " 30  31\n");

    // Persian: Saturday at the right, Persian digits, the weekday initials each behind a mark.
    std::string weekdays(kLeftToRightMark);
    for (const std::string_view initial : {"ج", "پ", "چ", "س", "د", "ي", "ش"}) {
        weekdays += weekdays.size() == kLeftToRightMark.size() ? "  " : "   ";
        weekdays += initial;
        weekdays += kLeftToRightMark;
    }
    const CliRun persian = runCli({"--shamsi", "official", "month", "1404", "1"});
    EXPECT_EQ(persian.status, 0);
    EXPECT_EQ(persian.out,
              "فروردين ۱۴۰۴\n"
              "مارس – آوريل ۲۰۲۵\n"
              "رمضان – شوال ۱۴۴۶\n" +
                  weekdays +
                  "\n"
                  "  ۱\n"
                  "  ۸   ۷   ۶   ۵   ۴   ۳   ۲\n"
                  " ۱۵  ۱۴  ۱۳  ۱۲  ۱۱  ۱۰   ۹\n"
                  " ۲۲  ۲۱  ۲۰  ۱۹  ۱۸  ۱۷  ۱۶\n"
                  " ۲۹  ۲۸  ۲۷  ۲۶  ۲۵  ۲۴  ۲۳\n"
                  "                     ۳۱  ۳۰\n");
    // Typed in Persian digits, the same month.
    EXPECT_EQ(runCli({"--shamsi", "official", "month", "۱۴۰۴", "۱"}), persian);
}

// Months of real years and the ends of the range: the days 1 to the month's length in order from
// the column of the 1st's weekday, and the header. Shahrivar 1404 began on Saturday 23 August
// 2025 and Esfand 1403 on Wednesday 19 February 2025; 1403 had 30 Esfand under the official rule,
// 1404 under the arithmetic one; Shamsi year 1 began on a Friday, before the first Qamari day.
TEST_F(CliMonth, MonthsOfRealYearsAndTheEnds) {
    struct Case {
        const char* shamsi;
        const char* year;
        const char* month;
        int firstColumn;  // -1: not checked
        int days;
        const char* header;  // the three header lines, or nullptr
    } const cases[] = {
        {"official", "1404", "6", 0, 31,
         "Shahrivar 1404\nAugust – September 2025\nSafar – Rabi' al-Awwal 1447"},
        {"official", "1403", "12", 4, 30,
         "Esfand 1403\nFebruary – March 2025\nSha'ban – Ramadan 1446"},
        {"arithmetic", "1403", "12", 4, 29, nullptr},
        {"arithmetic", "1404", "12", 5, 30, nullptr},
        {"official", "1404", "12", 6, 29, nullptr},
        {"official", "1", "1", 6, 31, "Farvardin 1\nMarch – April 622\n"},
        {"arithmetic", "1", "1", 6, 31, "Farvardin 1\nMarch – April 622\n"},
        {"official", "4000", "12", -1, 29,
         "Esfand 4000\nFebruary – March 4622\nJumada al-Ula – Jumada al-Akhirah 4123"},
        {"arithmetic", "4000", "12", -1, 29,
         "Esfand 4000\nFebruary – March 4622\nJumada al-Ula – Jumada al-Akhirah 4123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shamsi) + " " + c.year + "/" + c.month);
        const CliRun r = runCli({"--shamsi", c.shamsi, "month", c.year, c.month, "--lang", "1"});
        ASSERT_EQ(r.status, 0);
        const Grid grid = readGrid(r.out, false);
        ASSERT_EQ(grid.head.size(), kHeadLines);
        if (c.header) {
            EXPECT_EQ(grid.head[0] + "\n" + grid.head[1] + "\n" + grid.head[2], c.header);
        }
        EXPECT_EQ(grid.head[3], "Sat Sun Mon Tue Wed Thu Fri");
        // The cells in order: empty up to the 1st, the days in order, empty after the last.
        std::vector<int> cells;
        for (const auto& week : grid.weeks) cells.insert(cells.end(), week.begin(), week.end());
        std::size_t first = 0;
        while (first < cells.size() && cells[first] == 0) ++first;
        ASSERT_LT(first, std::size_t{kWeek}) << r.out;
        if (c.firstColumn >= 0) {
            EXPECT_EQ(first, std::size_t(c.firstColumn));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool inMonth = i >= first && i < first + c.days;
            EXPECT_EQ(cells[i], inMonth ? static_cast<int>(i - first) + 1 : 0) << r.out;
        }
        EXPECT_EQ(grid.weeks.size(), (first + c.days + kWeek - 1) / kWeek) << r.out;
    }
}

TEST_F(CliMonth, MistakenArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"month", "0", "1"},
        {"month", "4001", "1"},
        {"month", "1404", "0"},
        {"month", "1404", "13"},
        {"month", "1404"},
        {"month", "x", "1"},
        {"month", "1404", "1", "1"},
        {"month", "-1404", "1"},
        {"month", "1404", "1.5"},
        {"month", "99999999999999999999", "1"},
        {"month", "1404", "1", "--lang", "x"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
    }
}

// Today is in reverse video on a terminal, the Fridays and holidays in red unless NO_COLOR is
// set; into a file the same grid is plain. Without YEAR and MONTH the month is today's.
TEST_F(CliMonth, TodayIsMarkedOnATerminalOnly) {
    const std::vector<std::string_view> args = {
        "--now", "2025-03-21T12:00:00Z", "--shamsi", "official", "month", "--lang", "1"};
    const CliRun plain = runCli(args);
    EXPECT_EQ(plain.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(plain, runCli({"--shamsi", "official", "month", "1404", "1", "--lang", "1"}));

    const std::string shown = runCli(args, {}, true).out;
    EXPECT_NE(shown.find("\n                          \x1B[7;31m1\x1B[0m\n"
                         "  \x1B[31m2\x1B[0m   \x1B[31m3\x1B[0m   \x1B[31m4\x1B[0m   5   6   7"
                         "   \x1B[31m8\x1B[0m\n"),
              std::string::npos)
        << shown;
    ::setenv("NO_COLOR", "1", 1);
    const std::string uncoloured = runCli(args, {}, true).out;
    ::unsetenv("NO_COLOR");
    EXPECT_NE(uncoloured.find("\n                          \x1B[7m1\x1B[0m\n  2   3   4   5"),
              std::string::npos)
        << uncoloured;
}

// The window's page and the CLI's grid show the same days in the same weeks, for months spread
// over the whole range under every rule, in both languages.
TEST_F(CliMonth, GridMatchesTheWindowsPage) {
    const std::array<std::pair<const char*, const tarvex::cal::ShamsiRule*>, 2> shamsiRules = {
        {{"arithmetic", &tarvex::cal::kShamsiCycleRule},
         {"official", &tarvex::cal::kShamsiOfficialRule}}};
    const std::array<std::pair<const char*, const tarvex::cal::QamariRule*>, 2> qamariRules = {
        {{"tabular", &tarvex::cal::kQamariCycleRule}, {"umalqura", &tarvex::cal::kUmmAlQuraRule}}};
    std::vector<tarvex::month::ShamsiMonth> months = {
        {1, 1}, {1, 12}, {796, 12}, {797, 12}, {1403, 12}, {1404, 12}, {4000, 1}, {4000, 12}};
    constexpr int kSpreadMonths = 8;
    // Steps prime to 4000 and to 12: the years land all over the range, the months all over the
    // year.
    constexpr int kYearStep = 2657;
    constexpr int kMonthStep = 5;
    for (int i = 0; i < kSpreadMonths; ++i)
        months.push_back({1 + (i * kYearStep) % 4000, (i * kMonthStep) % 12 + 1});

    for (const auto& [shamsiName, shamsi] : shamsiRules) {
        for (const auto& [qamariName, qamari] : qamariRules) {
            for (int offset = -2; offset <= 2; ++offset) {
                const tarvex::cal::Rules rules = {shamsi, qamari, offset};
                const std::string offsetText = std::to_string(offset);
                for (const tarvex::month::ShamsiMonth& month : months) {
                    tarvex::month::MonthPage page;
                    tarvex::month::BuildMonthPage(tarvex::month::SourceFor(rules, nullptr), month,
                                                  0, page);
                    std::vector<std::array<int, kWeek>> weeks;
                    for (int w = 0; w < tarvex::month::kWeeksOnPage; ++w) {
                        std::array<int, kWeek> week{};
                        bool any = false;
                        for (int column = 0; column < kWeek; ++column) {
                            const auto& cell = page.cells[w * kWeek + column];
                            week[column] = cell.inMonth ? cell.dates.shamsi.day : 0;
                            any = any || cell.inMonth;
                        }
                        if (any)
                            weeks.push_back(week);
                    }
                    const std::string year = std::to_string(month.year);
                    const std::string number = std::to_string(month.month);
                    for (const char* lang : {"0", "1"}) {
                        const CliRun r = runCli({"--shamsi", shamsiName, "--qamari", qamariName,
                                                 "--qamari-offset", offsetText, "month", year,
                                                 number, "--lang", lang});
                        ASSERT_EQ(r.status, 0);
                        ASSERT_EQ(readGrid(r.out, *lang == '0').weeks, weeks)
                            << shamsiName << " " << qamariName << " " << offset << " " << year
                            << "/" << number << " --lang " << lang << "\n"
                            << r.out;
                    }
                }
            }
        }
    }
}

}  // namespace
