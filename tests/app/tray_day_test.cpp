// Today's day on the tray icon: TRAYDAY as read, the day's digits, the wait to midnight, and the
// main window with it on: the icon placed as the window shows, its day and three-date tooltip,
// the redraw at the date change only, and the settings window turning it on and off at once.
#include "app/tray_day.h"
#include "platform/date_change_watch.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>

#include "app/tarvex_dlg.h"
#include "calendar/rules.h"
#include "fake_tray.h"
#include "fakes.h"
#include "platform/single_shot.h"
#include "tests/widget_test_kit.h"
#include "widgets/day_icon.h"

namespace tarvex::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeTray;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;
namespace keys = settings_keys;

TEST(TrayDaySetting, OnlyAStoredOneTurnsTheDayOn) {
    struct Case {
        const char* stored;  // nullptr: the key is missing
        bool on;
    };
    const Case cases[] = {{nullptr, false}, {"0", false},  {"1", true},    {" 1", true},
                          {"2", false},     {"-1", false}, {"yes", false}, {"", false}};
    for (const Case& c : cases) {
        RecordingSettingsStore settings;
        if (c.stored)
            settings.preset(keys::kTrayDay, c.stored);
        EXPECT_EQ(TrayDayOn(settings), c.on) << (c.stored ? c.stored : "(missing)");
    }
}

TEST(TrayDayDigits, PersianDigitsUnlessTheLabelsAreEnglish) {
    struct Case {
        int day;
        int language;
        const char* digits;
    };
    const Case cases[] = {{1, 0, "۱"},   {9, 0, "۹"}, {10, 0, "۱۰"}, {27, 0, "۲۷"}, {31, 0, "۳۱"},
                          {31, 1, "31"}, {7, 1, "7"}, {31, 2, "۳۱"}, {-5, 0, "-۵"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DayDigits(c.day, Language::fromSetting(c.language)), c.digits)
            << c.day << " LANG " << c.language;
    }
}

TEST(TrayDayMidnight, TheWaitEndsAtTheNextLocalMidnight) {
    struct Case {
        LocalDateTime now;
        std::chrono::milliseconds wait;
    };
    const Case cases[] = {
        {{2024, 3, 20, 0, 0, 0, 0}, 24h},
        {{2024, 3, 20, 9, 0, 0, 0}, 15h},
        {{2024, 3, 20, 23, 59, 59, 999}, 1ms},
        {{2016, 12, 31, 23, 59, 60, 500}, 1ms},  // a leap second: midnight has come
    };
    for (const Case& c : cases) EXPECT_EQ(UntilNextMidnight(c.now), c.wait) << c.now.hour;
}

// The main window with a fake tray and a wait ended by hand; settings are written before it opens.
class TrayDayWindowTest : public ::testing::Test {
  protected:
    void open(bool trayAvailable = true) {
        tray_ = std::make_unique<FakeTray>(trayAvailable);
        window_ = std::make_unique<CTarvexDlg>(MainWindowServices{
            settings_, clock_, messages_, ending_, *tray_, colours_, &midnight_});
        tarvex::testing::ShowActive(*window_);
    }
    QString today(const char* name) const {
        return tarvex::testing::Find<QLabel>(*window_, name)->text();
    }
    // The three dates as the main window's today panel shows them, one a line.
    QString panelDates() const {
        return today("todayShamsiValue") + '\n' + today("todayMiladiValue") + '\n' +
               today("todayQamariValue");
    }
    const FakeTray::Look& look() const { return tray_->looks.back(); }
    // Opens the settings window and presses OK, after a click on the tray day box if asked.
    void settingsOk(bool clickTrayDay) {
        tarvex::testing::WhenModalOpens([clickTrayDay](QWidget& dialog) {
            if (clickTrayDay)
                tarvex::testing::Find<QCheckBox>(dialog, "trayDayBox")->click();
            tarvex::testing::Find<QPushButton>(dialog, "okButton")->click();
        });
        tarvex::testing::Find<QAction>(*window_, "menuSettings")->trigger();
    }

