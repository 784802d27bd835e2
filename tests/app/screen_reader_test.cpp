// Every window as a screen reader user meets it, in both languages: each widget the user can reach
// with Tab or a click has a name to read out, in plain words, Tab goes through a window right to
// left and top to bottom, the main window's three fields are told apart by the captions beside
// them, and a drop-down list is called by its caption.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/about_dialog.h"
#include "app/main_texts.h"
#include "app/settings_dialog.h"
#include "app/tarvex_dlg.h"
#include "commands/command_texts.h"
#include "fake_tray.h"
#include "fakes.h"
#include "lists/all_dates_dialog.h"
#include "lists/leap_list_dialog.h"
#include "lists/leap_lists.h"
#include "lists/year_detail_dialog.h"
#include "lists/year_list_dialog.h"
#include "lists/zodiac.h"
#include "lists/zodiac_dialog.h"
#include "platform/atomic_file_writer.h"
#include "platform/qt_text.h"
#include "platform/ticker.h"
#include "tests/widget_test_kit.h"
#include "tools/cross_dialog.h"
#include "tools/serial_dialog.h"
#include "tools/time_dialog.h"
#include "tools/today_dialog.h"

namespace tarvex::app {
namespace {

using testing::FakeTray;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;

constexpr LocalDateTime kMoment{2024, 3, 20, 10, 30, 15, 0};
constexpr int kPersian = 0;
constexpr int kEnglish = 1;
// More Tab presses than any window has stops: a chain that does not come round fails.
constexpr int kMostTabStops = 60;

// The save dialog, never answered: nothing here saves.
class NoFileChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const SaveRequest&) override { return std::nullopt; }
};

// What the windows are built on, with the language stored before any is made.
struct Services {
    explicit Services(int language) { settings.writeInt(settings_keys::kLanguage, language); }
    RecordingSettingsStore settings;
    FixedClock clock{kMoment};
    RecordingReporter messages;
    RecordingEnd ending;
    FakeTray tray;
    ScriptedColourChooser colours;
    NoFileChooser files;
    AtomicFileWriter writer;
    ZodiacChoice zodiac;
};

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Services&)> make;
};

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> windows = {
        {"main window",
         [](Services& s) {
             return std::make_unique<CTarvexDlg>(
                 MainWindowServices{s.settings, s.clock, s.messages, s.ending, s.tray, s.colours});
         }},
        {"settings",
         [](Services& s) {
             return std::make_unique<CColorDlgclr>(s.settings, s.colours, s.messages);
         }},
        {"About",
         [](Services& s) {
             return std::make_unique<CAboutDlg1>(s.settings, s.clock, nullptr,
                                                 std::make_unique<ManualTicker>());
         }},
        {"today",
         [](Services& s) {
             return std::make_unique<tools::CEmrrozDlg>(s.clock, s.messages, nullptr,
                                                        std::make_unique<ManualTicker>());
         }},
        {"cross conversion",
         [](Services& s) { return std::make_unique<tools::CCusDlg>(s.messages); }},
        {"day number", [](Services& s) { return std::make_unique<tools::CSerialDlg>(s.messages); }},
        {"time",
         [](Services& s) {
             return std::make_unique<tools::CSecondDlg>(s.clock, s.settings, s.messages, nullptr,
                                                        std::make_unique<ManualTicker>());
         }},
        {"Shamsi leap list",
         [](Services& s) {
             return std::make_unique<lists::CLeapYearDlg>(s.files, s.writer, s.messages);
         }},
        {"Qamari leap list",
         [](Services& s) {
             return std::make_unique<lists::CHijriLeapDlg>(s.files, s.writer, s.messages);
         }},
        {"Miladi leap list",
         [](Services& s) {
             return std::make_unique<lists::CMiladiLeapyearDlg>(s.files, s.writer, s.messages);
         }},
        {"year detail",
         [](Services&) { return std::make_unique<lists::CMOONDlg>(YearDetailOf("1403")); }},
        {"Shamsi year list",
         [](Services& s) {
             return std::make_unique<lists::CListYearDayDlg>(s.settings, s.files, s.writer,
                                                             s.messages);
         }},
        {"Miladi year list",
         [](Services& s) {
             return std::make_unique<lists::CStartDlg>(s.files, s.writer, s.messages);
         }},
        {"all dates",
         [](Services& s) {
             return std::make_unique<lists::CDateKolDlg>(s.files, s.writer, s.messages);
         }},
        {"zodiac", [](Services&) { return std::make_unique<lists::CFalakiDlg>(); }},
        {"zodiac picture",
         [](Services& s) {
             s.zodiac.choose(0);
             return std::make_unique<lists::CFalakiPicDlg>(s.zodiac);
         }},
    };
    return windows;
}

