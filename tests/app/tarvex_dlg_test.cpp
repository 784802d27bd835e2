// The main window driven as a user drives it: typing, Enter, Tab, the buttons, the refresh, Escape,
// the balloon, minimising into the tray and back (also with a tool window open), both ways out,
// and the today panel over midnight.
#include "app/tarvex_dlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/looping_clip.h"
#include "app/main_texts.h"
#include "app/menu_commands.h"
#include "calendar/rules.h"
#include "commands/command_texts.h"
#include "fake_tray.h"
#include "fakes.h"
#include "platform/memory_settings_store.h"
#include "platform/qt_text.h"
#include "tests/widget_test_kit.h"
#include "widgets/balloon_tip.h"

namespace tarvex::app {
namespace {

using tarvex::testing::WithModal;
using testing::FakeTray;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;
namespace keys = settings_keys;

// The services and the window, shown; settings are written before the window is made.
class MainWindowTest : public ::testing::Test {
  protected:
    // Builds a fresh tray and window from the fixture's services and shows the window as the
    // active one, so every setting written before this call is what the window starts with. Tests
    // that loop call it once per case, which replaces the previous tray and window.
    void open(bool trayAvailable = true) {
        tray_ = std::make_unique<FakeTray>(trayAvailable);
        // The services are passed by reference, so each fixture member named here must outlive the
        // window. That holds because window_ is declared last and is therefore destroyed first.
        window_ = std::make_unique<CTarvexDlg>(MainWindowServices{
            settings_, clock_, *reporter_, ending_, *tray_, colours_, nullptr, &todayTicker_});
        tarvex::testing::ShowActive(*window_);
    }