    RecordingSettingsStore settings_;
    ScriptedColourChooser colours_;
    FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    RecordingReporter messages_;
    RecordingEnd ending_;
    ManualSingleShot midnight_;
    std::unique_ptr<FakeTray> tray_;
    std::unique_ptr<CTarvexDlg> window_;
};

// The same pictures at the panel's sizes.
bool samePictures(const QIcon& a, const QIcon& b) {
    for (const int size : {16, 22, 24, 32}) {
        if (a.pixmap(size).toImage() != b.pixmap(size).toImage())
            return false;
    }
    return true;
}

TEST_F(TrayDayWindowTest, OffOrUnreadableTheIconWaitsForTheFirstMinimisingAsBefore) {
    for (const char* stored : {static_cast<const char*>(nullptr), "0", "2", "on"}) {
        settings_ = RecordingSettingsStore();
        if (stored)
            settings_.preset(keys::kTrayDay, stored);
        open();
        EXPECT_TRUE(tray_->tooltips.empty()) << (stored ? stored : "(missing)");
        EXPECT_FALSE(midnight_.isRunning());
        window_->setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(tray_->tooltips, std::vector<QString>{QStringLiteral("1403/01/01")});
        EXPECT_TRUE(tray_->looks.empty());
    }
}

TEST_F(TrayDayWindowTest, OnTheIconIsPlacedAtShowWithTheDayAndTodaysThreeDates) {
    settings_.preset(keys::kTrayDay, "1");
    open();
    const QString dates = QStringLiteral("1403/01/01\n2024/03/20\n1445/09/11");
    EXPECT_EQ(panelDates(), dates);
    EXPECT_EQ(tray_->tooltips, std::vector<QString>{dates});
    ASSERT_EQ(tray_->looks.size(), 1u);
    EXPECT_EQ(look().tooltip, dates);
    EXPECT_TRUE(samePictures(look().picture, widgets::DayIcon(QStringLiteral("۱"))));
    EXPECT_FALSE(samePictures(look().picture, widgets::DayIcon(QStringLiteral("1"))));
    EXPECT_EQ(midnight_.wait(), 15h);

    // Minimising still hides the window behind the same icon.
    window_->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(tray_->tooltips.size(), 1u);
    EXPECT_EQ(tray_->looks.size(), 1u);
}

TEST_F(TrayDayWindowTest, TheDayFollowsTheLabelsLanguageAndTheRulesInForce) {
    struct Case {
        const char* language;
        bool official;
        const char* day;
        const char* shamsi;
    };
    // 20 March 2025 is 1 Farvardin 1404 by the 2820-year cycle, 30 Esfand 1403 by the official
    // rule.
    const Case cases[] = {{"0", false, "۱", "1404/01/01"},
                          {"1", false, "1", "1404/01/01"},
                          {"0", true, "۳۰", "1403/12/30"},
                          {"1", true, "30", "1403/12/30"}};
    for (const Case& c : cases) {
        const cal::ScopedRules rules(
            c.official ? cal::Rules{&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0}
                       : cal::kDefaultRules);
        settings_ = RecordingSettingsStore();
        settings_.preset(keys::kTrayDay, "1");
        settings_.preset(keys::kLanguage, c.language);
        clock_.set({2025, 3, 20, 12, 0, 0, 0});
        open();
        ASSERT_EQ(tray_->looks.size(), 1u) << c.day;
        EXPECT_TRUE(samePictures(look().picture, widgets::DayIcon(QString::fromUtf8(c.day))))
            << c.day;
        EXPECT_EQ(look().tooltip, panelDates()) << c.day;
        EXPECT_TRUE(look().tooltip.startsWith(QString::fromUtf8(c.shamsi))) << c.day;
    }
}

