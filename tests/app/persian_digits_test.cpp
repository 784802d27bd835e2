// The Persian digits setting: read as stored, and shown in every window. Each window is opened
// from the main window and driven as a user drives it, typing Persian digits; then every text it
// shows (title, labels, buttons, fields, lists, tables, choice boxes, tooltips, balloons) is read
// from its widgets, once with the setting off and once on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/persian_digits.h"
#include "app/tarvex_dlg.h"
#include "fake_tray.h"
#include "fakes.h"
#include "platform/clock.h"
#include "platform/qt_text.h"
#include "platform/single_shot.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "tests/widget_test_kit.h"
#include "widgets/decorations/colour_list.h"

namespace tarvex::app {
namespace {

using tarvex::testing::Find;
using tarvex::testing::WithModal;
using testing::FakeTray;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;
namespace keys = settings_keys;

bool hasLatinDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The Persian digit of each ASCII digit, worked out here on its own: U+06F0 is zero.
QString persianOf(QString text) {
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(0x06F0 + (c.unicode() - u'0'));
    }
    return text;
}

QStringList persianOf(const QStringList& texts) {
    QStringList persian;
    for (const QString& text : texts) persian << persianOf(text);
    return persian;
}

QString plainOf(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

void addItemTexts(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex at = model.index(row, column);
            texts << at.data(Qt::DisplayRole).toString() << at.data(Qt::ToolTipRole).toString();
        }
    }
    // A table's column heads, where it shows them.
    if (const auto* table = qobject_cast<const QTableView*>(&view);
        table != nullptr && table->horizontalHeader()->isVisible()) {
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.headerData(column, Qt::Horizontal).toString();
    }
}

// Every text the window shows now, in the order of its widgets; empty texts left out.
QStringList shownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle(), window.toolTip()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << plainOf(*label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            texts << field->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i) << box->itemData(i, Qt::ToolTipRole).toString();
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view != nullptr && qobject_cast<const QHeaderView*>(widget) == nullptr &&
            view->model() != nullptr && qobject_cast<const QComboBox*>(view->parent()) == nullptr)
            addItemTexts(*view, texts);
    }
    texts.removeAll(QString());
    return texts;
}

// Types text as an input method enters it: Persian digits have no key of their own here.
void type(QWidget& window, const char* field, const char* text) {
    QLineEdit* line = Find<QLineEdit>(window, field);
    line->setFocus();
    line->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(line, &typed);
}

void click(QWidget& window, const char* name) {
    QTest::mouseClick(Find<QAbstractButton>(window, name), Qt::LeftButton);
}

void enter(QWidget& window, const char* field, const char* text) {
    type(window, field, text);
    QTest::keyClick(Find<QLineEdit>(window, field), Qt::Key_Return);
}

// A window as a user leaves it: drive types and presses, adding the texts of any window it opens
// on the way (and of the window between steps where a step replaces what an earlier one showed).
struct Window {
    const char* menu;  // the menu item that opens it
    std::function<void(QWidget&, QStringList&)> drive;
    bool showsNumbers = true;  // the zodiac's months have none
};

void nothing(QWidget&, QStringList&) {}

const Window kWindows[] = {
    {"menuShamsiLeapList",
     [](QWidget& window, QStringList& texts) {
         // The year's detail over the list.
         tarvex::testing::WhenModalOpens(
             [&texts](QWidget& detail) { texts << shownTexts(detail); });
         lists::testing::DoubleClickLine(*Find<deco::ColourList>(window, "leapList"), 0);
     }},
    {"menuQamariLeapList", nothing},
    {"menuMiladiLeapList", nothing},
    {"menuShamsiYearDays",
     [](QWidget& window, QStringList&) { enter(window, "yearField", "۱۴۰۳"); }},
    {"menuMiladiYearDays",
     [](QWidget& window, QStringList&) { enter(window, "yearField", "۲۰۲۴"); }},
    {"menuAllDates", [](QWidget& window, QStringList&) { enter(window, "yearField", "۱۴۰۳"); }},
    {"menuZodiac", nothing, false},
    {"menuCrossConversion",
     [](QWidget& window, QStringList&) {
         click(window, "shamsiChoice");
         type(window, "shamsiField", "۱۴۰۳/۰۱/۰۱");
         click(window, "convertButton");
     }},
    {"menuDayNumber",
     [](QWidget& window, QStringList& texts) {
         // Each tool in turn, the result and balloon of each read before the next.
         const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>>
             tools = {
                 {"dayToDateChoice", {{"dayNumberField", "۷۳۸۹۶۵"}}},
                 {"dateToDayChoice", {{"dateTextField", "۱۴۰۳/۰۱/۰۱"}}},
                 {"miladiToIsoChoice",
                  {{"isoYearField", "۲۰۲۱"}, {"isoMonthField", "۱"}, {"isoDayField", "۱"}}},
                 {"nthWeekdayChoice",
                  {{"nField", "-۱"}, {"monthField", "۳"}, {"yearField", "۲۰۲۴"}}},
         };
         for (const auto& [choice, fields] : tools) {
             click(window, choice);
             for (const auto& [field, text] : fields) type(window, field, text);
             click(window, "convertButton");
             texts << shownTexts(window);
         }
     }},
    {"menuToday", nothing},
    {"menuTimeTools",
     [](QWidget& window, QStringList&) {
         type(window, "dateTextField", "۱۴۰۳/۰۱/۰۱");
         click(window, "elapsedButton");
         type(window, "daysAheadField", "۱۰");
         click(window, "futureButton");
     }},
    {"menuDateArithmetic",
     [](QWidget& window, QStringList&) {
         type(window, "fromField", "۲۰۲۴/۰۱/۳۱");
         type(window, "toField", "۲۰۲۴/۰۳/۰۱");
         click(window, "spanButton");
         type(window, "dateField", "۱۴۰۳/۰۱/۰۱");
         type(window, "countField", "۱");
         click(window, "addButton");
     }},
    {"menuSettings", nothing},
    {"menuAbout", nothing},
};