// Builds and shows each window in each language, as the user opens it.
void ForEachWindow(const std::function<void(const std::string&, QDialog&)>& check) {
    for (const int language : {kPersian, kEnglish}) {
        for (const WindowCase& window : Windows()) {
            Services services(language);
            const std::unique_ptr<QDialog> dialog = window.make(services);
            tarvex::testing::ShowActive(*dialog);
            check(std::string(window.name) + (language == kEnglish ? " (English)" : ""), *dialog);
        }
    }
}

// What a screen reader says a widget is called. A widget that hands its focus on (the text of a
// spin box to the box) is read out as the one that takes it.
QString SpokenName(QWidget* widget) {
    while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    return reader != nullptr ? reader->text(QAccessible::Name).trimmed() : QString();
}

// The marks that steer the reading direction and show nothing: a screen reader would read them
// out, or stumble over them, in a name.
bool HoldsDirectionMark(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return unit == u'\u061C' || unit == u'\u200E' || unit == u'\u200F' ||
               (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
    });
}

QString Describe(const QWidget* widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
           widget->objectName();
}

// The widgets of the window the user can reach with Tab or a click. Pop-ups and balloons are
// windows of their own; hidden widgets are not read out.
std::vector<QWidget*> Reachable(QDialog& window) {
    std::vector<QWidget*> reachable;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & (Qt::TabFocus | Qt::ClickFocus)) != 0 &&
            widget->window() == &window && widget->isVisibleTo(&window))
            reachable.push_back(widget);
    }
    return reachable;
}

TEST(ScreenReader, EveryWidgetTheUserCanReachHasAPlainName) {
    ForEachWindow([](const std::string& name, QDialog& window) {
        for (QWidget* widget : Reachable(window)) {
            const QString spoken = SpokenName(widget);
            EXPECT_FALSE(spoken.isEmpty()) << name << ": " << Describe(widget).toStdString();
            EXPECT_FALSE(HoldsDirectionMark(spoken))
                << name << ": " << Describe(widget).toStdString() << " is called "
                << spoken.toStdString();
        }
    });
}

// The caption before a control: the label whose buddy it is, in the words the label shows.
QString CaptionOf(const QDialog& window, const QWidget* control) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control && label->isVisibleTo(&window))
            return label->text().remove(QLatin1Char('&')).trimmed();
    }
    return {};
}

TEST(ScreenReader, ADropDownListIsCalledByItsCaptionNotItsChoice) {
    ForEachWindow([](const std::string& name, QDialog& window) {
        for (QWidget* widget : Reachable(window)) {
            const auto* list = qobject_cast<QComboBox*>(widget);
            if (list == nullptr)
                continue;
            const QString caption = CaptionOf(window, list);
            EXPECT_FALSE(caption.isEmpty()) << name << ": " << Describe(list).toStdString();
            EXPECT_EQ(SpokenName(widget), caption) << name << ": " << Describe(list).toStdString();
        }
    });
}

