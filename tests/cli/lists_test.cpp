// tarvex-cli's lists: lines on standard output, the window's file layouts with --save, refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::runCli;

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliLists, LinesOfEachList) {
    EXPECT_EQ(lineCount(runCli({"leap", "shamsi"}).out), 969u);
    EXPECT_EQ(runCli({"leap", "qamari"}).out.substr(0, 5), "2\n5\n7");
    EXPECT_EQ(lineCount(runCli({"year", "shamsi", "1404"}).out), 366u);
    EXPECT_EQ(runCli({"year", "shamsi", "۱۴۰۴", "--lang", "1"}).out.rfind("Tursday\t۱۴۰۴/1/1\n", 0),
              0u);
    EXPECT_EQ(runCli({"year", "miladi", "1984"}).out.rfind("يکشنبه\t1984/01/01\n", 0), 0u);
    const auto fridays = runCli({"table", "1403", "--weekday", "جمعه"});
    EXPECT_EQ(fridays.status, 0);
    EXPECT_EQ(lineCount(fridays.out), 53u);
    EXPECT_EQ(runCli({"animal", "1403"}).out, "نهنگ\n");
    EXPECT_EQ(lineCount(runCli({"zodiac"}).out), 12u);
    EXPECT_EQ(runCli({"year-detail", "25*"}).out, "646-647\tميلادي\nسال\tاسب\n");
}

TEST(CliLists, SaveWritesTheWindowsLayout) {
    char pattern[] = "/tmp/tarvex-cli-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string leap = std::string(pattern) + "/leap.txt";
    const std::string year = std::string(pattern) + "/year.txt";
    EXPECT_EQ(runCli({"leap", "qamari", "--save", leap}).status, 0);
    EXPECT_EQ(runCli({"year", "shamsi", "1403", "--save", year}).status, 0);
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    EXPECT_EQ(read(leap).size(), 8667u);
    EXPECT_EQ(read(year).substr(0, 4), "\xFF\xFE\xFF\xFF");
    const auto failed = runCli({"leap", "miladi", "--save", std::string(pattern) + "/no/dir/x"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err.rfind("فایل ذخیره نشد.", 0), 0u);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

TEST(CliLists, RefusedYearsAndMistakes) {
    const auto refused = runCli({"year", "shamsi", "4001"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "تاریخ ورودی صحیح نمی باشد\n");
    EXPECT_EQ(runCli({"year", "shamsi", "0", "--lang", "1"}).err, "Incorrect Year.\n");
    EXPECT_EQ(runCli({"table", "abc"}).status, 1);
    EXPECT_EQ(runCli({"animal", "5000"}).status, 1);
    for (const auto& args :
         std::vector<std::vector<std::string_view>>{{"leap"},
                                                    {"leap", "julian"},
                                                    {"year", "shamsi"},
                                                    {"table", "1403", "--weekday", "x"},
                                                    {"table", "1403", "--save"},
                                                    {"year", "shamsi", "1403", "--lang", "x"}}) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
