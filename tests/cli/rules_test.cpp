// tarvex-cli's rule options and rules-diff: the rules reach the commands for one run, bad values
// are one-line usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

std::string firstField(const std::string& line) {
    return line.substr(0, line.find('\t'));
}

TEST(CliRules, OptionsReachTheConversions) {
    struct Case {
        std::vector<std::string_view> args;
        const char* result;
    } const cases[] = {
        {{"--shamsi", "official", "convert", "shamsi-miladi", "1404/01/01"}, "2025/03/21"},
        {{"--shamsi", "arithmetic", "convert", "shamsi-miladi", "1404/01/01"}, "2025/03/20"},
        {{"--qamari", "umalqura", "convert", "miladi-qamari", "2024/07/07"}, "1446/01/01"},
        {{"--qamari", "tabular", "convert", "miladi-qamari", "2024/07/07"}, "1446/01/01"},
        {{"--qamari", "iran", "convert", "qamari-miladi", "1447/01/01"}, "2025/06/27"},
        {{"--qamari", "iran", "--qamari-offset", "1", "convert", "miladi-qamari", "2025/07/06"},
         "1447/01/11"},
        {{"--qamari-offset", "1", "convert", "miladi-qamari", "2025/02/28"}, "1446/09/02"},
        {{"--qamari-offset", "+1", "convert", "miladi-qamari", "2025/02/28"}, "1446/09/02"},
        {{"--qamari-offset=+2", "convert", "miladi-qamari", "2025/02/28"}, "1446/09/03"},
        {{"--qamari-offset", "-2", "--qamari", "umalqura", "convert", "miladi-qamari",
          "2025/03/01"},
         "1446/08/28"},
        {{"--now", "2025-03-21T12:00:00Z", "--shamsi", "official", "cross", "miladi", "2025/03/21"},
         "1404/01/01"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.result;
        EXPECT_EQ(firstField(r.out), c.result);
    }
    // Under Umm al-Qura a Qamari year is leap when it has 355 days: 1445 has 354 (its Dhu
    // al-Hijja 30), 1447 has 355; both marks and the leap list follow.
    EXPECT_EQ(runCli({"--qamari", "umalqura", "convert", "miladi-qamari", "2024/03/20"}).out,
              "1445/09/10\tچهارشنبه\tکبيسه\t\t10رمضان1445\n");
    EXPECT_EQ(runCli({"--qamari", "umalqura", "convert", "qamari-miladi", "1445/09/10"}).out,
              "2024/03/20\tچهارشنبه\t\tکبيسه\t20مارس2024\n");
    EXPECT_EQ(runCli({"--qamari", "umalqura", "convert", "qamari-miladi", "1447/01/01"}).out,
              "2025/06/26\tپنجشنبه\tکبيسه\t\t26ژوئن2025\n");
    const std::string leapYears = runCli({"--qamari", "umalqura", "leap", "qamari"}).out;
    EXPECT_NE(leapYears.find("\n1441\n1443\n1447\n1448\n"), std::string::npos);
    // The run's rules end with it.
    EXPECT_EQ(firstField(runCli({"convert", "shamsi-miladi", "1404/01/01"}).out), "2025/03/20");
}

TEST(CliRules, BadValuesAreOneLineUsageErrors) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--shamsi", "astronomical", "convert", "shamsi-miladi", "1404/01/01"},
        {"--qamari", "civil", "today"},
        {"--qamari-offset", "3", "today"},
        {"--qamari-offset", "+x", "today"},
        {"--qamari-offset", "+3", "today"},
        {"--qamari-offset", "+-1", "today"},
        {"--qamari-offset", "+", "today"},
        {"--qamari-offset", "++1", "today"},
        {"--qamari-offset"},
        // A bad value is not hidden by a good one given after it.
        {"--now", "20223-4-00T12:00Z", "--now", "2024-03-20T12:00Z", "today"},
        {"--shamsi", "astronomical", "--shamsi", "official", "today"},
        {"convert", "shamsi-miladi", "--lang", "x", "--lang", "0", "1403/01/01"},
        {"year", "shamsi", "1403", "--lang", "q", "--lang", "1"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarvex-cli: --")) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// The options of the whole line go before the command; after it each is refused with one line
// that says where it goes, whatever the command and however the value is written.
TEST(CliRules, AnOptionOfTheWholeLineAfterTheCommandIsRefusedWithWhereItGoes) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {{"convert", "miladi-qamari", "--qamari", "umalqura", "2024/07/07"},
         "tarvex-cli: --qamari goes before the command 'convert' (see tarvex-cli --help)\n"},
        {{"convert", "miladi-qamari", "2024/07/07", "--qamari-offset=-1"},
         "tarvex-cli: --qamari-offset goes before the command 'convert' (see tarvex-cli --help)\n"},
        {{"today", "--shamsi", "official"},
         "tarvex-cli: --shamsi goes before the command 'today' (see tarvex-cli --help)\n"},
        {{"leap", "qamari", "--now", "2024-03-20T12:00Z"},
         "tarvex-cli: --now goes before the command 'leap' (see tarvex-cli --help)\n"},
        {{"--qamari", "iran", "month", "1403", "1", "--qamari-offset", "1"},
         "tarvex-cli: --qamari-offset goes before the command 'month' (see tarvex-cli --help)\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // Before the command the same options are taken.
    EXPECT_EQ(
        firstField(runCli({"--qamari", "umalqura", "convert", "miladi-qamari", "2024/07/07"}).out),
        "1446/01/01");
}

TEST(CliRules, AnOptionGivenTwiceHoldsItsLastValue) {
    EXPECT_EQ(runCli({"--now", "2020-01-01T00:00Z", "--now", "2024-03-20T12:00Z", "today"}),
              runCli({"--now", "2024-03-20T12:00Z", "today"}));
    EXPECT_EQ(runCli({"year", "shamsi", "1403", "--lang", "0", "--lang", "1"}),
              runCli({"year", "shamsi", "1403", "--lang", "1"}));
}

TEST(CliRules, RulesDiffListsTheYearsWhereTheRulesPart) {
    const CliRun r = runCli({"rules-diff", "1300", "1500"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "1404\t2025/03/20\t2025/03/21\n"
              "1437\t2058/03/20\t2058/03/21\n"
              "1470\t2091/03/20\t2091/03/21\n");
    EXPECT_EQ(runCli({"rules-diff", "1405", "1436"}).out, "");
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"rules-diff", "1500", "1300"}, {"rules-diff", "0", "10"}, {"rules-diff", "1300"}}) {
        EXPECT_EQ(runCli(args).status, 2);
    }
}

