// The today window on a fixed clock: the opening texts with the animal's clip, the refresh after
// midnight that changes the dates and counts but keeps the weekday and the animal, and the
// one-second timer that runs it.
#include "tools/today_dialog.h"

#include <QLabel>

#include "tests/ink.h"
#include "tests/recording_reporter.h"
#include "tool_dialog_test.h"
#include "widgets/decorations/clip_player.h"

namespace tarvex::tools {
namespace {

using namespace testing;

// 29 Esfand 1402, the last day of a common year, a Tuesday in the year of the rabbit.
constexpr LocalDateTime kLastMinute{2024, 3, 19, 23, 59, 59, 0};
// 1 Farvardin 1403, a common year of the whale.
constexpr LocalDateTime kNewYear{2024, 3, 20, 0, 0, 1, 0};
constexpr int kRabbitClip = 226;

class TodayDialogTest : public ::testing::Test {
  protected:
    QString text(const char* name) const { return Find<QLabel>(window_, name)->text(); }

    FixedClock clock_{kLastMinute};
    test::RecordingReporter messages_;
    ManualTicker* ticker_ = new ManualTicker;
    CEmrrozDlg window_{clock_, messages_, nullptr, std::unique_ptr<Ticker>(ticker_)};
};

TEST_F(TodayDialogTest, OpensOnTodayWithTheYearsAnimalPlaying) {
    ShowActive(window_);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral(" تاریخ امروز "));
    EXPECT_EQ(text("shamsiLine"), QStringLiteral("1402/12/29  شمسي  "));
    EXPECT_EQ(text("qamariLine"), QStringLiteral("1445/09/10  هجري قمري  "));
    EXPECT_EQ(text("miladiLine"), QStringLiteral("2024/03/19  ميلادي  "));
    EXPECT_EQ(text("daysPassed"), QStringLiteral("365"));
    EXPECT_EQ(text("daysLeft"), QStringLiteral("0"));
    EXPECT_EQ(text("weekday"), QStringLiteral("سه شنبه"));
    EXPECT_EQ(text("animalName"), QStringLiteral("خرگوش"));
    const auto* clip = Find<deco::ClipPlayer>(window_, "animalClip");
    EXPECT_EQ(clip->clip(), kRabbitClip);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TodayDialogTest, TheTimerAfterMidnightChangesDatesAndCountsOnly) {
    ShowActive(window_);
    clock_.set(kNewYear);
    // The window's own one-second ticker does the refresh.
    EXPECT_EQ(ticker_->interval(), std::chrono::seconds(1));
    ticker_->advance();
    EXPECT_EQ(text("daysPassed"), QStringLiteral("1"));
    EXPECT_EQ(text("shamsiLine"), QStringLiteral("1403/01/01  شمسي  "));
    EXPECT_EQ(text("qamariLine"), QStringLiteral("1445/09/11  هجري قمري  "));
    EXPECT_EQ(text("miladiLine"), QStringLiteral("2024/03/20  ميلادي  "));
    EXPECT_EQ(text("daysLeft"), QStringLiteral("364"));
    EXPECT_EQ(text("weekday"), QStringLiteral("سه شنبه"));
    EXPECT_EQ(text("animalName"), QStringLiteral("خرگوش"));
    EXPECT_EQ(Find<deco::ClipPlayer>(window_, "animalClip")->clip(), kRabbitClip);
}

TEST_F(TodayDialogTest, EveryLineStandsAtTheRightWhereReadingStarts) {
    ShowActive(window_);
    // A label aligns by its words' own direction: "AlignRight" would put the Persian lines at the
    // left and leave only the counts, which are digits, at the right.
    for (const char* name : {"shamsiLine", "qamariLine", "miladiLine", "daysPassed",
                             "daysPassedCaption", "daysLeft", "daysLeftCaption", "weekday"}) {
        const Ink ink = InkOf(*Find<QLabel>(window_, name));
        ASSERT_FALSE(ink.box.isEmpty()) << name;
        EXPECT_LT(ink.picture.width() - 1 - ink.box.right(), ink.box.left()) << name;
    }
}

}  // namespace
}  // namespace tarvex::tools
