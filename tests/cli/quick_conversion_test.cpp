// The quick convert line against the model's conversion: whole streams of good and bad lines
// give the same bytes, and a sweep over the days of the range gives the same line for each date.
#include "cli/quick_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/date_input.h"
#include "commands/conversions.h"
#include "tests/cli/cli_run.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::Command;
using tarvex::Language;
namespace cal = tarvex::cal;

struct Direction {
    std::string_view name;
    Command command;
};

constexpr Direction kDirections[] = {
    {"shamsi-miladi", Command::ShamsiToMiladi}, {"miladi-shamsi", Command::MiladiToShamsi},
    {"shamsi-qamari", Command::ShamsiToQamari}, {"miladi-qamari", Command::MiladiToQamari},
    {"qamari-shamsi", Command::QamariToShamsi}, {"qamari-miladi", Command::QamariToMiladi},
};

// The line the model's conversion gives, as convert writes it (reading the line leniently unless
// strict); the engine's messages are added to messages.
std::string modelLine(Command command, Language language, std::string_view line,
                      std::string& messages, bool strict = true) {
    tarvex::test::RecordingReporter reporter;
    const tarvex::ConversionOutcome outcome =
        tarvex::RunConversion(command, tarvex::cli::DateInput(line, strict), language, reporter);
    for (const std::string& message : reporter.messages) messages += message + '\n';
    if (outcome.failure)
        return "error\t" + std::string(outcome.failure->message) + '\n';
    const tarvex::ConversionTexts& t = outcome.texts;
    return t.result + '\t' + t.weekday + '\t' + t.inputLeapMark + '\t' + t.resultLeapMark + '\t' +
           t.balloon + '\n';
}

TEST(CliQuickConversion, StreamsOfGoodAndBadLinesAsTheModelWritesThem) {
    const std::vector<std::string_view> lines = {
        "1403/01/01",
        "2024/02/29",
        "1446/09/30",
        "1446/10/30",
        "1445/12/30",
        "1403/12/30",
        "1404/12/30",
        "796/12/30",
        "797/12/30",
        "1419/03/08",
        "0/01/01",
        "1/01/01",
        "622/03/21",
        "622/07/18",
        "4000/12/29",
        "4622/03/19",
        "4622/03/20",
        "4123/06/03",
        "4123/06/04",
        "4001/01/01",
        "1403/00/10",
        "1403/13/01",
        "1403/01/00",
        "1403/01/32",
        "2023/02/29",
        "1403/1/1",
        "01403/01/01",
        "+1403/01/01",
        " 1403/01/01",
        "1403-01-01",
        "1403/01/01 ",
        "/01/01",
        "1/01/1",
        "999999999/01/01",
        "9999999999/01/01",
        "abc",
        "",
        "\xDB\xB1\xDB\xB4\xDB\xB0\xDB\xB3/01/01",
        "1403/\xDB\xB0\xDB\xB1/01",
        "\xff\xfe/01/01",
        "۱۴۰۳/۱۲/۳۰",
        "١٤٤٥/١٢/٣٠",
        "۱۴۰۳/۱۳/۰۱",
        "۰/۰۱/۰۱",
        "۹۹۹۹۹۹۹۹۹/۰۱/۰۱",
        "۹۹۹۹۹۹۹۹۹۹/۰۱/۰۱",
        "۱۴۰۳/۰۱/۰\xDB",
        "\xDB\xBA۴۰۳/۰۱/۰۱",
        "\xD9\xAA۴۰۳/۰۱/۰۱",
        "۱۴۰۳-۰۱-۰۱",
        "۱۴۰۳/۱/۱",
    };
    std::string input;
    for (std::string_view line : lines) input += std::string(line) + "\r\n";
    for (const Direction& direction : kDirections) {
        for (const char* language : {"0", "1"}) {
            for (const bool strict : {false, true}) {
                std::string out;
                std::string err;
                for (std::string_view line : lines) {
                    out += modelLine(direction.command, Language::fromSetting(*language - '0'),
                                     line, err, strict);
                }
                std::vector<std::string_view> args = {"convert", direction.name, "--lang",
                                                      language};
                if (strict)
                    args.push_back("--strict");
                const tarvex::test::CliRun r = tarvex::test::runCli(args, input);
                EXPECT_EQ(r.status, 1) << direction.name;
                EXPECT_EQ(r.out, out) << direction.name << " --lang " << language << strict;
                EXPECT_EQ(r.err, err) << direction.name << " --lang " << language << strict;
            }
        }
    }
}