// The Qamari leap list follows the rule's years: 1446 has 355 days in Iran's calendar and 1447
// 354, the other way round from the tabular cycle.
TEST(CliRules, TheQamariLeapListFollowsTheRule) {
    const auto listed = [](const std::string& list, const char* year) {
        return list.find(std::string("\n") + year + "\n") != std::string::npos;
    };
    const std::string iran = runCli({"--qamari", "iran", "leap", "qamari"}).out;
    const std::string tabular = runCli({"leap", "qamari"}).out;
    EXPECT_TRUE(listed(iran, "1446") && !listed(iran, "1447"));
    EXPECT_TRUE(listed(tabular, "1447") && !listed(tabular, "1446"));
}

TEST(CliRules, RulesDiffListsTheQamariMonthsWhereTwoRulesPart) {
    // Iran's 1402/08 and 1402/11 began a day after Umm al-Qura's.
    const CliRun r = runCli({"rules-diff", "qamari", "umalqura", "iran", "1402", "1402"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "1402/08\t1982/05/24\t1982/05/25\n"
              "1402/11\t1982/08/20\t1982/08/21\n");
    EXPECT_EQ(runCli({"rules-diff", "qamari", "iran", "iran", "1", "4123"}).out, "");
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"rules-diff", "qamari", "tabular", "iran", "1447"},
             {"rules-diff", "qamari", "tabular", "civil", "1447", "1448"},
             {"rules-diff", "qamari", "tabular", "iran", "1448", "1447"},
             {"rules-diff", "qamari", "tabular", "iran", "0", "1447"},
             {"rules-diff", "qamari", "tabular", "iran", "1447", "4124"}}) {
        const CliRun bad = runCli(args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.out, "");
    }
}

// The computed months: by themselves they part from Iran's announced ones where the crescent
// computation missed (1447/05 began a day after the announced day, docs/crescent.md); Iran's rule
// takes them after its table, so that the two part nowhere later; a name the rules-diff message
// lists.
TEST(CliRules, TheComputedMonthsAreARuleOfTheirOwn) {
    EXPECT_EQ(
        firstField(
            runCli({"--qamari", "iran-computed", "convert", "qamari-miladi", "1448/01/01"}).out),
        "2026/06/17");
    EXPECT_EQ(
        firstField(
            runCli({"--qamari", "iran-computed", "convert", "miladi-qamari", "2026/06/17"}).out),
        "1448/01/01");
    EXPECT_EQ(
        firstField(runCli({"--qamari", "iran", "convert", "miladi-qamari", "2026/06/17"}).out),
        "1448/01/02");
    EXPECT_EQ(runCli({"rules-diff", "qamari", "iran", "iran-computed", "1447", "1447"}).out,
              "1447/05\t2025/10/23\t2025/10/24\n");
    EXPECT_EQ(runCli({"rules-diff", "qamari", "iran", "iran-computed", "1449", "4123"}).out, "");
    EXPECT_NE(runCli({"rules-diff", "qamari", "tabular", "iran-computed", "1449", "1449"}).out, "");
    const CliRun bad = runCli({"rules-diff", "qamari", "iran", "computed", "1447", "1447"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("iran-computed"), std::string::npos) << bad.err;
}

// Without --qamari every command answers as under the tabular cycle, whatever other rules the
// program has: the same bytes as with --qamari tabular, and, where the command shows Qamari
// dates, not those of the computed months (1448/01 begins a day later by the crescent).
TEST(CliRules, TheDefaultQamariRuleIsStillTheTabularCycle) {
    struct Case {
        std::vector<std::string_view> command;
        bool showsQamariDays;
    } const cases[] = {
        {{"convert", "miladi-qamari", "2026/06/16", "2026/07/15", "2100/01/01"}, true},
        {{"convert", "qamari-shamsi", "1448/01/01", "1500/12/30"}, true},
        {{"leap", "qamari"}, true},
        {{"table", "1405"}, true},
        {{"events", "1405/03/01", "1405/04/31"}, true},
        {{"--now", "2026-06-16T12:00:00Z", "today"}, true},
        {{"month", "1405", "3"}, false},  // the Qamari months it spans, the same by either rule
    };
    for (const Case& c : cases) {
        const CliRun byDefault = runCli(c.command);
        std::vector<std::string_view> tabular = {"--qamari", "tabular"};
        std::vector<std::string_view> computed = {"--qamari", "iran-computed"};
        tabular.insert(tabular.end(), c.command.begin(), c.command.end());
        computed.insert(computed.end(), c.command.begin(), c.command.end());
        EXPECT_EQ(byDefault.status, 0) << c.command[0];
        EXPECT_EQ(byDefault, runCli(tabular)) << c.command[0];
        EXPECT_EQ(byDefault.out != runCli(computed).out, c.showsQamariDays) << c.command[0];
    }
}

}  // namespace
