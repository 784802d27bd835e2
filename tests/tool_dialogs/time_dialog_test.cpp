// The time window on a fixed clock and a settings store in memory: the world clock with and
// without the daylight setting, the automatic box, the elapsed seconds with their balloon and
// where it stands, the future dates, and where the focus starts.
#include "tools/time_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>

#include "commands/command_texts.h"
#include "platform/memory_settings_store.h"
#include "tests/recording_reporter.h"
#include "tool_dialog_test.h"

namespace tarvex::tools {
namespace {

using namespace testing;

// Tehran is three and a half hours ahead of Greenwich.
constexpr LocalDateTime kTehran{2024, 3, 21, 3, 0, 15, 0};
constexpr LocalDateTime kGreenwich{2024, 3, 20, 23, 30, 15, 0};

constexpr int kTokyo = 0;
constexpr int kBerlin = 16;
constexpr int kAlaska = 23;

class TimeDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto ticker = std::make_unique<ManualTicker>();
        ticker_ = ticker.get();
        window_ =
            std::make_unique<CSecondDlg>(clock_, settings_, messages_, nullptr, std::move(ticker));
        ShowActive(*window_);
    }

    QComboBox* list(const char* name) const { return Find<QComboBox>(*window_, name); }
    QStringList lines(const char* name) const {
        QStringList all;
        for (int i = 0; i < list(name)->count(); ++i) all.push_back(list(name)->itemText(i));
        return all;
    }
    void press(const char* button) const {
        QTest::mouseClick(Find<QPushButton>(*window_, button), Qt::LeftButton);
    }
    // The elapsed seconds from a date and time at the clock's moment.
    void elapsed(const LocalDateTime& now, const QString& date, const QTime& start) {
        clock_.set(now);
        Type(*window_, "dateTextField", date);
        Find<QTimeEdit>(*window_, "startTime")->setTime(start);
        press("elapsedButton");
    }

    FixedClock clock_{kTehran, kGreenwich};
    MemorySettingsStore settings_;
    test::RecordingReporter messages_;
    ManualTicker* ticker_ = nullptr;
    std::unique_ptr<CSecondDlg> window_;
};

// The elapsed seconds may be negative and the days ahead are typed with a sign: both read left to
// right in the right-to-left window.
TEST_F(TimeDialogTest, SignedNumbersReadLeftToRight) {
    for (const char* name : {"secondsField", "daysAheadField", "dateTextField", "gmtField"}) {
        EXPECT_TRUE(ShowsSignedNumberLeftToRight(*Find<QLineEdit>(*window_, name))) << name;
    }
}

TEST_F(TimeDialogTest, TheWorldClockWrapsAroundMidnightWithAndWithoutDaylight) {
    // At opening the list is full with its first line chosen; the Greenwich field waits for the
    // first tick.
    EXPECT_EQ(FieldText(*window_, "gmtField"), QString());
    ASSERT_EQ(list("worldList")->count(), 24);
    EXPECT_EQ(list("worldList")->currentIndex(), 0);
    QStringList shown = lines("worldList");
    EXPECT_EQ(shown[kTokyo], QStringLiteral("توکيو  8:30:15"));
    EXPECT_EQ(shown[kBerlin], QStringLiteral(" برلين 0:30:15"));
    EXPECT_EQ(shown[kAlaska], QStringLiteral("آلاسکا 17:30:15"));
    window_->tick();
    EXPECT_EQ(FieldText(*window_, "gmtField"), QStringLiteral("23:30:15"));

    // The setting is read at every refresh; without the automatic box only the field follows.
    settings_.writeInt(settings_keys::kDaylight, 1);
    window_->tick();
    EXPECT_EQ(FieldText(*window_, "gmtField"), QStringLiteral("22:30:15"));
    EXPECT_EQ(lines("worldList"), shown);

    QTest::mouseClick(Find<QCheckBox>(*window_, "automaticBox"), Qt::LeftButton);
    ASSERT_TRUE(Find<QCheckBox>(*window_, "automaticBox")->isChecked());
    window_->tick();
    shown = lines("worldList");
    ASSERT_EQ(shown.size(), 24);
    EXPECT_EQ(shown[kTokyo], QStringLiteral("توکيو  7:30:15"));
    EXPECT_EQ(shown[kBerlin], QStringLiteral(" برلين 23:30:15"));
    EXPECT_EQ(shown[kAlaska], QStringLiteral("آلاسکا 16:30:15"));
    // Refilled with no line chosen.
    EXPECT_EQ(list("worldList")->currentIndex(), -1);

    // Just after midnight with daylight the Greenwich hour wraps back to 23.
    clock_.set(kTehran, {2024, 3, 21, 0, 5, 0, 0});
    window_->tick();
    EXPECT_EQ(FieldText(*window_, "gmtField"), QStringLiteral("23:05:00"));
    EXPECT_EQ(lines("worldList")[kBerlin], QStringLiteral(" برلين 0:05:00"));
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TimeDialogTest, TheTimerRefreshesTheGreenwichField) {
    EXPECT_EQ(ticker_->interval(), std::chrono::seconds(1));
    clock_.set(kTehran, {2024, 3, 20, 23, 30, 16, 0});
    ticker_->advance();
    EXPECT_EQ(FieldText(*window_, "gmtField"), QStringLiteral("23:30:16"));
}

TEST_F(TimeDialogTest, TheTimePickerOpensOnTheLocalTime) {
    const auto* start = Find<QTimeEdit>(*window_, "startTime");
    EXPECT_EQ(start->time(), QTime(3, 0, 15));
    EXPECT_EQ(start->displayFormat(), QStringLiteral("HH:mm:ss"));
}

