// Cross conversion: each mode's checks and chain, the placeholder before the first Qamari day,
// and leap marks read from each row's own field.
#include <gtest/gtest.h>

#include "commands/cross_conversion.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::CrossMode;

struct CrossCase {
    CrossMode mode;
    const char16_t* typed;
    const char* failure;  // nullptr: converts
    tarvex::CrossTexts expected;
};

TEST(CrossConversion, ModesChecksAndResults) {
    const CrossCase cases[] = {
        {CrossMode::Shamsi, u"1/01/01", nullptr, {"", "0/00/00", "622/03/22", "جمعه", "", "", ""}},
        {CrossMode::Shamsi,
         u"1/04/26",
         nullptr,
         {"", "1/01/01", "622/07/18", "پنجشنبه", "", "", ""}},
        {CrossMode::Shamsi,
         u"1/04/25",
         nullptr,
         {"", "0/00/00", "622/07/17", "چهارشنبه", "", "", ""}},
        // A short year still marks each row from its own field: Miladi 704 is leap.
        {CrossMode::Shamsi,
         u"83/01/01",
         nullptr,
         {"", "85/03/07", "704/03/22", "سه شنبه", "", "", "کبيسه"}},
        {CrossMode::Shamsi,
         u"1403/01/01",
         nullptr,
         {"", "1445/09/11", "2024/03/20", "چهارشنبه", "", "کبيسه", "کبيسه"}},
        {CrossMode::Miladi,
         u"622/07/18",
         nullptr,
         {"1/04/26", "1/01/01", "", "پنجشنبه", "", "", ""}},
        {CrossMode::Miladi,
         u"622/07/17",
         nullptr,
         {"1/04/25", "0/00/00", "", "چهارشنبه", "", "", ""}},
        {CrossMode::Qamari,
         u"4123/06/03",
         nullptr,
         {"4000/12/29", "", "4622/03/19", "سه شنبه", "", "کبيسه", ""}},
        {CrossMode::Qamari, u"4123/06/04", "تاريخ  ورودی بعد از سال 4000 شمسي است", {}},
        {CrossMode::Qamari, u"4123/07/01", "تاريخ  ورودی بعد از سال 4000 شمسي است", {}},
        {CrossMode::Qamari, u"0/01/01", "تاريخ  ورودی بعد از سال 4123 قمري است", {}},
        {CrossMode::Qamari, u"1445/13/01", " تاريخ ورودي صحيح نيست", {}},
        {CrossMode::Qamari, u"", "تاريخ قمري را وارد کنيد", {}},
        {CrossMode::Shamsi, u"", "تاريخ شمسي را وارد کنيد", {}},
        {CrossMode::Shamsi, u"1403/1/01", "قالب بندي تاريخ ورودي صحيح نيست", {}},
        {CrossMode::Shamsi, u"/01/01", "تاريخ ورودي صحيح نيست", {}},
        {CrossMode::Shamsi, u"4001/01/01", "تاريخ ورودي بعد از سال 4000 شمسي مي باشد", {}},
        {CrossMode::Shamsi, u"1403/12/30", "سال شمسي مورد نظر کبيسه نمي باشد", {}},
        {CrossMode::Shamsi, u"1403/13/01", "تاریخ ورودی صحیح نمی باشد", {}},
        {CrossMode::Miladi, u"", "تاريخ ميلادي را وارد کنيد", {}},
        {CrossMode::Miladi, u"2011/02/29", "سال ميلادي مورد نظر کبيسه نمي باشد", {}},
        {CrossMode::Miladi, u"4622/03/20", "تاريخ ميلادي بعد از سال 4000 شمسي است", {}},
        {CrossMode::Miladi, u"621/12/31", "تاريخ ميلادي قبل از سال 622 ميلادي است", {}},
        {CrossMode::Miladi, u"622/03/21", "تاريخ ميلادي قبل از سال 1 شمسي است", {}},
        {CrossMode::Miladi, u"2024/02/32", " تاريخ ورودي صحيح نيست", {}},
    };
    for (const CrossCase& c : cases) {
        tarvex::test::RecordingReporter reporter;
        const auto outcome = tarvex::RunCrossConversion(c.mode, c.typed, reporter);
        const std::u16string_view typed(c.typed);
        const std::string label = std::string(typed.begin(), typed.end());
        EXPECT_TRUE(reporter.messages.empty()) << label;
        if (c.failure) {
            ASSERT_TRUE(outcome.failure) << label;
            EXPECT_EQ(*outcome.failure, c.failure) << label;
            continue;
        }
        ASSERT_FALSE(outcome.failure) << label << ": " << *outcome.failure;
        const auto& got = outcome.texts;
        const auto& want = c.expected;
        EXPECT_EQ(got.shamsi, want.shamsi) << label;
        EXPECT_EQ(got.qamari, want.qamari) << label;
        EXPECT_EQ(got.miladi, want.miladi) << label;
        EXPECT_EQ(got.weekday, want.weekday) << label;
        EXPECT_EQ(got.shamsiMark, want.shamsiMark) << label;
        EXPECT_EQ(got.qamariMark, want.qamariMark) << label;
        EXPECT_EQ(got.miladiMark, want.miladiMark) << label;
    }
}

}  // namespace
