// The calendar rules in force reach every window and command that shows a Shamsi or Qamari
// date: each row reads one window's output for the same inputs under the default rules, the
// official Shamsi rule, and Umm al-Qura read a day earlier.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "calendar/rules.h"
#include "commands/cross_conversion.h"
#include "commands/language.h"
#include "fakes.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/year_days.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "tools/time_tools.h"
#include "tools/today.h"

namespace tarvex::app {
namespace {

using testing::RecordingReporter;

// 21 March 2025: 1 Farvardin 1404 under the official rule, its second day under the program's
// own; 22 Ramadan 1446 in the tabular calendar, 21 under Umm al-Qura.
constexpr LocalDateTime kNow{2025, 3, 21, 0, 0, 0, 0};

constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0};
constexpr cal::Rules kUmmAlQuraDayEarlier = {&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, -1};

// Date lines begin (or, in the year day lists, end) with the date.
constexpr std::size_t kDateLength = 10;

std::string dateOf(const std::string& line) {
    return line.substr(0, kDateLength);
}

// What a press of the main window leaves in its result field, or the message it raised.
std::string press(Command command, std::u16string_view typed) {
    MemorySettingsStore settings;
    FixedClock clock{kNow};
    RecordingReporter messages;
    MainWindowModel model(settings, clock, messages);
    model.press(command, typed);
    return messages.messages.empty() ? model.fields().result : "refused";
}

// The leap mark beside the Qamari result of a press.
std::string qamariMark(Command command, std::u16string_view typed) {
    MemorySettingsStore settings;
    FixedClock clock{kNow};
    RecordingReporter messages;
    MainWindowModel model(settings, clock, messages);
    model.press(command, typed);
    return messages.messages.empty() ? model.fields().resultLeapMark : "refused";
}

std::string todayPanel() {
    MemorySettingsStore settings;
    FixedClock clock{kNow};
    RecordingReporter messages;
    const TodayDates today = MainWindowModel(settings, clock, messages).today();
    return today.shamsi + " " + today.qamari;
}

std::string todayWindow() {
    RecordingReporter messages;
    TodayModel model(messages);
    model.open(kNow);
    return dateOf(model.texts().shamsiLine) + " " + dateOf(model.texts().qamariLine) + ", day " +
           model.texts().daysPassed;
}

// The three dates, or only the Qamari leap mark.
std::string cross(CrossMode mode, std::u16string_view typed, bool qamariMark = false) {
    RecordingReporter messages;
    const CrossOutcome outcome = RunCrossConversion(mode, typed, messages);
    if (outcome.failure)
        return "refused";
    if (qamariMark)
        return outcome.texts.qamariMark;
    return outcome.texts.shamsi + " " + outcome.texts.qamari + " " + outcome.texts.miladi;
}

std::string elapsedSinceFarvardin() {
    RecordingReporter messages;
    return ElapsedSeconds(u"0", u"1404/01/01", 0, 0, 0, kNow, messages).seconds;
}

std::string datesAhead() {
    RecordingReporter messages;
    const FutureOutcome outcome = FutureDates(u"10", kNow, messages);
    return outcome.lines.empty() ? "refused"
                                 : dateOf(outcome.lines[0]) + " " + dateOf(outcome.lines[1]);
}

std::string listedOrNot(const std::vector<std::string>& lines, const std::string& year) {
    const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line == year || line == year + "*";
    });
    return year + (listed ? " listed" : " not listed");
}

std::string shamsiYearList(std::u16string_view year) {
    const YearListOutcome outcome = BuildShamsiYearList(year, Language());
    if (!outcome.lines)
        return "refused";
    const std::string& last = outcome.lines->back().text;
    return std::to_string(outcome.lines->size()) + " days, last " +
           last.substr(last.size() - kDateLength);
}

std::string allDatesFirstDay(std::u16string_view year) {
    const AllDatesOutcome outcome = BuildAllDates(year);
    if (outcome.rows.empty())
        return "refused";
    return outcome.rows.front()[1] + " " + outcome.rows.front()[2] + " " + outcome.rows.front()[3] +
           ", " + std::to_string(outcome.rows.size()) + " days";
}