TEST_F(TimeDialogTest, OpensWithTheFocusOnTheStartTimeNotOnTheReadOnlyGreenwichField) {
    EXPECT_EQ(window_->focusWidget(), Find<QTimeEdit>(*window_, "startTime"));
}

TEST_F(TimeDialogTest, TheBalloonCoversNoFieldListOrButtonAndStaysOnTheScreen) {
    const QRect screen = window_->screen()->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    const QPoint places[] = {
        screen.topLeft(),
        {screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()},
    };
    for (const QPoint& place : places) {
        window_->move(place);
        QApplication::processEvents();
        elapsed({2024, 3, 20, 12, 0, 0, 0}, QStringLiteral("1403/01/01"), QTime(10, 0));
        const widgets::BalloonTip* balloon = ShownBalloon(*window_);
        ASSERT_NE(balloon, nullptr);
        const QRect at = balloon->geometry();
        EXPECT_TRUE(screen.contains(at)) << place.x() << "," << place.y();
        for (const QWidget* control : window_->findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            if (qobject_cast<const QLineEdit*>(control) ||
                qobject_cast<const QComboBox*>(control) ||
                qobject_cast<const QAbstractButton*>(control) ||
                qobject_cast<const QTimeEdit*>(control)) {
                EXPECT_FALSE(
                    at.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                    << control->objectName().toStdString() << " " << place.x() << "," << place.y();
            }
        }
    }
}

TEST_F(TimeDialogTest, ElapsedSecondsWithTheirBalloonInYears) {
    struct Case {
        LocalDateTime now;
        const char* date;
        QTime start;
        const char* seconds;
        const char* balloon;
    };
    const Case cases[] = {
        // Yesterday at noon, now noon.
        {{2024, 3, 21, 12, 0, 0, 0}, "1403/01/01", QTime(12, 0), "86400", " تقريباٍ 0.00سال"},
        {{2024, 3, 20, 12, 0, 0, 0}, "1403/01/01", QTime(10, 0), "7200", " تقريباٍ 0.00سال"},
        // A whole common year, then a whole leap year.
        {{2024, 3, 20, 0, 0, 0, 0}, "1402/01/01", QTime(0, 0), "31536000", " تقريباٍ 1.00سال"},
        {{2025, 3, 21, 0, 0, 0, 0}, "1403/01/01", QTime(0, 0), "31622400", " تقريباٍ 1.00سال"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        elapsed(c.now, QString::fromUtf8(c.date), c.start);
        EXPECT_EQ(FieldText(*window_, "secondsField"), QString::fromUtf8(c.seconds));
        const widgets::BalloonTip* balloon = ShownBalloon(*window_);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->text(), QString::fromUtf8(c.balloon));
    }
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TimeDialogTest, ARefusedStartLeavesTheSecondsAsTheyWere) {
    elapsed({2024, 3, 20, 12, 0, 0, 0}, QStringLiteral("1403/01/01"), QTime(10, 0));
    ASSERT_EQ(FieldText(*window_, "secondsField"), QStringLiteral("7200"));
    struct Case {
        const char* date;
        QTime start;
        const char* daysAhead;
        std::string_view message;
    };
    const Case cases[] = {
        {"1403/01/02", QTime(10, 0), "0", command_texts::kDateWrong},
        {"", QTime(10, 0), "0", command_texts::kEnterDateShort},
        // Later today than now.
        {"1403/01/01", QTime(13, 0), "0", command_texts::kDateWrong},
        // Every field is read first, the days ahead too.
        {"1403/01/01", QTime(10, 0), "x", command_texts::kEnterPositiveInteger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        messages_.messages.clear();
        Type(*window_, "daysAheadField", QString::fromUtf8(c.daysAhead));
        elapsed({2024, 3, 20, 12, 0, 0, 0}, QString::fromUtf8(c.date), c.start);
        EXPECT_EQ(messages_.messages, std::vector<std::string>{std::string(c.message)});
        EXPECT_EQ(FieldText(*window_, "secondsField"), QStringLiteral("7200"));
        EXPECT_EQ(FieldText(*window_, "dateTextField"), QString::fromUtf8(c.date));
    }
}

TEST_F(TimeDialogTest, FutureDatesInTheThreeCalendarsWithTheFirstChosen) {
    clock_.set({2024, 3, 20, 12, 0, 0, 0});
    EXPECT_EQ(FieldText(*window_, "daysAheadField"), QStringLiteral("0"));
    press("futureButton");
    EXPECT_EQ(lines("futureList"),
              (QStringList{QStringLiteral("1403/01/01 شمسی"), QStringLiteral("1445/09/11 قمری"),
                           QStringLiteral("2024/03/20 میلادی")}));
    EXPECT_EQ(list("futureList")->currentIndex(), 0);

    Type(*window_, "daysAheadField", QStringLiteral("11"));
    QTest::keyClick(Find<QWidget>(*window_, "daysAheadField"), Qt::Key_Return);
    EXPECT_EQ(lines("futureList"),
              (QStringList{QStringLiteral("1403/01/12 شمسی"), QStringLiteral("1445/09/22 قمری"),
                           QStringLiteral("2024/03/31 میلادی")}));
    EXPECT_EQ(list("futureList")->currentIndex(), 0);
    EXPECT_TRUE(messages_.messages.empty());

    Type(*window_, "daysAheadField", QStringLiteral("-1"));
    press("futureButton");
    EXPECT_EQ(messages_.messages,
              std::vector<std::string>{std::string(command_texts::kEnterPositiveInteger)});
    EXPECT_EQ(lines("futureList")[2], QStringLiteral("2024/03/31 میلادی"));
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace tarvex::tools
