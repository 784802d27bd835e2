// The month window driven as a user drives it: the keys and the wheel page through the days in
// the reading direction, a click chooses a day, every day has a name for a screen reader, the
// window turns to the new day at midnight, and the tools menu opens it once.
#include "month/month_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <fstream>
#include <functional>

#include "app/main_texts.h"
#include "app/tarvex_dlg.h"
#include "calendar/miladi_rule.h"
#include "fake_tray.h"
#include "fakes.h"
#include "month/program_events.h"
#include "platform/qt_text.h"
#include "tests/recording_reporter.h"
#include "tests/widget_test_kit.h"

namespace tarvex::month {
namespace {

constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 0};
const std::int64_t kNowruz1404 = cal::daysFromMiladi(2025, 3, 21);

const EventIndex& Shipped() {
    static const EventIndex index(ReadEventsFile(ShippedEventsText()).events);
    return index;
}

class MonthWindowTest : public ::testing::Test {
  protected:
    void open(Language language = Language()) {
        auto wait = std::make_unique<ManualSingleShot>();
        midnight_ = wait.get();
        window_ = std::make_unique<MonthDialog>(kOfficial, language, Shipped(), clock_, nullptr,
                                                std::move(wait));
        tarvex::testing::ShowActive(*window_);
    }
    QString label(const char* name) const {
        return tarvex::testing::Find<QLabel>(*window_, name)->text();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    }

    FixedClock clock_{{2025, 3, 21, 23, 59, 0, 0}};
    ManualSingleShot* midnight_ = nullptr;
    std::unique_ptr<MonthDialog> window_;
};

TEST_F(MonthWindowTest, KeysAndWheelMoveInTheReadingDirection) {
    open();
    EXPECT_EQ(label("title"), QStringLiteral("فروردين ۱۴۰۴"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("day6"));  // Friday, the first week's last
    // Right to left: the left arrow goes to the next day, which opens the second week.
    key(Qt::Key_Left);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404 + 1);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("day7"));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404 + 7);
    key(Qt::Key_PageDown);
    EXPECT_EQ(label("title"), QStringLiteral("ارديبهشت ۱۴۰۴"));
    EXPECT_EQ(label("chosenShamsi"), QStringLiteral("۸ ارديبهشت ۱۴۰۴"));
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(label("title"), QStringLiteral("ارديبهشت ۱۴۰۵"));
    key(Qt::Key_Home);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404);

    // A notch of the wheel towards the user turns to the next month; half notches add up.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window_.get(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(label("title"), QStringLiteral("ارديبهشت ۱۴۰۴"));
    turn(60);
    turn(60);
    EXPECT_EQ(label("title"), QStringLiteral("فروردين ۱۴۰۴"));

    // The buttons page too, and a click on a dim day of the month before turns to it.
    QTest::mouseClick(tarvex::testing::Find<QToolButton>(*window_, "previousYear"), Qt::LeftButton);
    EXPECT_EQ(label("title"), QStringLiteral("فروردين ۱۴۰۳"));
    auto* firstCell = tarvex::testing::Find<QWidget>(*window_, "day0");
    QTest::mouseClick(firstCell, Qt::LeftButton, {}, firstCell->rect().center());
    EXPECT_EQ(label("title"), QStringLiteral("اسفند ۱۴۰۲"));
}

TEST_F(MonthWindowTest, EachDayHasANameAndTheChosenDayItsEvents) {
    open();
    EXPECT_EQ(tarvex::testing::Find<QWidget>(*window_, "day6")->accessibleName(),
              QStringLiteral("جمعه ۱ فروردين ۱۴۰۴، تعطيل: آغاز نوروز، شهادت امام علی، "
                             "۲۱ مارس ۲۰۲۵، ۲۱ رمضان ۱۴۴۶، امروز"));
    EXPECT_EQ(label("chosenMiladi"), QStringLiteral("۲۱ مارس ۲۰۲۵"));
    const auto holidays = window_->findChildren<QLabel*>(QStringLiteral("holidayEvent"));
    ASSERT_EQ(holidays.size(), 2);
    EXPECT_EQ(holidays[0]->text(), QStringLiteral("آغاز نوروز (تعطيل)"));

    // English labels turn the window left to right, Saturday at the left.
    window_->follow(kOfficial, Language::fromSetting(1));
    QApplication::processEvents();
    EXPECT_EQ(window_->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Month calendar"));
    auto* saturday = tarvex::testing::Find<QWidget>(*window_, "day0");
    auto* friday = tarvex::testing::Find<QWidget>(*window_, "day6");
    EXPECT_LT(saturday->x(), friday->x());
    key(Qt::Key_Right);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404 + 1);
}

