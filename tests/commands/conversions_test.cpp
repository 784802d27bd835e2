// The six conversions end to end: from the typed text to every text the main window shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/conversions.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::Command;

// The texts of a press, field by field.
struct Texts {
    // Each field is compared with the outcome text of the same name; an empty string means the
    // window shows nothing there, as in a year with no leap mark.
    std::string result;
    std::string weekday;
    std::string inputCaption;
    std::string resultCaption;
    std::string inputLeapMark;
    std::string resultLeapMark;
    std::string balloon;
};

// language is the setting number given to Language::fromSetting; among these rows, only Miladi to
// Shamsi answers setting 1 with an English weekday name, and the others stay in Persian.
struct ConversionCase {
    Command command;
    const char16_t* text;
    int language;
    Texts expected;
};

// The input leap mark belongs to the typed year and the result leap mark to the converted year:
// 1403/01/01 to 2024/03/20 marks only the Miladi side. Captions end with a space, and the balloon
// joins the day, the month name and the year with no separator.
TEST(Conversions, EachCommandFillsTheWindowTexts) {
    const ConversionCase cases[] = {
        {Command::ShamsiToMiladi,
         u"1403/01/01",
         0,
         {"2024/03/20", "چهارشنبه", "شمسی ", "میلادی ", "", "کبيسه", "20مارس2024"}},
        {Command::ShamsiToMiladi,
         u"1/01/01",
         0,
         {"622/03/22", "جمعه", "شمسی ", "میلادی ", "", "", "22مارس622"}},
        {Command::ShamsiToMiladi,
         u"1399/12/30",
         1,
         {"2021/03/20", "شنبه", "شمسی ", "میلادی ", "کبيسه", "", "20مارس2021"}},
        {Command::MiladiToShamsi,
         u"2024/03/20",
         0,
         {"1403/01/01", "چهارشنبه", "میلادی ", "شمسی ", "کبيسه", "", "01فروردين1403"}},
        {Command::MiladiToShamsi,
         u"2024/03/21",
         1,
         {"1403/01/02", "Tursday", "میلادی ", "شمسی ", "کبيسه", "", "02فروردين1403"}},
        {Command::MiladiToShamsi,
         u"2021/03/20",
         1,
         {"1399/12/30", "Saturday", "میلادی ", "شمسی ", "", "کبيسه", "30اسفند1399"}},
        {Command::ShamsiToQamari,
         u"1/04/26",
         0,
         {"1/01/01", "پنجشنبه", "شمسی ", "قمری ", "", "", "01محرم1"}},
        {Command::ShamsiToQamari,
         u"1403/01/01",
         1,
         {"1445/09/11", "چهارشنبه", "شمسی ", "قمری ", "", "کبيسه", "11رمضان1445"}},
        {Command::MiladiToQamari,
         u"2024/03/20",
         0,
         {"1445/09/11", "چهارشنبه", "میلادی ", "قمری ", "کبيسه", "کبيسه", "11رمضان1445"}},
        {Command::MiladiToQamari,
         u"622/07/18",
         0,
         {"1/01/01", "پنجشنبه", "میلادی ", "قمری ", "", "", "01محرم1"}},
        {Command::QamariToShamsi,
         u"1445/09/11",
         0,
         {"1403/01/01", "چهارشنبه", "قمری ", "شمسی ", "کبيسه", "", "01فروردين1403"}},
        {Command::QamariToShamsi,
         u"2/12/30",
         0,
         {"3/04/04", "جمعه", "قمری ", "شمسی ", "کبيسه", "", "04تير3"}},
        {Command::QamariToMiladi,
         u"1446/01/01",
         0,
         {"2024/07/07", "يکشنبه", "قمری ", "میلادی ", "", "کبيسه", "07جولاي2024"}},
        {Command::QamariToMiladi,
         u"4123/06/03",
         1,
         {"4622/03/19", "سه شنبه", "قمری ", "میلادی ", "کبيسه", "", "19مارس4622"}},
        // Month 00 passes the checks and counts back into the year before.
        {Command::ShamsiToMiladi,
         u"1389/00/00",
         0,
         {"2010/02/19", "جمعه", "شمسی ", "میلادی ", "", "", "19فوريه2010"}},
        // Longer texts convert by the reading rule; Persian digits read as digits.
        {Command::ShamsiToMiladi,
         u"01403/01/01",
         0,
         {"2024/03/20", "چهارشنبه", "شمسی ", "میلادی ", "", "کبيسه", "20مارس2024"}},
        {Command::MiladiToShamsi,
         u"\u06F2\u06F0\u06F2\u06F4/\u06F0\u06F3/\u06F2\u06F0",
         0,
         {"1403/01/01", "چهارشنبه", "میلادی ", "شمسی ", "کبيسه", "", "01فروردين1403"}},
    };
    for (const ConversionCase& c : cases) {
        // A fresh reporter for each row keeps one row's messages from counting against the next.
        tarvex::test::RecordingReporter reporter;
        const auto outcome = tarvex::RunConversion(
            c.command, c.text, tarvex::Language::fromSetting(c.language), reporter);
        const std::u16string_view text(c.text);
        // The label, the command's number and the typed text, only tells failing rows apart.
        const std::string label = std::to_string(static_cast<int>(c.command)) + " " +
                                  std::string(text.begin(), text.end());
        // A failed check leaves the texts empty, so the field comparisons below would say nothing
        // useful.
        ASSERT_FALSE(outcome.failure) << label;
        const auto& got = outcome.texts;
        const auto& want = c.expected;
        EXPECT_EQ(got.result, want.result) << label;
        EXPECT_EQ(got.weekday, want.weekday) << label;
        EXPECT_EQ(got.inputCaption, want.inputCaption) << label;
        EXPECT_EQ(got.resultCaption, want.resultCaption) << label;
        EXPECT_EQ(got.inputLeapMark, want.inputLeapMark) << label;
        EXPECT_EQ(got.resultLeapMark, want.resultLeapMark) << label;
        EXPECT_EQ(got.balloon, want.balloon) << label;
        // A conversion that succeeds sends nothing through the reporter.
        EXPECT_TRUE(reporter.messages.empty()) << label;
    }
}