class PersianDigitsTest : public ::testing::Test {
  protected:
    void TearDown() override { ShowPersianDigits(false); }

    void open(bool persianDigits, const char* language) {
        window_.reset();
        settings_ = RecordingSettingsStore();
        settings_.preset(keys::kPersianDigits, persianDigits ? "1" : "0");
        settings_.preset(keys::kLanguage, language);
        settings_.preset(keys::kTrayDay, "1");
        tray_ = std::make_unique<FakeTray>(true);
        window_ = std::make_unique<CTarvexDlg>(MainWindowServices{
            settings_, clock_, messages_, ending_, *tray_, colours_, &midnight_});
        tarvex::testing::ShowActive(*window_);
    }

    // The main window after a conversion, with its balloon, today panel and tray icon.
    QStringList mainWindowTexts() {
        enter(*window_, "inputField", "۱۴۰۳/۰۱/۰۱");
        QStringList texts = shownTexts(*window_);
        texts << tray_->looks.back().tooltip;
        return texts;
    }

    QStringList texts(const Window& shown) {
        QStringList texts;
        WithModal(Find<QAction>(*window_, shown.menu), [&](QDialog& dialog) {
            shown.drive(dialog, texts);
            texts << shownTexts(dialog);
        });
        return texts;
    }

    QStringList monthTexts() {
        Find<QAction>(*window_, "menuMonthCalendar")->trigger();
        // Lines the window has just made show once the events waiting are handled.
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("MonthDialog") && window->isVisible())
                return shownTexts(*window);
        }
        ADD_FAILURE() << "no month window";
        return {};
    }

    // Off, the window shows its numbers in Latin digits as it always did; on, the very same texts
    // in Persian digits.
    void expectPersianDigitsOnly(const std::function<QStringList()>& read, const char* name,
                                 const char* language = "0", bool showsNumbers = true) {
        SCOPED_TRACE(std::string(name) + ", LANG " + language);
        open(false, language);
        const QStringList off = read();
        open(true, language);
        const QStringList on = read();
        EXPECT_EQ(std::any_of(off.begin(), off.end(), hasLatinDigit), showsNumbers);
        for (const QString& text : on) EXPECT_FALSE(hasLatinDigit(text)) << text.toStdString();
        EXPECT_EQ(on, persianOf(off));
    }

    RecordingSettingsStore settings_;
    ScriptedColourChooser colours_;
    FixedClock clock_{{2024, 3, 20, 9, 5, 7, 0}};
    RecordingReporter messages_;
    RecordingEnd ending_;
    ManualSingleShot midnight_;
    std::unique_ptr<FakeTray> tray_;
    std::unique_ptr<CTarvexDlg> window_;
};

TEST(PersianDigitsSetting, OnAtOneOnly) {
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"0", false}, {"1", true}, {"2", false}, {"-1", false}, {"on", false},
    };
    for (const auto& [stored, on] : cases) {
        RecordingSettingsStore settings;
        if (stored)
            settings.preset(keys::kPersianDigits, stored);
        EXPECT_EQ(PersianDigitsOn(settings), on) << (stored ? stored : "(missing)");
    }
}

TEST_F(PersianDigitsTest, TheMainWindowItsBalloonTodayPanelAndTrayIcon) {
    for (const char* language : {"0", "1"})
        expectPersianDigitsOnly([this] { return mainWindowTexts(); }, "main window", language);
}

TEST_F(PersianDigitsTest, EveryToolWindowListAndDialog) {
    for (const Window& shown : kWindows) {
        expectPersianDigitsOnly([&] { return texts(shown); }, shown.menu, "0", shown.showsNumbers);
    }
}

// The month window writes Persian digits of its own in Persian; in English it shows Latin ones
// but for the setting.
TEST_F(PersianDigitsTest, TheMonthWindowInEnglish) {
    expectPersianDigitsOnly([this] { return monthTexts(); }, "month window", "1");
}

// The settings window's OK turns the digits at once in the windows already open: the main window's
// fields and today panel, the tray's tooltip and the month window; the typed input stays as typed.
TEST_F(PersianDigitsTest, OkTurnsTheDigitsOfTheOpenWindowsAtOnce) {
    open(false, "1");
    enter(*window_, "inputField", "1403/01/01");
    const QStringList off = monthTexts();
    EXPECT_TRUE(std::any_of(off.begin(), off.end(), hasLatinDigit));
    for (const bool on : {true, false}) {
        WithModal(Find<QAction>(*window_, "menuSettings"), [](QDialog& dialog) {
            Find<QCheckBox>(dialog, "persianDigitsBox")->click();
            Find<QPushButton>(dialog, "okButton")->click();
        });
        EXPECT_EQ(settings_.readInt(keys::kPersianDigits, -1), on ? 1 : 0);
        EXPECT_EQ(tarvex::testing::FieldText(*window_, "inputField"), QStringLiteral("1403/01/01"));
        EXPECT_EQ(tarvex::testing::FieldText(*window_, "resultField"),
                  on ? QStringLiteral("۲۰۲۴/۰۳/۲۰") : QStringLiteral("2024/03/20"));
        EXPECT_EQ(hasLatinDigit(Find<QLabel>(*window_, "todayShamsiValue")->text()), !on);
        EXPECT_EQ(hasLatinDigit(tray_->looks.back().tooltip), !on);
        EXPECT_EQ(monthTexts(), on ? persianOf(off) : off);
    }
}

}  // namespace
}  // namespace tarvex::app