std::string dateTextOf(Command command, std::int64_t absolute) {
    switch (command) {
        case Command::ShamsiToMiladi:
        case Command::ShamsiToQamari:
            return cal::formatDate(cal::shamsiFromDays(absolute));
        case Command::MiladiToShamsi:
        case Command::MiladiToQamari:
            return cal::formatDate(cal::miladiFromDays(absolute));
        case Command::QamariToShamsi:
        case Command::QamariToMiladi:
            return cal::formatDate(cal::qamariFromDays(absolute));
    }
    return {};
}

// The text with its ASCII digits written from another zero (U+06F0 Persian, U+0660 Arabic-Indic),
// every other digit only when alternate is set.
std::string inDigits(std::string_view text, char32_t zero, bool alternate) {
    std::u16string wide = tarvex::Utf8ToUtf16(text);
    bool turn = true;
    for (char16_t& unit : wide) {
        if (unit >= u'0' && unit <= u'9') {
            if (turn)
                unit = static_cast<char16_t>(zero + (unit - u'0'));
            turn = !alternate || !turn;
        }
    }
    return tarvex::Utf16ToUtf8(wide);
}

// Every stride-th day of the range and a year beyond each end, and every day near the ends:
// where the quick way takes a date it writes the model's line, and it takes every date of the
// range but the 30ths; the same date in Persian, Arabic-Indic or mixed digits (each in turn) is
// taken alike and written as the model writes it.
void sweep(const cal::Rules& rules, std::int64_t stride) {
    const cal::ScopedRules inForce(rules);
    constexpr std::int64_t kBeyond = 400;
    const std::int64_t first = cal::range().firstDay - kBeyond;
    const std::int64_t last = cal::range().lastDay + kBeyond;
    for (const Direction& direction : kDirections) {
        for (const int language : {0, 2}) {
            const tarvex::cli::QuickConversion quick(direction.command,
                                                     Language::fromSetting(language));
            std::int64_t firstTaken = 0;
            std::int64_t lastTaken = 0;
            for (std::int64_t day = first; day <= last; ++day) {
                if ((day - first) % stride != 0 && day - first > 2 * kBeyond &&
                    last - day > 2 * kBeyond) {
                    continue;
                }
                const std::string text = dateTextOf(direction.command, day);
                char written[tarvex::cli::QuickConversion::kMaxLineBytes];
                const char* end = quick.convert(text, written);
                if (!end) {
                    const bool inRange =
                        day >= cal::range().firstQamariDay && day <= cal::range().lastDay;
                    EXPECT_TRUE(!inRange || text.ends_with("/30")) << direction.name << ' ' << text;
                    continue;
                }
                std::string messages;
                ASSERT_EQ(
                    std::string(static_cast<const char*>(written), end),
                    modelLine(direction.command, Language::fromSetting(language), text, messages))
                    << direction.name << ' ' << text;
                EXPECT_EQ(messages, "");
                lastTaken = day;
                if (firstTaken == 0)
                    firstTaken = day;
                // Every other date, so that the model's slow way runs half again as often.
                if (day % 2 != 0)
                    continue;
                const std::string digits =
                    day % 3 == 0   ? inDigits(text, U'\u06F0', false)
                    : day % 3 == 1 ? inDigits(text, U'\u0660', false)
                                   : inDigits(inDigits(text, U'\u06F0', true), U'\u0660', true);
                end = quick.convert(digits, written);
                ASSERT_NE(end, nullptr) << direction.name << ' ' << digits;
                ASSERT_EQ(
                    std::string(static_cast<const char*>(written), end),
                    modelLine(direction.command, Language::fromSetting(language), digits, messages))
                    << direction.name << ' ' << digits;
            }
            EXPECT_GE(firstTaken, cal::range().firstDay) << direction.name;
            EXPECT_GE(lastTaken, cal::range().lastDay - 1) << direction.name;
        }
    }
}

TEST(CliQuickConversion, SweepUnderTheDefaultRules) {
    sweep(cal::kDefaultRules, 5);
}

TEST(CliQuickConversion, SweepUnderTheOfficialAndUmmAlQuraRules) {
    sweep({&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, -1}, 11);
}

TEST(CliQuickConversion, SweepUnderIransMonths) {
    sweep({&cal::kShamsiCycleRule, &cal::kQamariIranRule, 1}, 13);
}

TEST(CliQuickConversion, SweepUnderTheComputedMonths) {
    sweep({&cal::kShamsiOfficialRule, &cal::kQamariIranComputedRule, 0}, 17);
}

}  // namespace
