// tarvex-cli ics: a yearly date and a year's holidays as iCalendar files, the stamp from --now,
// the years past the range told on standard error, --save, the user's holidays, and mistakes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/own_config_folder.h"

namespace {

using tarvex::test::runCli;

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class CliIcs : public tarvex::test::OwnConfigFolder {};

TEST_F(CliIcs, WritesEachYearAsAnAllDayEvent) {
    const auto run = runCli({"--now", "2025-03-20T12:30:00+03:30", "--shamsi", "official", "ics",
                             "1403/12/30", "--title", "Eve, of; Nowruz"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(count(run.out, "BEGIN:VEVENT\r\n"), 50u);
    EXPECT_EQ(count(run.out, "DTSTAMP:20250320T090000Z\r\n"), 50u);
    EXPECT_EQ(count(run.out, "SUMMARY:Eve\\, of\\; Nowruz\r\n"), 50u);
    EXPECT_EQ(count(run.out, "RRULE"), 0u);
    EXPECT_NE(run.out.find("DTSTART;VALUE=DATE:20250320\r\nDTEND;VALUE=DATE:20250321\r\n"),
              std::string::npos);
    // The same command gives the same file.
    EXPECT_EQ(runCli({"--now", "2025-03-20T12:30:00+03:30", "--shamsi", "official", "ics",
                      "1403/12/30", "--title", "Eve, of; Nowruz"}),
              run);
    // --years, a Qamari date, Persian digits and the date as the default title.
    const auto qamari = runCli({"ics", "qamari:۱۴۴۶/۰۹/۰۱", "--years", "3"});
    EXPECT_EQ(qamari.status, 0);
    EXPECT_EQ(count(qamari.out, "BEGIN:VEVENT"), 3u);
    EXPECT_EQ(count(qamari.out, "SUMMARY:۱۴۴۶/۰۹/۰۱\r\n"), 3u);
    EXPECT_NE(qamari.out.find("DTSTART;VALUE=DATE:20250228\r\n"), std::string::npos);
    const auto ummAlQura =
        runCli({"--qamari", "umalqura", "ics", "qamari:1446/09/01", "--years", "1"});
    EXPECT_NE(ummAlQura.out.find("DTSTART;VALUE=DATE:20250301\r\n"), std::string::npos);
}

TEST_F(CliIcs, TellsTheYearsLeftOutPastTheRange) {
    const auto run = runCli({"ics", "3990/01/01"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(count(run.out, "BEGIN:VEVENT"), 11u);
    EXPECT_EQ(run.err,
              "tarvex-cli: 39 of the 50 years lie past the end of the program's range (Shamsi year "
              "4000) and are left out\n");
}

TEST_F(CliIcs, HolidaysOfAYearWithTheUsersOwn) {
    const auto shipped = runCli({"ics", "--holidays", "1404", "--lang", "1"});
    EXPECT_EQ(shipped.status, 0);
    const auto listed = runCli({"events", "1404/01/01", "1404/12/30", "--lang", "1"});
    EXPECT_EQ(count(shipped.out, "BEGIN:VEVENT"), count(listed.out, "\t1\t"));
    EXPECT_NE(shipped.out.find("SUMMARY:Nowruz\r\n"), std::string::npos);
    EXPECT_EQ(count(runCli({"ics", "--holidays", "1404"}).out, "SUMMARY:آغاز نوروز\r\n"), 1u);

    writeEventsFile("shamsi\t5\t5\t1\tروز من\tMy day\nshamsi\t5\t6\tx\ta\tb\n");
    const auto own = runCli({"ics", "--holidays", "1404", "--lang", "1"});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(count(own.out, "BEGIN:VEVENT"), count(shipped.out, "BEGIN:VEVENT") + 1);
    EXPECT_NE(own.out.find("DTSTART;VALUE=DATE:20250726\r\nDTEND;VALUE=DATE:20250727\r\n"
                           "SUMMARY:My day\r\n"),
              std::string::npos);
    EXPECT_NE(own.err.find("line 2"), std::string::npos);
}

TEST_F(CliIcs, SaveWritesTheFileAsItIs) {
    char pattern[] = "/tmp/tarvex-ics-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/a.ics";
    const std::vector<std::string_view> args = {
        "--now", "2025-01-01T00:00:00Z", "ics", "1370/06/15", "--title", "Birthday"};
    std::vector<std::string_view> saving = args;
    saving.insert(saving.end(), {"--save", path});
    const auto saved = runCli(saving);
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.out, "");
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), runCli(args).out);

    const auto failed =
        runCli({"ics", "--holidays", "1404", "--save", std::string(pattern) + "/no/dir/x.ics"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err.rfind("فایل ذخیره نشد.", 0), 0u);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

TEST_F(CliIcs, MistakesAreUsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"ics"},
             {"ics", "1403/01/01", "1404/01/01"},
             {"ics", "1403-01-01", "--strict"},
             {"ics", "miladi:2024/01/01"},
             {"ics", "1403/13/01"},
             {"ics", "1403/07/31"},
             {"ics", "qamari:1446/01/31"},
             {"ics", "4001/01/01"},
             {"ics", "qamari:4123/06/04"},
             {"ics", "1403/01/01", "--years", "0"},
             {"ics", "1403/01/01", "--years", "5001"},
             {"ics", "1403/01/01", "--years", "-3"},
             {"ics", "1403/01/01", "--years", "x"},
             {"ics", "1403/01/01", "--title", ""},
             {"ics", "1403/01/01", "--title", "\xFF"},
             {"ics", "1403/01/01", "--lang", "1"},
             {"ics", "1403/01/01", "--holidays", "1404"},
             {"ics", "--holidays", "1404", "--years", "3"},
             {"ics", "--holidays", "4001"},
             {"ics", "--holidays", "0"},
             {"ics", "--holidays", "1404", "--lang", "x"},
             {"ics", "--holidays"},
         }) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
    }
    EXPECT_NE(runCli({"--help"}).out.find("  ics DATE"), std::string::npos);
}

}  // namespace
