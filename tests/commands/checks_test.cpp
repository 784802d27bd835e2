// The check list of each command: which text fails where, with which message, emptying what, and
// the order of the checks, pinned by texts that fail two of them at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/messages.h"
#include "calendar/rules.h"
#include "calendar/shamsi.h"
#include "commands/checks.h"
#include "commands/command_texts.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::Command;
using tarvex::kInputField;
using tarvex::kResultFields;

constexpr auto S2M = Command::ShamsiToMiladi;
constexpr auto M2S = Command::MiladiToShamsi;
constexpr auto S2Q = Command::ShamsiToQamari;
constexpr auto M2Q = Command::MiladiToQamari;
constexpr auto Q2S = Command::QamariToShamsi;
constexpr auto Q2M = Command::QamariToMiladi;

struct CheckCase {
    Command command;
    const char16_t* text;
    int language;
    const char* message;  // nullptr: every check passes
    unsigned emptied = kResultFields;
};

TEST(Checks, EachCommandRunsItsOwnListInItsOwnOrder) {
    const CheckCase cases[] = {
        // Empty text: the Shamsi to Miladi message has a leading full stop and empties results.
        {S2M, u"", 0, ".لطفا تاریخ را وارد کنید"},
        {M2S, u"", 0, "لطفا تاریخ را وارد کنید", 0},
        {S2Q, u"", 0, "لطفا تاریخ را وارد کنید", 0},
        {M2Q, u"", 0, "لطفا تاریخ را وارد کنید", 0},
        {Q2S, u"", 0, "لطفا تاریخ را وارد کنید", 0},
        {Q2M, u"", 1, "لطفا تاریخ را وارد کنید", 0},
        // abc: year 0 first in Shamsi to Miladi, the slash test everywhere else.
        {S2M, u"abc", 0, "تاريخ ورودي صحيح نيست"},
        {M2S, u"abc", 0, "قالب بندي تاريخ ورودي صحيح نيست"},
        {Q2M, u"abc", 0, "قالب بندي تاريخ ورودي صحيح نيست"},
        {S2M, u"1389/1/05", 0, "قالب بندي تاريخ ورودي صحيح نيست"},
        {S2M, u"1389/01/05", 0, nullptr},
        // 30 Esfand: 1389 is common, 1391 is leap.
        {S2M, u"1389/12/30", 0, "سال شمسي مورد نظر کبيسه نمي باشد"},
        {S2Q, u"1389/12/30", 0, "سال شمسي مورد نظر کبيسه نمي باشد"},
        {S2M, u"1391/12/30", 0, nullptr},
        {S2Q, u"1391/12/30", 0, nullptr},
        {S2M, u"1389/13/01", 0, "تاریخ ورودی صحیح نمی باشد"},
        {S2M, u"1389/00/00", 0, nullptr},
        // /01/01 reads as year 0.
        {M2S, u"/01/01", 0, "تاريخ مورد نظر قبل از سال 622 ميلادي مي باشد"},
        {Q2S, u"/01/01", 0, "تاریخ ورودی صحیح نمی باشد"},
        {Q2M, u"/01/01", 0, "تاریخ ورودی صحیح نمی باشد"},
        {S2Q, u"/01/01", 0, "شروع تاريخ قمري در 26 تير سال 1 شمسي بوده است"},
        // The first days of each calendar.
        {M2S, u"622/03/22", 0, nullptr},
        {M2S, u"622/03/21", 0, "تاريخ مورد نظر قبل از سال 1 شمسي است"},
        {M2S, u"622/02/28", 0, "تاريخ مورد نظر قبل از سال 1 شمسي است"},
        {M2Q, u"622/07/18", 0, nullptr},
        {M2Q, u"622/07/17", 0, "تاريخ ميلادي بايد بعد از 18 جولاي سال 622 باشد"},
        {M2Q, u"621/12/31", 0, "تاريخ ورودي قبل از سال 622 ميلادي مي باشد"},
        {S2Q, u"1/04/25", 0, "شروع تاريخ قمري در 26 تير سال 1 شمسي بوده است"},
        {S2Q, u"1/04/26", 0, nullptr},
        // The last days: 29 Esfand 4000 = 19 March 4622 = 3 Jumada al-Thani 4123.
        {M2S, u"4622/03/19", 0, nullptr},
        {M2S, u"4622/03/20", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        {M2Q, u"4622/04/01", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        {Q2S, u"4123/06/03", 0, nullptr},
        {Q2M, u"4123/06/04", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        {Q2S, u"4123/07/01", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        // A five-digit year fails every upper bound.
        {S2M, u"12000/01/01", 0, "تاریخ ورودی بعد از سال 4000 شمسي مي باشد"},
        {M2S, u"12000/01/01", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        {S2Q, u"12000/01/01", 0, "تاریخ ورودی بعد از سال 4000 شمسي مي باشد",
         kInputField | kResultFields},
        {M2Q, u"12000/01/01", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        {Q2S, u"12000/01/01", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        // English mode: Shamsi to Miladi fails silently, Shamsi to Qamari in English and also
        // empties the input field.
        {S2M, u"5000/01/01", 1, ""},
        {S2Q, u"5000/01/01", 1, "Incorrect Date.", kInputField | kResultFields},
        {S2Q, u"5000/01/01", 2, "Incorrect Date.", kInputField | kResultFields},
        // 29 February of a common year; the order puts it after the upper bound in Miladi to
        // Qamari, before the lower bound in Miladi to Shamsi.
        {M2S, u"2023/02/29", 0, "سال ميلادي مورد نظر کبيسه نمي باشد"},
        {M2Q, u"2023/02/29", 0, "سال ميلادي مورد نظر کبيسه نمي باشد"},
        {M2S, u"621/02/29", 0, "سال ميلادي مورد نظر کبيسه نمي باشد"},
        {M2Q, u"621/02/29", 0, "سال ميلادي مورد نظر کبيسه نمي باشد"},
        {M2Q, u"4623/02/29", 0, "تاريخ ورودي بعد از سال 4000 شمسي است"},
        // Persian digits and longer texts read by the same rule.
        {S2M, u"\u06F1\u06F4\u06F0\u06F3/\u06F0\u06F1/\u06F0\u06F1", 0, nullptr},
        {Q2S, u"01445/09/11", 0, nullptr},
        {S2M, u"99999999999999999999/01/01", 0, "تاریخ ورودی بعد از سال 4000 شمسي مي باشد"},
    };
    for (const CheckCase& c : cases) {
        const auto check =
            tarvex::CheckDateText(c.text, c.command, tarvex::Language::fromSetting(c.language));
        const std::u16string_view text(c.text);
        const std::string label = std::to_string(static_cast<int>(c.command)) + " '" +
                                  std::string(text.begin(), text.end()) + "'";
        if (!c.message) {
            EXPECT_TRUE(check.passed()) << label << ": " << check.failure->message;
            continue;
        }
        ASSERT_FALSE(check.passed()) << label;
        EXPECT_EQ(check.failure->message, c.message) << label;
        EXPECT_EQ(check.failure->emptied, c.emptied) << label;
    }
}

struct TwoChecksCase {
    Command command;
    const char16_t* text;
    const char* fails;         // the two neighbouring checks the text fails, in the list's order
    std::string_view message;  // the first one's
    unsigned emptied = kResultFields;
};

// Each text passes every check before a pair of neighbours and fails both, so only the first of
// them may answer: swapping two neighbouring checks of a command fails a row, save for four pairs
// whose swap changes no answer at all: 30 Esfand is never a month or day too large (Shamsi to
// Miladi, Shamsi to Qamari), a Shamsi date before 26 Tir of year 1 is never after year 4000, and
// in the Qamari list a year before 1 and a month or day too large answer alike.
TEST(Checks, ATextFailingTwoChecksGetsTheFirstOnesAnswer) {
    namespace text = tarvex::command_texts;
    namespace message = tarvex::messages;
    const TwoChecksCase cases[] = {
        {S2M, u"", "empty, year before 1", text::kEnterDateWithStop},
        {S2M, u"abc", "year before 1, no slashes", text::kInputWrong},
        {S2M, u"1389-12-30", "no slashes, 30 Esfand of a common year", text::kBadFormat},
        {S2M, u"5000/13/01", "month too large, after 4000", text::kDateWrong},

        {M2S, u"", "empty, no slashes", text::kEnterDate, 0},
        {M2S, u"2023-02-29", "no slashes, 29 February of a common year", text::kBadFormat},
        {M2S, u"621/02/29", "29 February of a common year, year before 622",
         message::kMiladiNotLeap},
        {M2S, u"621/12/31", "year before 622, before 22 March 622", text::kBeforeMiladi622},
        {M2S, u"622/02/32", "before 22 March 622, day too large", text::kBeforeShamsi1},
        {M2S, u"5000/13/01", "month too large, after 19 March 4622", text::kDateWrong},

        {S2Q, u"", "empty, no slashes", text::kEnterDate, 0},
        {S2Q, u"1389-13-01", "no slashes, month too large", text::kBadFormat},
        {S2Q, u"0/12/30", "30 Esfand of a common year, before 26 Tir 1", message::kShamsiNotLeap},

        {M2Q, u"", "empty, no slashes", text::kEnterDate, 0},
        {M2Q, u"2000-13-01", "no slashes, month too large", text::kBadFormat},
        {M2Q, u"5000/13/01", "month too large, after 19 March 4622", text::kDateWrong},
        {M2Q, u"4623/02/29", "after 19 March 4622, 29 February of a common year",
         text::kAfterShamsi4000Short},
        {M2Q, u"621/02/29", "29 February of a common year, year before 622",
         message::kMiladiNotLeap},
        {M2Q, u"621/12/31", "year before 622, before 18 July 622", text::kInputBeforeMiladi622},

        // The two Qamari commands share one list.
        {Q2S, u"", "empty, no slashes", text::kEnterDate, 0},
        {Q2S, u"abc", "no slashes, year before 1", text::kBadFormat},
        {Q2S, u"5000/13/01", "month too large, after 3 Jumada al-Thani 4123", text::kDateWrong},
        {Q2M, u"", "empty, no slashes", text::kEnterDate, 0},
        {Q2M, u"abc", "no slashes, year before 1", text::kBadFormat},
        {Q2M, u"5000/13/01", "month too large, after 3 Jumada al-Thani 4123", text::kDateWrong},
    };
    for (const TwoChecksCase& c : cases) {
        const auto check =
            tarvex::CheckDateText(c.text, c.command, tarvex::Language::fromSetting(0));
        const std::u16string_view typed(c.text);
        const std::string label = std::to_string(static_cast<int>(c.command)) + " '" +
                                  std::string(typed.begin(), typed.end()) + "': " + c.fails;
        ASSERT_FALSE(check.passed()) << label;
        EXPECT_EQ(check.failure->message, c.message) << label;
        EXPECT_EQ(check.failure->emptied, c.emptied) << label;
    }
}

// A Qamari day offset moves the first Qamari day; a date before it is refused with a message
// naming the day it moved to, and that day itself passes. With no offset the texts are the ones
// the windows have always shown.
TEST(Checks, RefusalsBeforeTheFirstQamariDayNameItUnderEveryOffset) {
    struct OffsetCase {
        int offset;
        int firstJulyDay;
        const char16_t* lastMiladiRefused;
        const char16_t* firstMiladi;
        const char* miladiMessage;
        const char16_t* lastShamsiRefused;
        const char16_t* firstShamsi;
        const char* shamsiMessage;
    } const cases[] = {
        {-2, 20, u"622/07/19", u"622/07/20", "تاريخ ميلادي بايد بعد از 20 جولاي سال 622 باشد",
         u"1/04/27", u"1/04/28", "شروع تاريخ قمري در 28 تير سال 1 شمسي بوده است"},
        {-1, 19, u"622/07/18", u"622/07/19", "تاريخ ميلادي بايد بعد از 19 جولاي سال 622 باشد",
         u"1/04/26", u"1/04/27", "شروع تاريخ قمري در 27 تير سال 1 شمسي بوده است"},
        {0, 18, u"622/07/17", u"622/07/18", "تاريخ ميلادي بايد بعد از 18 جولاي سال 622 باشد",
         u"1/04/25", u"1/04/26", "شروع تاريخ قمري در 26 تير سال 1 شمسي بوده است"},
        {1, 17, u"622/07/16", u"622/07/17", "تاريخ ميلادي بايد بعد از 17 جولاي سال 622 باشد",
         u"1/04/24", u"1/04/25", "شروع تاريخ قمري در 25 تير سال 1 شمسي بوده است"},
        {2, 16, u"622/07/15", u"622/07/16", "تاريخ ميلادي بايد بعد از 16 جولاي سال 622 باشد",
         u"1/04/23", u"1/04/24", "شروع تاريخ قمري در 24 تير سال 1 شمسي بوده است"},
    };
    const auto language = tarvex::Language::fromSetting(0);
    for (const tarvex::cal::ShamsiRule* shamsi :
         {&tarvex::cal::kShamsiCycleRule, &tarvex::cal::kShamsiOfficialRule}) {
        for (const OffsetCase& c : cases) {
            SCOPED_TRACE(c.offset);
            const tarvex::cal::ScopedRules rules(
                {shamsi, &tarvex::cal::kQamariCycleRule, c.offset});
            const auto miladi = tarvex::CheckDateText(c.lastMiladiRefused, M2Q, language);
            ASSERT_FALSE(miladi.passed());
            EXPECT_EQ(miladi.failure->message, c.miladiMessage);
            EXPECT_TRUE(tarvex::CheckDateText(c.firstMiladi, M2Q, language).passed());
            const auto shamsiCheck = tarvex::CheckDateText(c.lastShamsiRefused, S2Q, language);
            ASSERT_FALSE(shamsiCheck.passed());
            EXPECT_EQ(shamsiCheck.failure->message, c.shamsiMessage);
            EXPECT_TRUE(tarvex::CheckDateText(c.firstShamsi, S2Q, language).passed());

            // The engine refuses the same day with the same words.
            tarvex::test::RecordingReporter reporter;
            tarvex::CShamsi engine(reporter);
            EXPECT_EQ(engine.MiladiToQamari(622, 7, c.firstJulyDay - 1), "");
            EXPECT_EQ(engine.MiladiToQamari(622, 7, c.firstJulyDay), "1/01/01");
            EXPECT_EQ(reporter.messages, std::vector<std::string>{c.miladiMessage});
        }
    }
}

}  // namespace