TEST_F(MonthWindowTest, TurnsToTheNewDayAtMidnightOnly) {
    open();
    EXPECT_EQ(midnight_->wait(), std::chrono::minutes(1));
    // A wake a little early changes nothing and waits for the rest.
    clock_.set({2025, 3, 21, 23, 59, 30, 0});
    midnight_->elapse();
    EXPECT_EQ(window_->model().today(), kNowruz1404);
    EXPECT_EQ(midnight_->wait(), std::chrono::seconds(30));
    clock_.set({2025, 3, 22, 0, 0, 0, 5});
    midnight_->elapse();
    EXPECT_EQ(window_->model().today(), kNowruz1404 + 1);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404 + 1);
    EXPECT_TRUE(tarvex::testing::Find<QWidget>(*window_, "day7")
                    ->accessibleName()
                    .endsWith(QStringLiteral("امروز")));
    EXPECT_EQ(midnight_->wait(), std::chrono::hours(24) - std::chrono::milliseconds(5));
}

// The tools menu's last item and the tray's month item open the window, a second time brings
// the same one forward, and a bad line of the user's own events file is told once.
TEST(MonthWindowFromTheMenu, OpensOnceAndTellsAFileFaultOnce) {
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    std::ofstream(config.filePath(QStringLiteral("tarvex-events.tsv")).toStdString())
        << "shamsi\t1\t40\t0\tبد\tBad\n";

    testing::RecordingSettingsStore settings;
    testing::ScriptedColourChooser colours;
    FixedClock clock({2025, 3, 21, 9, 0, 0, 0});
    testing::RecordingReporter messages;
    testing::RecordingEnd ending;
    testing::FakeTray tray(true);
    app::CTarvexDlg main(app::MainWindowServices{settings, clock, messages, ending, tray, colours});
    tarvex::testing::ShowActive(main);

    auto* tools = main.findChild<QMenu*>(QStringLiteral("toolsMenu"));
    const QList<QAction*> items = tools->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.back()->text(), qt(main_texts::kMonthCalendar));
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());

    emit tray.monthRequested();
    const auto shown = [] {
        const auto windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(), [](QWidget* window) {
            return window->objectName() == QStringLiteral("MonthDialog") && window->isVisible();
        });
    };
    EXPECT_EQ(shown(), 1);
    // The open window is brought forward as the user left it, not made anew.
    const auto findMonth = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* month = qobject_cast<MonthDialog*>(window); month && month->isVisible())
                return month;
        return static_cast<MonthDialog*>(nullptr);
    };
    ASSERT_NE(findMonth(), nullptr);
    findMonth()->findChild<QToolButton*>(QStringLiteral("nextMonth"))->click();
    const std::int64_t moved = findMonth()->model().chosenDay();
    items.back()->trigger();
    ASSERT_NE(findMonth(), nullptr);
    EXPECT_EQ(findMonth()->model().chosenDay(), moved);
    const auto windows = QApplication::topLevelWidgets();
    const auto months = std::count_if(windows.begin(), windows.end(), [](QWidget* window) {
        return window->objectName() == QStringLiteral("MonthDialog") && window->isVisible();
    });
    EXPECT_EQ(months, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    // In the Persian window's words.
    EXPECT_NE(messages.messages[0].find("سطر ۱ پرونده"), std::string::npos);
    // The fault is the month window's news, told over it.
    EXPECT_EQ(messages.owners[0], findMonth());

    // Closed and opened again, the window reads the file afresh: the same fault is not told
    // again, a new one is.
    const auto closeMonth = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("MonthDialog"))
                window->close();
    };
    closeMonth();
    items.back()->trigger();
    EXPECT_EQ(messages.messages.size(), 1u);
    closeMonth();
    std::ofstream(config.filePath(QStringLiteral("tarvex-events.tsv")).toStdString())
        << "shamsi\t1\t1\t0\tخوب\tGood\nmiladi\t1\n";
    items.back()->trigger();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_NE(messages.messages[1].find("سطر ۲ پرونده"), std::string::npos);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

// Under the tabular rule the page says so under the grid and offers Iran's announced months;
// taking the offer stores them with no day offset, and the lunar holidays move to Iran's days.
TEST(MonthWindowFromTheMenu, OffersIransLunarMonthsAndTakesThem) {
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    testing::RecordingSettingsStore settings;
    settings.preset(settings_keys::kQamariOffset, "1");
    testing::ScriptedColourChooser colours;
    FixedClock clock({2025, 7, 6, 9, 0, 0, 0});  // Ashura 1447 as Iran kept it
    testing::RecordingReporter messages;
    testing::RecordingEnd ending;
    testing::FakeTray tray(true);
    app::CTarvexDlg main(app::MainWindowServices{settings, clock, messages, ending, tray, colours});
    tarvex::testing::ShowActive(main);
    main.openMonthWindow();
    MonthDialog* month = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<MonthDialog*>(window))
            month = found;
    ASSERT_NE(month, nullptr);
    auto* note = month->findChild<QLabel*>(QStringLiteral("lunarRuleNote"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), qt(month_texts::kLunarByTabular.persian));
    EXPECT_TRUE(month->findChildren<QLabel*>(QStringLiteral("holidayEvent")).isEmpty());

    month->findChild<QToolButton*>(QStringLiteral("useIranRule"))->click();
    EXPECT_EQ(settings.readInt(settings_keys::kQamariRule, 0), 2);
    EXPECT_EQ(settings.readInt(settings_keys::kQamariOffset, 1), 0);
    EXPECT_FALSE(note->isVisible());
    const auto holidays = month->findChildren<QLabel*>(QStringLiteral("holidayEvent"));
    ASSERT_EQ(holidays.size(), 1);
    EXPECT_EQ(holidays[0]->text(), QStringLiteral("عاشورای حسینی (تعطيل)"));
    cal::setRulesInForce(cal::kDefaultRules);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