struct Row {
    const char* window;
    std::function<std::string()> output;
    const char* byDefault;
    const char* official;
    const char* ummAlQuraDayEarlier;
};

TEST(RulesEverywhere, EveryWindowFollowsTheRulesInForce) {
    const Row rows[] = {
        {"main window, Shamsi to Miladi",
         [] { return press(Command::ShamsiToMiladi, u"1404/01/01"); }, "2025/03/20", "2025/03/21",
         "2025/03/20"},
        {"main window, the last day of 1403",
         [] { return press(Command::ShamsiToMiladi, u"1403/12/30"); }, "refused", "2025/03/20",
         "refused"},
        {"main window, Miladi to Qamari",
         [] { return press(Command::MiladiToQamari, u"2025/03/21"); }, "1446/09/22", "1446/09/22",
         "1446/09/20"},
        {"main window, Qamari to Shamsi",
         [] { return press(Command::QamariToShamsi, u"1446/09/01"); }, "1403/12/10", "1403/12/10",
         "1403/12/12"},
        {"today panel and tray tooltip", todayPanel, "1404/01/02 1446/09/22",
         "1404/01/01 1446/09/22", "1404/01/02 1446/09/20"},
        {"today window", todayWindow, "1404/01/02 1446/09/22, day 2",
         "1404/01/01 1446/09/22, day 1", "1404/01/02 1446/09/20, day 2"},
        {"cross conversion from Miladi", [] { return cross(CrossMode::Miladi, u"2025/03/21"); },
         "1404/01/02 1446/09/22 ", "1404/01/01 1446/09/22 ", "1404/01/02 1446/09/20 "},
        {"cross conversion from Shamsi", [] { return cross(CrossMode::Shamsi, u"1403/12/30"); },
         "refused", " 1446/09/21 2025/03/20", "refused"},
        {"elapsed seconds", elapsedSinceFarvardin, "86400", "0", "86400"},
        {"dates ahead", datesAhead, "1404/01/12 1446/10/02", "1404/01/11 1446/10/02",
         "1404/01/12 1446/10/01"},
        {"Shamsi leap list", [] { return listedOrNot(ShamsiLeapLines(), "1403"); },
         "1403 not listed", "1403 listed", "1403 not listed"},
        // 1445 is leap in the tabular cycle; under Umm al-Qura it has 354 days, though its Dhu
        // al-Hijja has 30.
        {"Qamari leap list", [] { return listedOrNot(QamariLeapLines(), "1445"); }, "1445 listed",
         "1445 listed", "1445 not listed"},
        {"main window's Qamari leap mark",
         [] { return qamariMark(Command::MiladiToQamari, u"2024/03/20"); }, "کبيسه", "کبيسه", ""},
        {"cross conversion's Qamari leap mark",
         [] { return cross(CrossMode::Miladi, u"2024/03/20", true); }, "کبيسه", "کبيسه", ""},
        {"Shamsi year days", [] { return shamsiYearList(u"1403"); }, "365 days, last 1403/12/29",
         "366 days, last 1403/12/30", "365 days, last 1403/12/29"},
        {"all-dates table", [] { return allDatesFirstDay(u"1404"); },
         "1404/01/01 2025/03/20 1446/09/21, 366 days", "1404/01/01 2025/03/21 1446/09/22, 365 days",
         "1404/01/01 2025/03/20 1446/09/19, 366 days"},
    };
    for (const Row& row : rows) {
        for (const auto& [rules, expected] :
             {std::pair{cal::kDefaultRules, row.byDefault}, std::pair{kOfficial, row.official},
              std::pair{kUmmAlQuraDayEarlier, row.ummAlQuraDayEarlier}}) {
            const cal::ScopedRules scope(rules);
            EXPECT_EQ(row.output(), expected) << row.window;
        }
    }
}

}  // namespace
}  // namespace tarvex::app