// The window's own rectangle of a widget.
QRect PlaceIn(const QWidget& window, const QWidget* widget) {
    return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

// Whether `next` comes after `previous` in reading order: on the same line, further towards the
// line's end; otherwise on a lower line.
bool ReadsAfter(const QRect& previous, const QRect& next, Qt::LayoutDirection direction) {
    const bool sameLine = next.top() < previous.bottom() && previous.top() < next.bottom();
    if (!sameLine)
        return next.center().y() > previous.center().y();
    return direction == Qt::RightToLeft ? next.center().x() < previous.center().x()
                                        : next.center().x() > previous.center().x();
}

TEST(ScreenReader, TabGoesRightToLeftAndTopToBottom) {
    ForEachWindow([](const std::string& name, QDialog& window) {
        std::vector<QWidget*> stops;
        for (int press = 0; press < kMostTabStops && QApplication::focusWidget() != nullptr;
             ++press) {
            QWidget* focused = QApplication::focusWidget();
            if (!stops.empty() && focused == stops.front())
                break;
            // A time field takes one Tab for each of its parts.
            if (stops.empty() || focused != stops.back())
                stops.push_back(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        if (stops.empty())
            return;
        ASSERT_EQ(QApplication::focusWidget(), stops.front()) << name << ": Tab never comes round";
        // Once round the window, one step alone goes back up: from the last stop to the first.
        QStringList order;
        int backwards = 0;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const QWidget* next = stops[(i + 1) % stops.size()];
            if (!ReadsAfter(PlaceIn(window, stops[i]), PlaceIn(window, next),
                            window.layoutDirection()))
                ++backwards;
            order.push_back(Describe(stops[i]));
        }
        EXPECT_LE(backwards, 1) << name << ": " << order.join(QStringLiteral(", ")).toStdString();
    });
}

TEST(ScreenReader, TheMainFieldsAreToldApartByTheirCaptions) {
    constexpr std::array<const char*, 3> kFields = {"inputField", "resultField", "weekdayField"};
    struct Case {
        int language;
        std::array<std::string_view, 3> names;  // input, result, weekday
        std::array<const char*, 3> captions;    // the labels beside them
        bool calendarsDescribed;                // captions naming the calendars after a press
    };
    const std::array<Case, 2> cases = {{
        {kPersian,
         {command_texts::kInputCaptionStart, command_texts::kResultCaptionStart,
          main_texts::kWeekdayCaption},
         {"inputCaption", "resultCaption", "weekdayCaption"},
         true},
        {kEnglish,
         {main_texts::kEnglishDateLabel, main_texts::kEnglishResultLabel,
          main_texts::kEnglishWeekdayLabel},
         {"englishDateLabel", "englishResultLabel", "englishWeekdayLabel"},
         false},
    }};
    for (const Case& c : cases) {
        Services services(c.language);
        CTarvexDlg window(MainWindowServices{services.settings, services.clock, services.messages,
                                             services.ending, services.tray, services.colours});
        tarvex::testing::ShowActive(window);
        tarvex::testing::Type(window, "inputField", QStringLiteral("1403/01/01"));
        QTest::mouseClick(tarvex::testing::Find<QWidget>(window, "shamsiToMiladiButton"),
                          Qt::LeftButton);
        std::set<QString> names;
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            auto* field = tarvex::testing::Find<QLineEdit>(window, kFields[i]);
            const QString name = SpokenName(field);
            EXPECT_EQ(name, qt(c.names[i])) << kFields[i];
            names.insert(name);
            // The date rows' captions now name Shamsi and Miladi; the weekday's stays its name.
            const auto* caption = tarvex::testing::Find<QLabel>(window, c.captions[i]);
            EXPECT_TRUE(caption->isVisible()) << c.captions[i];
            const QString shown = caption->text().trimmed();
            EXPECT_EQ(field->accessibleDescription(),
                      c.calendarsDescribed && shown != name ? shown : QString())
                << kFields[i];
        }
        EXPECT_EQ(names.size(), kFields.size()) << "language " << c.language;
    }
}

}  // namespace
}  // namespace tarvex::app