// The calendar files' save dialog answers from a script; the writer keeps the bytes.
class ScriptedChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const SaveRequest& request) override {
        offered.emplace_back(request.fileName);
        return std::string("/chosen.ics");
    }
    std::vector<std::string> offered;
};
class KeptFiles final : public FileWriter {
  public:
    std::optional<std::string> write(const std::string&, std::string_view bytes) override {
        written.emplace_back(bytes);
        return std::nullopt;
    }
    std::vector<std::string> written;
};

// Runs inspect on the modal window once it is open, then closes it: the menu's actions open
// theirs from a queued call, which may come after a timer set now.
void WhenAModalIsOpen(QObject& owner, std::function<void(QWidget&)> inspect) {
    auto* poll = new QTimer(&owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        inspect(*modal);
        modal->close();
    });
    poll->start(0);
}

std::size_t Count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A day's menu, from the right button or the menu key, saves the day as a calendar file of the
// title and years asked, by its Shamsi or Qamari date, and the year's holidays.
TEST_F(MonthWindowTest, ADaysMenuSavesItIntoACalendarFile) {
    open();
    ScriptedChooser chooser;
    KeptFiles files;
    tarvex::test::RecordingReporter messages;
    window_->setSaveServices({chooser, files, messages});
    QMenu& menu = window_->dayMenu();
    auto* add = menu.findChild<QAction*>(QStringLiteral("addToCalendar"));
    auto* holidays = menu.findChild<QAction*>(QStringLiteral("holidaysToCalendar"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(holidays, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("افزودن به تقويم..."));

    // The right button on 5 Farvardin chooses it and opens its menu.
    auto* cell = tarvex::testing::Find<QWidget>(*window_, "day10");
    QContextMenuEvent click(QContextMenuEvent::Mouse, cell->rect().center(),
                            cell->mapToGlobal(cell->rect().center()));
    QApplication::sendEvent(cell, &click);
    EXPECT_EQ(window_->model().chosenDay(), kNowruz1404 + 4);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    WhenAModalIsOpen(*window_, [](QWidget& ask) {
        EXPECT_EQ(ask.objectName(), QStringLiteral("calendarFileDialog"));
        auto* title = tarvex::testing::Find<QLineEdit>(ask, "eventTitle");
        // No event that day: its date is the title offered.
        EXPECT_EQ(title->text(), QStringLiteral("۵ فروردين ۱۴۰۴"));
        title->setText(QStringLiteral("سالگرد, ما"));
        tarvex::testing::Find<QSpinBox>(ask, "eventYears")->setValue(3);
        auto* by = tarvex::testing::Find<QComboBox>(ask, "repeatBy");
        EXPECT_EQ(by->count(), 2);
        tarvex::testing::Find<QDialogButtonBox>(ask, "calendarFileButtons")
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    add->trigger();
    QApplication::processEvents();
    ASSERT_EQ(files.written.size(), 1u);
    EXPECT_EQ(chooser.offered.back(), "tarvex-1404-01-05.ics");
    EXPECT_EQ(Count(files.written[0], "BEGIN:VEVENT"), 3u);
    EXPECT_EQ(Count(files.written[0], "SUMMARY:سالگرد\\, ما\r\n"), 3u);
    EXPECT_EQ(Count(files.written[0], "DTSTART;VALUE=DATE:20250325\r\n"), 1u);
    EXPECT_EQ(Count(files.written[0], "DTSTAMP:20250321T235900Z\r\n"), 3u);

    // The menu key on the chosen day; the year's holidays, Nowruz among them.
    QTest::keyClick(cell, Qt::Key_Menu);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    holidays->trigger();
    QApplication::processEvents();
    ASSERT_EQ(files.written.size(), 2u);
    EXPECT_EQ(chooser.offered.back(), "tarvex-holidays-1404.ics");
    EXPECT_EQ(Count(files.written[1], "SUMMARY:آغاز نوروز\r\n"), 1u);
    EXPECT_EQ(Count(files.written[1], "DTSTART;VALUE=DATE:20250321\r\n"), 2u);
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace tarvex::month