// A check failure comes back in the outcome and never reaches the reporter. 1403 is a common
// Shamsi year, as its empty input leap mark above shows, so 30 Esfand is refused.
TEST(Conversions, AFailedCheckGivesNoTexts) {
    tarvex::test::RecordingReporter reporter;
    const auto outcome =
        tarvex::RunConversion(Command::ShamsiToMiladi, u"1403/12/30", tarvex::Language(), reporter);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->message, "سال شمسي مورد نظر کبيسه نمي باشد");
    EXPECT_EQ(outcome.texts.result, "");
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(Conversions, EngineRefusalsOfCountedDatesAreReportedAndLeaveTheFieldsEmpty) {
    // -9 as a month passes the checks (they bound months from above only); counted through,
    // the date lies before the first Qamari day, which the engine refuses with its message.
    tarvex::test::RecordingReporter reporter;
    // Here the checks pass, so failure stays empty. The engine's refusal empties the texts instead
    // and reports two messages in order: the first-day message, then the general wrong-date one.
    const auto outcome =
        tarvex::RunConversion(Command::MiladiToQamari, u"623/-9/05", tarvex::Language(), reporter);
    ASSERT_FALSE(outcome.failure);
    EXPECT_EQ(outcome.texts.result, "");
    EXPECT_EQ(outcome.texts.weekday, "");
    EXPECT_EQ(outcome.texts.balloon, "");
    EXPECT_EQ(reporter.messages,
              (std::vector<std::string>{"تاريخ ميلادي بايد بعد از 18 جولاي سال 622 باشد",
                                        "تاريخ مورد نظر صحيح نمي باشد"}));
}

TEST(Conversions, BalloonIsDayMonthNameAndYear) {
    using tarvex::cal::Ymd;
    // The day is padded to two digits and the month name comes from the result calendar. The year
    // is not padded and is not cut, even at five digits as in 12345.
    EXPECT_EQ(tarvex::BalloonText(Ymd{2010, 1, 5}, Command::ShamsiToMiladi), "05ژانويه2010");
    EXPECT_EQ(tarvex::BalloonText(Ymd{1, 12, 29}, Command::QamariToShamsi), "29اسفند1");
    EXPECT_EQ(tarvex::BalloonText(Ymd{1446, 9, 1}, Command::MiladiToQamari), "01رمضان1446");
    EXPECT_EQ(tarvex::BalloonText(Ymd{12345, 2, 3}, Command::QamariToMiladi), "03فوريه12345");
}

TEST(Conversions, TheFridayRuleReadsThePersianName) {
    // The match is exact: an English name, a trailing space or an empty text does not count as
    // Friday.
    EXPECT_TRUE(tarvex::ShowsFriday("جمعه"));
    for (const char* weekday : {"شنبه", "پنجشنبه", "Friday", "", "جمعه "})
        EXPECT_FALSE(tarvex::ShowsFriday(weekday)) << weekday;
}

}  // namespace
