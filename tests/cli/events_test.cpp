// tarvex-cli events: Iran's holidays of a year on their days, lunar holidays moving with the
// Qamari offset, the whole range in date order, the current year by default, the user's file with
// its bad lines told on standard error, and mistaken ranges.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_count.h"
#include "month/events_file.h"
#include "month/program_events.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/own_config_folder.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

struct EventLine {
    std::string shamsi;
    std::string miladi;
    std::string qamari;
    std::string holiday;
    std::string title;
};

std::vector<EventLine> readLines(const std::string& out) {
    std::vector<EventLine> lines;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) fields.push_back(field);
        EXPECT_EQ(fields.size(), 5u) << line;
        fields.resize(5);
        lines.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return lines;
}

// The day count of a Miladi date text "Y/MM/DD".
std::int64_t miladiDay(const std::string& text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int& part : parts) {
        at = std::from_chars(at, end, part).ptr;
        if (at != end)
            ++at;  // the slash
    }
    return tarvex::cal::daysFromMiladi(parts[0], parts[1], parts[2]);
}

const EventLine* find(const std::vector<EventLine>& lines, std::string_view title) {
    for (const EventLine& line : lines) {
        if (line.title == title)
            return &line;
    }
    return nullptr;
}

class CliEvents : public tarvex::test::OwnConfigFolder {};

// Under the official rule 1404 began on 21 March 2025 and had no 30 Esfand: every holiday of the
// shipped list but that one falls in it, Shamsi and lunar alike, and nothing but the holidays
// carries a 1. An offset of 1 puts Ashura a day earlier and leaves Nowruz where it was.
TEST_F(CliEvents, TheHolidaysOfAYear) {
    const CliRun r =
        runCli({"--shamsi", "official", "events", "1404/01/01", "1404/12/29", "--lang", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("1404/01/01\t2025/03/21\t1446/09/22\t1\tNowruz\n")) << r.out;
    const std::vector<EventLine> lines = readLines(r.out);

    std::set<std::string> holidays, expected;
    for (const EventLine& line : lines) {
        EXPECT_TRUE(line.holiday == "1" || line.holiday == "0") << line.title;
        if (line.holiday == "1")
            holidays.insert(line.title);
    }
    for (const tarvex::month::Event& event :
         tarvex::month::ReadEventsFile(tarvex::month::ShippedEventsText()).events) {
        if (event.holiday && !(event.calendar == tarvex::month::EventCalendar::Shamsi &&
                               event.month == 12 && event.day == 30))
            expected.insert(event.englishTitle);
    }
    EXPECT_EQ(holidays, expected);

    const EventLine* ashura = find(lines, "Ashura");
    ASSERT_NE(ashura, nullptr);
    EXPECT_EQ(ashura->qamari, "1447/01/10");
    const std::vector<EventLine> moved =
        readLines(runCli({"--shamsi", "official", "--qamari-offset", "1", "events", "1404/01/01",
                          "1404/12/29", "--lang", "1"})
                      .out);
    const EventLine* movedAshura = find(moved, "Ashura");
    ASSERT_NE(movedAshura, nullptr);
    EXPECT_EQ(movedAshura->qamari, "1447/01/10");
    EXPECT_EQ(miladiDay(movedAshura->miladi), miladiDay(ashura->miladi) - 1);
    ASSERT_NE(find(moved, "Nowruz"), nullptr);
    EXPECT_EQ(find(moved, "Nowruz")->miladi, "2025/03/21");
}

// The whole range at once ends, in date order, from 1 Farvardin 1 (before any Qamari date) to the
// last year; without FROM and TO the current Shamsi year is listed, and a range may be typed in
// Persian digits.
TEST_F(CliEvents, RangesInDateOrder) {
    const CliRun all = runCli({"events", "1/01/01", "4000/12/29"});
    EXPECT_EQ(all.status, 0);
    EXPECT_TRUE(all.out.starts_with("1/01/01\t622/03/22\t\t")) << all.out.substr(0, 100);
    // The Miladi field of each line, in order; the last line is of year 4000.
    std::int64_t before = 0;
    std::size_t lines = 0;
    std::string_view last;
    for (std::string_view rest = all.out; !rest.empty(); ++lines) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        const std::size_t miladi = line.find('\t') + 1;
        const std::int64_t day =
            miladiDay(std::string(line.substr(miladi, line.find('\t', miladi) - miladi)));
        ASSERT_LE(before, day) << line;
        before = day;
        last = line;
    }
    EXPECT_GT(lines, 4000u * 45);  // some 49 events a year
    EXPECT_TRUE(last.starts_with("4000/12/")) << last;

    const CliRun year = runCli({"--shamsi", "official", "events", "1404/01/01", "1404/12/29"});
    EXPECT_EQ(runCli({"--now", "2025-06-01T12:00:00Z", "--shamsi", "official", "events"}), year);
    EXPECT_EQ(runCli({"--shamsi", "official", "events", "۱۴۰۴/۰۱/۰۱", "۱۴۰۴/۱۲/۲۹"}), year);
}

// A bad line of the user's file is one line on standard error with its number, and the run goes
// on with the good lines, in the month grid too.
TEST_F(CliEvents, TheUsersFileAndItsBadLine) {
    const std::string path = writeEventsFile(
        "shamsi\t1\t1\t0\tتولد مريم\tMaryam's birthday\n"
        "shamsi\t13\t1\t0\tبد\tBad\n");
    const std::string told =
        "tarvex-cli: " + path + ", line 2 skipped: month is not a number from 1 to 12\n";
    const CliRun r =
        runCli({"--shamsi", "official", "events", "1404/01/01", "1404/01/01", "--lang", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "1404/01/01\t2025/03/21\t1446/09/22\t1\tNowruz\n"
              "1404/01/01\t2025/03/21\t1446/09/22\t0\tMaryam's birthday\n");
    EXPECT_EQ(r.err, told);
    const CliRun grid = runCli({"month", "1404", "1"});
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(grid.err, told);
}

TEST_F(CliEvents, MistakenRangesAreUsageErrors) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"events", "1404/02/01", "1404/01/31"},  // FROM after TO
        {"events", "0/12/29", "1/01/01"},
        {"events", "4000/12/29", "4001/01/01"},
        {"events", "1404/07/31", "1404/08/01"},  // Mehr has 30 days
        {"events", "1404/00/01", "1404/01/01"},
        {"events", "1404/01/00", "1404/01/01"},
        {"events", "1404/13/01", "1404/13/02"},
        {"--shamsi", "official", "events", "1404/12/30", "1404/12/30"},  // not a leap year there
        {"events", "1404/1/1", "1404/02/01", "--strict"},
        {"events", "1404/01/01"},
        {"events", "a", "b"},
        {"events", "1404/01/01", "1404/01/02", "--lang", "x"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << args[args.size() - 1];
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
    }
}

}  // namespace