    template <typename T>
    T* find(const char* name) const {
        // Children are looked up by object name anywhere under the window. A missing name records
        // a non-fatal failure that carries the name and returns nullptr, so the test goes on to
        // its next check.
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* input() const { return find<QLineEdit>("inputField"); }
    QString text(const char* name) const {
        // A line edit of that name is read first; otherwise the name must belong to a label. This
        // lets one helper read both the editable fields and the captions and leap marks.
        if (auto* field = window_->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            return field->text();
        }
        return find<QLabel>(name)->text();
    }
    void type(const QString& date) const {
        // Clearing first makes the typed date replace whatever an earlier case left. keyClicks
        // sends real key events, so the field sees the text just as a user's typing.
        input()->clear();
        QTest::keyClicks(input(), date);
    }
    // A real mouse click on the button's centre, so focus moves to the button as it would for a
    // user and the balloon sees the press.
    void press(const char* button) const {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Empty when no widget has focus, so comparisons against expected names fail cleanly instead
    // of dereferencing null.
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    // The window's size once the layout has caught up with the texts just set.
    QSize settledSize() const {
        // Pending layout and resize events are flushed first, otherwise the size read could be the
        // one from before the last texts were set.
        QApplication::processEvents();
        return window_->size();
    }
    QColor weekdayColour() const {
        // The weekday field's colour is read from the palette's Base role, the background of a
        // line edit.
        return find<QLineEdit>("weekdayField")->palette().color(QPalette::Base);
    }
    // Lets the event loop run until the condition holds or the time is up.
    static bool within(int ms, const std::function<bool()>& condition) {
        for (int waited = 0; waited <= ms; waited += 10) {
            if (condition())
                return true;
            QTest::qWait(10);
        }
        return condition();
    }

    RecordingSettingsStore settings_;
    ScriptedColourChooser colours_;
    // Local time 2024/03/20 09:00. Its Shamsi date, 1403/01/01, is what the tray tooltip and the
    // today panel show unless a test sets the clock anew.
    FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    // A manual ticker, so the today panel updates only when a test calls advance(), and the tests
    // can check whether the window has started or stopped it.
    ManualTicker todayTicker_;
    RecordingReporter messages_;
    // Goes through a pointer so a test can put another reporter in place before open(), as the
    // screen-reading test does.
    WindowMessages* reporter_ = &messages_;
    RecordingEnd ending_;
    std::unique_ptr<FakeTray> tray_;
    // Declared last, so it is destroyed before the tray and the services it refers to.
    std::unique_ptr<CTarvexDlg> window_;
};

TEST_F(MainWindowTest, EnterInTheInputConvertsShamsiToMiladi) {
    open();
    // The input field holds focus as soon as the window shows, so typing needs no click first.
    EXPECT_EQ(QApplication::focusWidget(), input());
    type(QStringLiteral("1403/01/01"));
    QTest::keyClick(input(), Qt::Key_Return);

    // 1403/01/01 converts to 2024/03/20. Only the result carries the leap mark, since 2024 is a
    // leap year and the input's year shows none.
    EXPECT_EQ(text("resultField"), QStringLiteral("2024/03/20"));
    EXPECT_EQ(text("weekdayField"), QStringLiteral("چهارشنبه"));
    EXPECT_EQ(text("inputCaption"), qt(command_texts::kShamsiWord));
    EXPECT_EQ(text("resultCaption"), qt(command_texts::kMiladiWord));
    EXPECT_EQ(text("inputLeapMark"), QString());
    EXPECT_EQ(text("resultLeapMark"), qt(command_texts::kLeapMark));
    auto* balloon = find<widgets::BalloonTip>("balloonTip");
    EXPECT_TRUE(balloon->isVisible());
    // The balloon shows the result date in words, and a click on it hides it.
    EXPECT_EQ(balloon->text(), QStringLiteral("20مارس2024"));
    EXPECT_TRUE(messages_.messages.empty());
    QTest::mouseClick(balloon, Qt::LeftButton);
    EXPECT_FALSE(balloon->isVisible());
}

TEST_F(MainWindowTest, TheBalloonLeavesWithItsWindow) {
    // What the window manager or the desktop does to the window, the balloon follows: it never
    // stays standing where the window was.
    struct Case {
        const char* what;
        std::function<void(CTarvexDlg&)> act;
    };
    const Case cases[] = {
        {"minimised", [](CTarvexDlg& w) { w.setWindowState(Qt::WindowMinimized); }},
        {"hidden", [](CTarvexDlg& w) { w.hide(); }},
        {"moved", [](CTarvexDlg& w) { w.move(w.pos() + QPoint(40, 30)); }},
        {"on another screen",
         [](CTarvexDlg& w) { emit w.windowHandle()->screenChanged(w.screen()); }},
        // A press on the title bar or on another program goes to the window manager; the window
        // only learns that it is no longer the active one.
        {"no longer active", [](CTarvexDlg&) { QApplication::setActiveWindow(nullptr); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new window, so one case's move or hide cannot affect the next.
        open();
        type(QStringLiteral("1403/01/01"));
        press("shamsiToMiladiButton");
        ASSERT_NE(tarvex::testing::ShownBalloon(*window_), nullptr) << c.what;
        // Each action is followed by processEvents so the window's reaction to the state, move,
        // screen or activation change has run before the balloon is checked.
        c.act(*window_);
        QApplication::processEvents();
        EXPECT_EQ(tarvex::testing::ShownBalloon(*window_), nullptr) << c.what;
    }
}

TEST_F(MainWindowTest, EachButtonRunsItsOwnConversion) {
    struct Case {
        const char* button;
        const char* typed;
        const char* result;
        const char* inputCaption;
        const char* resultCaption;
    };
    // Each row is one button. Their data pair up both ways: Shamsi 1/04/26 and Miladi 622/07/18
    // each match Qamari 1/01/01, and Miladi 2024/03/20 matches Shamsi 1403/01/01. The expected
    // captions end in a space.
    const Case cases[] = {
        {"miladiToShamsiButton", "2024/03/20", "1403/01/01", "میلادی ", "شمسی "},
        {"shamsiToQamariButton", "1/04/26", "1/01/01", "شمسی ", "قمری "},
        {"miladiToQamariButton", "622/07/18", "1/01/01", "میلادی ", "قمری "},
        {"qamariToShamsiButton", "1/01/01", "1/04/26", "قمری ", "شمسی "},
        {"qamariToMiladiButton", "1/01/01", "622/07/18", "قمری ", "میلادی "},
    };
    // One window serves all the cases, so each conversion also shows that the previous one's
    // captions are replaced.
    open();
    for (const Case& c : cases) {
        type(QString::fromUtf8(c.typed));
        press(c.button);
        EXPECT_EQ(text("resultField"), QString::fromUtf8(c.result)) << c.button;
        EXPECT_EQ(text("inputCaption"), QString::fromUtf8(c.inputCaption)) << c.button;
        EXPECT_EQ(text("resultCaption"), QString::fromUtf8(c.resultCaption)) << c.button;
    }
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(MainWindowTest, AFailedCheckShowsItsMessageAndEmptiesItsFields) {
    struct Case {
        int language;
        const char* typed;
        const char* button;
        std::string_view message;  // empty: no message box
        bool inputKept;
        bool resultKept;
    };
    // Reading the rows: empty input to Shamsi-to-Miladi shows one message and empties the result.
    // Empty input to Miladi-to-Shamsi shows another and keeps the old result. In English mode,
    // 5000/01/01 fails silently for Shamsi-to-Miladi, but for Shamsi-to-Qamari it also clears the
    // input.
    const Case cases[] = {
        {0, "", "shamsiToMiladiButton", command_texts::kEnterDateWithStop, true, false},
        {0, "", "miladiToShamsiButton", command_texts::kEnterDate, true, true},
        {0, "1389/1/05", "miladiToShamsiButton", command_texts::kBadFormat, true, false},
        {0, "abc", "shamsiToMiladiButton", command_texts::kInputWrong, true, false},
        {1, "5000/01/01", "shamsiToMiladiButton", "", true, false},
        {1, "5000/01/01", "shamsiToQamariButton", command_texts::kIncorrectDateEnglish, false,
         false},
    };
    open();
    for (const Case& c : cases) {
        // The language is written after the window exists, so these cases rely on it being read
        // when the command runs.
        settings_.writeInt(keys::kLanguage, c.language);
        // A good conversion first, so each case starts with a filled result and weekday that the
        // failure must either empty or keep.
        type(QStringLiteral("1403/01/01"));
        QTest::keyClick(input(), Qt::Key_Return);
        ASSERT_FALSE(text("resultField").isEmpty());
        // The good conversion's messages are dropped, so only the failing press is counted.
        messages_.messages.clear();

        type(QString::fromUtf8(c.typed));
        press(c.button);
        const std::vector<std::string> expected =
            c.message.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{std::string(c.message)};
        EXPECT_EQ(messages_.messages, expected) << c.typed << " " << c.button;
        EXPECT_EQ(text("inputField"), c.inputKept ? QString::fromUtf8(c.typed) : QString())
            << c.typed;
        EXPECT_EQ(text("resultField").isEmpty(), !c.resultKept) << c.typed << " " << c.button;
        EXPECT_EQ(text("weekdayField").isEmpty(), !c.resultKept) << c.typed << " " << c.button;
        // Whatever the outcome, a failed check leaves neither leap mark standing.
        EXPECT_EQ(text("inputLeapMark") + text("resultLeapMark"), QString()) << c.typed;
    }
}

TEST_F(MainWindowTest, AFridayIsOrangeUntilAnotherDayOrTheRefresh) {
    open();
    // The colour a Friday's weekday field takes, compared by exact RGB value.
    const QColor orange(249, 128, 8);
    // 1403/01/03 is the Friday, and 1403/01/04 the day after it, which must bring the white
    // background back.
    type(QStringLiteral("1403/01/03"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(text("weekdayField"), QStringLiteral("جمعه"));
    EXPECT_EQ(weekdayColour(), orange);

    type(QStringLiteral("1403/01/04"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(weekdayColour(), QColor(Qt::white));

    type(QStringLiteral("1403/01/03"));
    QTest::keyClick(input(), Qt::Key_Return);
    ASSERT_EQ(weekdayColour(), orange);
    // The refresh clears the colour as well as every field and leap mark, and it restores both
    // starting captions.
    press("refreshButton");
    EXPECT_EQ(weekdayColour(), QColor(Qt::white));
    for (const char* field :
         {"inputField", "resultField", "weekdayField", "inputLeapMark", "resultLeapMark"}) {
        EXPECT_EQ(text(field), QString()) << field;
    }
    EXPECT_EQ(text("inputCaption"), qt(command_texts::kInputCaptionStart));
    EXPECT_EQ(text("resultCaption"), qt(command_texts::kResultCaptionStart));
}

TEST_F(MainWindowTest, EnglishModeShowsEnglishTitleButtonsLabelsAndMiladiToShamsiWeekday) {
    // Language 1 is English mode, written before open() so the title, buttons and labels are built
    // in English.
    settings_.writeInt(keys::kLanguage, 1);
    open();
    EXPECT_EQ(window_->windowTitle(), qt(main_texts::kTitleEnglish));
    EXPECT_EQ(find<QPushButton>("shamsiToMiladiButton")->text(),
              qt(main_texts::kShamsiToMiladiEnglish));
    EXPECT_EQ(find<QPushButton>("refreshButton")->text(), qt(main_texts::kRefreshEnglish));
    // In English mode, separate English labels take the place of the Persian captions, which are
    // hidden rather than retitled.
    for (const char* label : {"englishDateLabel", "englishResultLabel", "englishWeekdayLabel"}) {
        EXPECT_TRUE(find<QLabel>(label)->isVisible()) << label;
    }
    for (const char* caption : {"inputCaption", "resultCaption", "weekdayCaption"}) {
        EXPECT_FALSE(find<QLabel>(caption)->isVisible()) << caption;
    }
    EXPECT_EQ(find<QMenu>("toolsMenu")->title(), qt(main_texts::kToolsMenu));
    EXPECT_EQ(text("todayShamsiCaption"), qt(main_texts::kTodayShamsi));

    // 2024/03/22 is a Friday, named in English by Miladi-to-Shamsi but left white. Only the
    // Persian weekday of a Shamsi-to-Miladi conversion turns orange.
    type(QStringLiteral("2024/03/22"));
    press("miladiToShamsiButton");
    EXPECT_EQ(text("weekdayField"), QStringLiteral("Friday"));
    EXPECT_EQ(weekdayColour(), QColor(Qt::white));
    press("shamsiToMiladiButton");  // every other command names the day in Persian
    type(QStringLiteral("1403/01/03"));
    press("shamsiToMiladiButton");
    EXPECT_EQ(text("weekdayField"), QStringLiteral("جمعه"));
}

TEST_F(MainWindowTest, PersianModeShowsPersianTitleAndCaptions) {
    open();
    EXPECT_EQ(window_->windowTitle(), qt(main_texts::kTitlePersian));
    EXPECT_EQ(find<QPushButton>("miladiToShamsiButton")->text(), qt(main_texts::kMiladiToShamsi));
    EXPECT_TRUE(find<QLabel>("inputCaption")->isVisible());
    EXPECT_FALSE(find<QLabel>("englishDateLabel")->isVisible());
    // Persian mode lays the whole window out right to left.
    EXPECT_EQ(window_->layoutDirection(), Qt::RightToLeft);
}

TEST_F(MainWindowTest, EscapeLeavesTheWindowOpen) {
    open();
    QTest::keyClick(input(), Qt::Key_Escape);
    // Escape is sent both to the input and to the window itself. The window must stay visible and
    // must not report any exit status.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(ending_.statuses.empty());
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonAndElsewhereShamsiToMiladi) {
    struct Case {
        const char* focus;
        const char* typed;
        const char* result;
    };
    // Enter on a conversion button runs that button. Enter on the refresh button clears
    // everything, hence the empty result. Enter on the input, result or weekday field runs
    // Shamsi-to-Miladi.
    const Case cases[] = {
        {"inputField", "1403/01/01", "2024/03/20"},
        {"refreshButton", "1403/01/01", ""},
        {"miladiToShamsiButton", "2024/03/20", "1403/01/01"},
        {"qamariToMiladiButton", "1/01/01", "622/07/18"},
        {"resultField", "1403/01/01", "2024/03/20"},
        {"weekdayField", "1403/01/01", "2024/03/20"},
    };
    open();
    for (const Case& c : cases) {
        // Each case first fills the result by a Qamari-to-Shamsi conversion, so a case expecting
        // an empty result really shows that the refresh cleared it.
        type(QStringLiteral("1/01/01"));
        press("qamariToShamsiButton");
        type(QString::fromUtf8(c.typed));
        // The focus reason is Tab, matching how a keyboard user would arrive at the widget.
        find<QWidget>(c.focus)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusedName(), QString::fromLatin1(c.focus));
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(text("resultField"), QString::fromUtf8(c.result)) << c.focus;
        // The input is emptied exactly when the result is, which here is only the refresh case.
        EXPECT_EQ(text("inputField").isEmpty(), QString::fromUtf8(c.result).isEmpty()) << c.focus;
    }
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowTest, TabAndShiftTabVisitEveryFieldAndButtonInReadingOrder) {
    // The list ends with inputField again, so a full circle of Tab presses checks that focus wraps
    // from the refresh button back to the input.
    const QStringList order = {"inputField",
                               "resultField",
                               "weekdayField",
                               "shamsiToMiladiButton",
                               "miladiToShamsiButton",
                               "shamsiToQamariButton",
                               "miladiToQamariButton",
                               "qamariToShamsiButton",
                               "qamariToMiladiButton",
                               "refreshButton",
                               "inputField"};
    open();
    ASSERT_EQ(focusedName(), order.front());
    QStringList forward = {focusedName()};
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        forward << focusedName();
    }
    EXPECT_EQ(forward, order);

    QStringList backward = {focusedName()};
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusedName();
    }
    // Shift+Tab from the wrapped-around input walks the same circle backwards, so reversing what
    // it visited must give the forward order.
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, order);
}

TEST_F(MainWindowTest, TheResultFieldKeepsTheFocusAndItsTextCanBeCopied) {
    open();
    type(QStringLiteral("1403/01/01"));
    QTest::keyClick(input(), Qt::Key_Return);
    auto* result = find<QLineEdit>("resultField");
    // The result field takes focus on a click even though the user only reads it, and selecting
    // all plus copy must leave its text unchanged.
    QTest::mouseClick(result, Qt::LeftButton);
    EXPECT_EQ(focused(), result);
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2024/03/20"));
    EXPECT_EQ(text("resultField"), QStringLiteral("2024/03/20"));
}

TEST_F(MainWindowTest, TheBalloonStandsClearOfTheWeekdayAndTheButtonsWhereverTheWindowIs) {
    open();
    const QRect screen = window_->screen()->availableGeometry();
    // Frame geometry includes the title bar and borders, so the four places below keep the whole
    // window on the available screen.
    const QSize size = window_->frameGeometry().size();
    const auto globalRect = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    // Top-left, top-right, centred and bottom-left. QRect's right() and bottom() are inclusive,
    // hence the +1 before subtracting the window's size.
    const QPoint places[] = {
        screen.topLeft(),
        {screen.right() + 1 - size.width(), screen.top()},
        {screen.center().x() - size.width() / 2, screen.center().y() - size.height() / 2},
        {screen.left(), screen.bottom() + 1 - size.height()},
    };
    for (const QPoint& place : places) {
        window_->move(place);
        QApplication::processEvents();
        type(QStringLiteral("1403/01/01"));
        QTest::keyClick(input(), Qt::Key_Return);
        const widgets::BalloonTip* balloon = tarvex::testing::ShownBalloon(*window_);
        ASSERT_NE(balloon, nullptr);
        const QRect at = balloon->geometry();
        // The balloon's geometry is compared with the screen and with the widgets' rectangles
        // mapped to global coordinates, so this assumes a top-level balloon placed in screen
        // coordinates.
        EXPECT_TRUE(screen.contains(at)) << place.x() << "," << place.y();
        EXPECT_FALSE(at.intersects(globalRect(find<QLineEdit>("weekdayField"))));
        for (const char* button :
             {"shamsiToMiladiButton", "miladiToShamsiButton", "shamsiToQamariButton",
              "miladiToQamariButton", "qamariToShamsiButton", "qamariToMiladiButton",
              "refreshButton"}) {
            EXPECT_FALSE(at.intersects(globalRect(find<QPushButton>(button))))
                << button << " " << place.x() << "," << place.y();
        }
        // Beside the window, the tail at the result field's height.
        const QRect result = globalRect(find<QLineEdit>("resultField"));
        // The result field's centre lies strictly between the balloon's top and bottom edges.
        EXPECT_TRUE(at.top() < result.center().y() && result.center().y() < at.bottom());
    }
}

TEST_F(MainWindowTest, AClickDismissesTheBalloonAndStillReachesItsButton) {
    open();
    // Focus is put back on the input each time, because the previous press left it on a button,
    // and Enter there would run a different command.
    const auto convert = [&] {
        input()->setFocus(Qt::MouseFocusReason);
        type(QStringLiteral("1403/01/01"));
        QTest::keyClick(input(), Qt::Key_Return);
        // An ASSERT inside the lambda returns only from the lambda, so a missing balloon records a
        // failure while the test still runs on.
        ASSERT_NE(tarvex::testing::ShownBalloon(*window_), nullptr);
    };
    convert();
    // The click that dismisses the balloon still reaches the refresh button, and the emptied
    // result proves that the button ran.
    press("refreshButton");
    EXPECT_EQ(tarvex::testing::ShownBalloon(*window_), nullptr);
    EXPECT_EQ(text("resultField"), QString());

    // A click on another conversion dismisses the old balloon and runs, showing its own.
    convert();
    type(QStringLiteral("2024/03/20"));
    press("miladiToShamsiButton");
    EXPECT_EQ(text("resultField"), QStringLiteral("1403/01/01"));
    const widgets::BalloonTip* balloon = tarvex::testing::ShownBalloon(*window_);
    ASSERT_NE(balloon, nullptr);
    // The new balloon belongs to the Miladi-to-Shamsi result, so it must not still carry the text
    // of the first conversion's Miladi date.
    EXPECT_NE(balloon->text(), QStringLiteral("20مارس2024"));

    // A failed check by keyboard, with no click to dismiss it, removes the balloon too.
    convert();
    type(QStringLiteral("abc"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(tarvex::testing::ShownBalloon(*window_), nullptr);

    // The only message in the whole test is the one from the bad "abc" input.
    EXPECT_EQ(messages_.messages.size(), 1u);

    // As does the refresh by keyboard.
    convert();
    find<QPushButton>("refreshButton")->setFocus(Qt::TabFocusReason);
    // Space activates the focused push button, as Enter does elsewhere.
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_EQ(tarvex::testing::ShownBalloon(*window_), nullptr);
}

TEST_F(MainWindowTest, TheWindowKeepsItsSizeWhateverTheCaptionsShow) {
    struct Press {
        int language;
        const char* button;
        const char* typed;
    };
    const Press presses[] = {
        {0, "shamsiToMiladiButton", "1403/01/01"},
        {0, "miladiToShamsiButton", "2024/03/20"},
        {1, "shamsiToQamariButton", "1/04/26"},
        {1, "miladiToQamariButton", "622/07/18"},
        {0, "qamariToShamsiButton", "1/01/01"},
        {1, "qamariToMiladiButton", "1/01/01"},
        {0, "refreshButton", ""},
    };
    // The whole run is repeated with the window started in each language.
    for (const int language : {0, 1}) {
        settings_.writeInt(keys::kLanguage, language);
        open();
        const QSize start = settledSize();
        for (const Press& p : presses) {
            // The language changes between presses while the window is open, so the captions
            // switch between Persian and English text and lengths. The size must stay at its first
            // settled value.
            settings_.writeInt(keys::kLanguage, p.language);
            type(QString::fromUtf8(p.typed));
            press(p.button);
            EXPECT_EQ(settledSize(), start) << language << " " << p.button;
        }
        EXPECT_TRUE(messages_.messages.empty());
    }
}

// Reads the window's leap marks and result at the moment each message is shown.
class ScreenReadingReporter final : public WindowMessages {
  public:
    // The window is reached through watched, not through the widget passed in. The two marks are
    // stored joined, so an empty string means both were empty.
    void report(QWidget&, std::string_view message) override {
        messages.emplace_back(message);
        marks.push_back(watched->findChild<QLabel*>(QStringLiteral("inputLeapMark"))->text() +
                        watched->findChild<QLabel*>(QStringLiteral("resultLeapMark"))->text());
        results.push_back(watched->findChild<QLineEdit*>(QStringLiteral("resultField"))->text());
    }
    // Set only after open(), because the window does not exist before then.
    const QWidget* watched = nullptr;
    std::vector<std::string> messages;
    QStringList marks;
    QStringList results;
};

TEST_F(MainWindowTest, BothLeapMarksAreEmptyOnScreenBeforeTheMessageShows) {
    ScreenReadingReporter screen;
    reporter_ = &screen;
    open();
    // The pointer is filled in before any command can report a message.
    screen.watched = window_.get();
    for (const char* typed : {"abc", ""}) {
        // 2024/02/29 converts to 1402/12/10 and lights a leap mark, since 2024 is leap, giving
        // each failing press a mark to clear.
        type(QStringLiteral("2024/02/29"));
        press("miladiToShamsiButton");
        ASSERT_FALSE((text("inputLeapMark") + text("resultLeapMark")).isEmpty());
        type(QString::fromLatin1(typed));
        press("shamsiToMiladiButton");
    }
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.marks, QStringList({QString(), QString()}));
    // The message comes first, then the emptied result.
    EXPECT_EQ(screen.results, QStringList({"1402/12/10", "1402/12/10"}));
    EXPECT_EQ(text("resultField"), QString());
}

TEST_F(MainWindowTest, WhileSeenTheTodayPanelTakesANewLocalDateAtItsNextTick) {
    // Each way the local date can change under the window: the tick after it shows the new one.
    struct Case {
        const char* what;
        // Each case has local and Greenwich times. In three cases local runs 3h30 ahead, e.g.
        // 23:59:59.950 local against 20:29:59.950 UTC.
        LocalDateTime before, beforeUtc, after, afterUtc;
        const char* shamsiBefore;
        const char* shamsiAfter;
        const char* miladiAfter;
    };
    const Case cases[] = {
        {"midnight",
         {2024, 3, 19, 23, 59, 59, 950},
         {2024, 3, 19, 20, 29, 59, 950},
         {2024, 3, 20, 0, 0, 0, 0},
         {2024, 3, 19, 20, 30, 0, 0},
         "1402/12/29",
         "1403/01/01",
         "2024/03/20"},
        {"clock set back",
         {2024, 3, 20, 9, 0, 0, 0},
         {2024, 3, 20, 5, 30, 0, 0},
         {2024, 3, 18, 9, 0, 0, 0},
         {2024, 3, 18, 5, 30, 0, 0},
         "1403/01/01",
         "1402/12/28",
         "2024/03/18"},
        // The same moment, another zone: Greenwich time stands still.
        {"time zone changed",
         {2024, 3, 19, 23, 30, 0, 0},
         {2024, 3, 19, 20, 0, 0, 0},
         {2024, 3, 20, 0, 30, 0, 0},
         {2024, 3, 19, 20, 0, 0, 0},
         "1402/12/29",
         "1403/01/01",
         "2024/03/20"},
        {"resumed days later",
         {2024, 3, 18, 22, 0, 0, 0},
         {2024, 3, 18, 18, 30, 0, 0},
         {2024, 3, 21, 8, 0, 0, 0},
         {2024, 3, 21, 4, 30, 0, 0},
         "1402/12/28",
         "1403/01/02",
         "2024/03/21"},
    };
    for (const Case& c : cases) {
        clock_.set(c.before, c.beforeUtc);
        open();
        // The window starts its today ticker on showing, at a 100 ms interval.
        ASSERT_TRUE(todayTicker_.isRunning()) << c.what;
        EXPECT_EQ(todayTicker_.interval(), std::chrono::milliseconds(100)) << c.what;
        EXPECT_EQ(text("todayShamsiValue"), QString::fromUtf8(c.shamsiBefore)) << c.what;
        clock_.set(c.after, c.afterUtc);
        // A single tick after the clock changes must be enough, whether the date moved forward by
        // one day, back by two, or on by three.
        todayTicker_.advance();
        EXPECT_EQ(text("todayShamsiValue"), QString::fromUtf8(c.shamsiAfter)) << c.what;
        EXPECT_EQ(text("todayMiladiValue"), QString::fromUtf8(c.miladiAfter)) << c.what;
    }
}

TEST_F(MainWindowTest, InTheTrayTheTodayPanelRestsAndIsTodayAgainTheMomentItShows) {
    clock_.set({2024, 3, 19, 23, 59, 59, 950});
    open();
    EXPECT_EQ(text("todayShamsiValue"), QStringLiteral("1402/12/29"));
    // Minimising with a tray available hides the window and stops the ticker. The clock is then
    // moved more than a day ahead with no tick.
    window_->setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(window_->isVisible());
    EXPECT_FALSE(todayTicker_.isRunning());

    // Midnight passes and the clock is set on while the window is away; no tick reaches it.
    clock_.set({2024, 3, 21, 10, 0, 0, 0});
    tray_->chooseShow();
    // Showing from the tray refreshes the panel at once, before any tick, and starts the ticker
    // again.
    EXPECT_EQ(text("todayShamsiValue"), QStringLiteral("1403/01/02"));
    EXPECT_EQ(text("todayMiladiValue"), QStringLiteral("2024/03/21"));
    EXPECT_TRUE(todayTicker_.isRunning());

    // Minimised where there is no tray, and hidden by hand, it rests all the same.
    open(false);
    window_->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(window_->isVisible());
    EXPECT_FALSE(todayTicker_.isRunning());
    clock_.set({2024, 3, 22, 10, 0, 0, 0});
    window_->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(text("todayMiladiValue"), QStringLiteral("2024/03/22"));
    EXPECT_TRUE(todayTicker_.isRunning());
    window_->hide();
    EXPECT_FALSE(todayTicker_.isRunning());
}

TEST_F(MainWindowTest, MinimisingHidesBehindOneTrayIconWithTheFirstDate) {
    open();
    window_->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window_->isVisible());
    // One tooltip is recorded on the first minimise, carrying the date of the fixture's clock,
    // 1403/01/01.
    ASSERT_EQ(tray_->tooltips.size(), 1u);
    EXPECT_EQ(tray_->tooltips[0], QStringLiteral("1403/01/01"));
    // The window's clip is paused while the window sits in the tray and plays again once it is
    // shown.
    EXPECT_FALSE(find<LoopingClip>("mainClip")->playing());  // no clip ticks in the tray

    tray_->chooseShow();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->isMinimized());
    EXPECT_TRUE(find<LoopingClip>("mainClip")->playing());

    clock_.set({2024, 3, 22, 9, 0, 0, 0});
    window_->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window_->isVisible());
    // The clock moves to 2024/03/22 before the second minimise, but no second tooltip is recorded.
    EXPECT_EQ(tray_->tooltips.size(), 1u);  // the icon of the first minimising stays
    EXPECT_TRUE(ending_.statuses.empty());
}

TEST_F(MainWindowTest, WithoutANotificationAreaMinimisingMinimisesNormally) {
    open(false);
    window_->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_TRUE(tray_->tooltips.empty());
}

TEST_F(MainWindowTest, TheTraysExitItemEndsWithTwentyTheCloseBoxWithZero) {
    open();
    window_->setWindowState(Qt::WindowMinimized);
    // The tray's exit item ends with kExitFromTray and hides the tray icon.
    tray_->chooseExit();
    EXPECT_EQ(ending_.statuses, std::vector<int>{kExitFromTray});
    EXPECT_FALSE(tray_->shown);

    ending_.statuses.clear();
    tray_->chooseShow();
    // After showing again, closing the window ends with kExitFromWindow, hides the icon and stops
    // the clip, so the two ways out report different statuses.
    window_->close();
    EXPECT_EQ(ending_.statuses, std::vector<int>{kExitFromWindow});
    EXPECT_FALSE(tray_->shown);
    EXPECT_FALSE(find<LoopingClip>("mainClip")->playing());
}

TEST_F(MainWindowTest, ClosingBeforeAnyMinimisingMakesNoTrayIcon) {
    open();
    window_->close();
    EXPECT_EQ(ending_.statuses, std::vector<int>{kExitFromWindow});
    EXPECT_TRUE(tray_->tooltips.empty());
    // Closing without ever minimising records no tooltip and no removal.
    EXPECT_EQ(tray_->removals, 0);
}

TEST_F(MainWindowTest, GlassModeAndBackgroundComeFromTheSettingsAtStart) {
    settings_.writeInt(keys::kGlass, 1);
    settings_.writeText(keys::kColor, "255");
    open();
    // With glass on, the opacity is kLeastOpacity scaled from 0–255 to 0–1. The stored colour
    // "255" yields pure red.
    EXPECT_NEAR(window_->windowOpacity(), kLeastOpacity / 255.0, 0.01);
    EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, EveryMenuItemIsThereAndReportsItsCommand) {
    open();
    // The windows the items open are closed as soon as they show.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start();
    // Counts toolChosen emissions. takeLast removes each one as it is checked, so a stale emission
    // cannot pass for the next item.
    QSignalSpy chosen(window_.get(), &CTarvexDlg::toolChosen);
    for (const MenuItem& item : kMenuItems) {
        auto* action = find<QAction>(item.objectName);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), qt(item.text));
        action->trigger();
        ASSERT_FALSE(chosen.isEmpty());
        // The signal's first argument is read back as a MenuCommand and must match the item's own
        // command in kMenuItems.
        EXPECT_EQ(chosen.takeLast().at(0).value<MenuCommand>(), item.command) << item.objectName;
    }
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(MainWindowTest, SettingsOkStoresEverySettingInOrderInOneWrite) {
    // preset fills the store without counting as a write, so writes and operations below hold only
    // what the dialog stores.
    settings_.preset(keys::kColor, "255");
    open();
    WithModal(find<QAction>("menuSettings"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CColorDlgclr"));
        auto* green = dialog.findChild<QLineEdit*>(QStringLiteral("greenField"));
        green->selectAll();
        QTest::keyClicks(green, QStringLiteral("1"));
        auto* glass = dialog.findChild<QCheckBox*>(QStringLiteral("glassBox"));
        // Clicked near the box's left edge, at mid-height, so the press lands on the check
        // indicator rather than beyond the label.
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(8, glass->height() / 2));
        auto* level = dialog.findChild<QLineEdit*>(QStringLiteral("levelField"));
        level->selectAll();
        QTest::keyClicks(level, QStringLiteral("128"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    });
    using Writes = std::vector<std::pair<std::string, std::string>>;
    // Every key is written in a fixed order within a single operation. The expected 511 is 255 + 1
    // × 256, the preset 255 with the green field typed as 1.
    EXPECT_EQ(settings_.writes, (Writes{{"COLOR", "511"},
                                        {"BTRANS", "1"},
                                        {"255", "128"},
                                        {"DAYLIGHT", "0"},
                                        {"SHAMSIRULE", "0"},
                                        {"QAMARIRULE", "0"},
                                        {"QAMARIOFFSET", "0"},
                                        {"TRAYDAY", "0"},
                                        {"PERSIANDIGITS", "0"}}));
    EXPECT_EQ(settings_.operations, 1);
    EXPECT_TRUE(messages_.messages.empty());
    // The main window keeps its colour until its next start.
    EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, SettingsWithALevelTooLowThenCancelStoresNothing) {
    open();
    WithModal(find<QAction>("menuSettings"), [](QDialog& dialog) {
        auto* glass = dialog.findChild<QCheckBox*>(QStringLiteral("glassBox"));
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(8, glass->height() / 2));
        auto* level = dialog.findChild<QLineEdit*>(QStringLiteral("levelField"));
        level->selectAll();
        QTest::keyClicks(level, QStringLiteral("20"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        // A level of 20 is refused on OK. The dialog stays open with one message, and Cancel then
        // leaves the store untouched.
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(messages_.messages, std::vector<std::string>{"Enter an integer between 30 and 255."});
    EXPECT_TRUE(settings_.writes.empty());
}

TEST_F(MainWindowTest, SettingsOkPutsTheStoredCalendarRulesInForceAtOnce) {
    // Restores the default calendar rules when the test ends, since pressing OK here changes the
    // rules in force for every later conversion.
    const cal::ScopedRules restore(cal::kDefaultRules);
    settings_.preset(keys::kShamsiRule, "1");
    settings_.preset(keys::kQamariOffset, "1");
    clock_.set({2025, 3, 20, 12, 0, 0, 0});
    open();
    // At start, with the presets and a 2025/03/20 noon clock, the panel reads 1404/01/01 and
    // Qamari 1446/09/21.
    EXPECT_EQ(text("todayShamsiValue"), QStringLiteral("1404/01/01"));
    EXPECT_EQ(text("todayQamariValue"), QStringLiteral("1446/09/21"));
    WithModal(find<QAction>("menuSettings"), [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    });
    // The today panel at once, without waiting for its timer, and the next conversion.
    EXPECT_EQ(text("todayShamsiValue"), QStringLiteral("1403/12/30"));
    EXPECT_EQ(text("todayQamariValue"), QStringLiteral("1446/09/22"));
    type(QStringLiteral("1404/01/01"));
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(text("resultField"), QStringLiteral("2025/03/21"));
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(MainWindowTest, WhileAnyToolWindowIsOpenTheProgramsOtherWindowsStillTakeClicks) {
    // A window of the program's own that the tool windows do not own, as the tray icon is; a
    // tool window modal to the whole program would swallow its clicks.
    open();
    for (const MenuItem& item : kMenuItems) {
        // The month window is no modal window: it stands beside the others.
        if (item.command == MenuCommand::MonthCalendar)
            continue;
        WithModal(find<QAction>(item.objectName), [&](QDialog& dialog) {
            // A separate top-level button stands in for a window the tool windows do not own. A
            // click sent to its window handle must reach it while the tool window stays the active
            // modal widget.
            QPushButton standIn(QStringLiteral("tray"));
            standIn.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&standIn));
            QSignalSpy clicked(&standIn, &QPushButton::clicked);
            QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {}, standIn.rect().center());
            EXPECT_EQ(clicked.size(), 1) << item.objectName;
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        });
    }
}

TEST_F(MainWindowTest, MinimisingWithAToolWindowOpenTakesBothToTheTrayAndShowBringsBothBack) {
    open();
    WithModal(find<QAction>("menuSettings"), [&](QDialog& dialog) {
        // The places of both windows are recorded before minimising, so after showing from the
        // tray each must return exactly where it was.
        const QPoint windowPlace = window_->pos();
        const QPoint dialogPlace = dialog.pos();
        window_->setWindowState(Qt::WindowMinimized);
        EXPECT_FALSE(window_->isVisible());
        // Minimising the main window takes the open tool window down as minimised, not closed, and
        // still makes only one tray tooltip.
        EXPECT_TRUE(dialog.isMinimized());
        EXPECT_TRUE(dialog.isVisible());  // still open, not cancelled
        ASSERT_EQ(tray_->tooltips.size(), 1u);

        tray_->chooseShow();
        EXPECT_TRUE(window_->isVisible());
        EXPECT_FALSE(window_->isMinimized());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.isMinimized());
        EXPECT_EQ(window_->pos(), windowPlace);
        EXPECT_EQ(dialog.pos(), dialogPlace);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);

        // Exiting from the tray while the tool window is still open ends with the tray's status.
        tray_->chooseExit();
        EXPECT_EQ(ending_.statuses, std::vector<int>{kExitFromTray});
    });
}

TEST_F(MainWindowTest, TheHelpMenuOpensTheAboutBoxInTheStoredLanguage) {
    // The language is preset as text "1", so the About box opens in English, and Escape closes it
    // without closing the main window.
    settings_.preset(keys::kLanguage, "1");
    open();
    WithModal(find<QAction>("menuAbout"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CAboutDlg1"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" About Tarvex for 4000 years"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace tarvex::app