TEST_F(TrayDayWindowTest, TheIconIsRedrawnWhenTheDateChangesAndOnlyThen) {
    settings_.preset(keys::kTrayDay, "1");
    open();
    ASSERT_EQ(tray_->looks.size(), 1u);

    // A wait that ends a little early changes nothing and waits out the rest.
    clock_.set({2024, 3, 20, 23, 59, 59, 990});
    midnight_.elapse();
    EXPECT_EQ(tray_->looks.size(), 1u);
    EXPECT_TRUE(midnight_.isRunning());
    EXPECT_EQ(midnight_.wait(), 10ms);

    clock_.set({2024, 3, 21, 0, 0, 0, 4});
    midnight_.elapse();
    ASSERT_EQ(tray_->looks.size(), 2u);
    EXPECT_TRUE(samePictures(look().picture, widgets::DayIcon(QStringLiteral("۲"))));
    EXPECT_TRUE(look().tooltip.startsWith(QStringLiteral("1403/01/02\n2024/03/21\n")));
    EXPECT_EQ(midnight_.wait(), 24h - 4ms);

    // The clock set back within the day: nothing to redraw. Set back over midnight: the earlier
    // day comes back.
    clock_.set({2024, 3, 21, 0, 0, 0, 1});
    midnight_.elapse();
    EXPECT_EQ(tray_->looks.size(), 2u);
    clock_.set({2024, 3, 19, 22, 0, 0, 0});
    midnight_.elapse();
    ASSERT_EQ(tray_->looks.size(), 3u);
    EXPECT_TRUE(samePictures(look().picture, widgets::DayIcon(QStringLiteral("۲۹"))));
    EXPECT_TRUE(look().tooltip.startsWith(QStringLiteral("1402/12/29\n2024/03/19\n")));
    EXPECT_EQ(midnight_.wait(), 2h);
    EXPECT_EQ(tray_->tooltips.size(), 1u);  // one icon all along
}

TEST_F(TrayDayWindowTest, TheSettingsWindowTurnsTheDayOnAndOffAtOnce) {
    open();
    EXPECT_TRUE(tray_->tooltips.empty());

    settingsOk(true);
    EXPECT_EQ(settings_.readInt(keys::kTrayDay, 0), 1);
    const QString dates = QStringLiteral("1403/01/01\n2024/03/20\n1445/09/11");
    EXPECT_EQ(tray_->tooltips, std::vector<QString>{dates});
    ASSERT_EQ(tray_->looks.size(), 1u);
    EXPECT_TRUE(samePictures(look().picture, widgets::DayIcon(QStringLiteral("۱"))));
    EXPECT_TRUE(midnight_.isRunning());

    // Off: the program's own picture and the Shamsi date, as an icon of minimising has; no
    // more waiting for midnight.
    clock_.set({2024, 3, 21, 9, 0, 0, 0});
    settingsOk(true);
    EXPECT_EQ(settings_.readInt(keys::kTrayDay, 1), 0);
    ASSERT_EQ(tray_->looks.size(), 2u);
    EXPECT_TRUE(look().picture.isNull());
    EXPECT_EQ(look().tooltip, QStringLiteral("1403/01/02"));
    EXPECT_FALSE(midnight_.isRunning());
    EXPECT_TRUE(tray_->shown);

    // A later OK with the day still off leaves the icon alone.
    settingsOk(false);
    EXPECT_EQ(tray_->looks.size(), 2u);
    EXPECT_FALSE(midnight_.isRunning());
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TrayDayWindowTest, WithoutANotificationAreaTheDayIsNotDrawn) {
    settings_.preset(keys::kTrayDay, "1");
    open(false);
    EXPECT_TRUE(tray_->tooltips.empty());
    EXPECT_TRUE(tray_->looks.empty());
    EXPECT_FALSE(midnight_.isRunning());
}

}  // namespace
}  // namespace tarvex::app
