// Every list window saves, byte for byte, the file tarvex-cli's --save writes for the same list:
// both write the lines the list's model made, so the window's save owes nothing to its widgets.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <vector>

#include "lists/all_dates_dialog.h"
#include "lists/leap_list_dialog.h"
#include "lists/year_list_dialog.h"
#include "platform/memory_settings_store.h"
#include "tests/cli/cli_run.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "widgets/decorations/super_tooltip.h"

namespace tarvex::lists::testing {
namespace {

// Types the year a character a key, as a Persian keyboard sends its digits, then presses Enter.
void EnterYear(QWidget& window, const QString& year) {
    auto* field = Find<QLineEdit>(window, "yearField");
    field->setFocus();
    field->selectAll();
    for (QChar character : year)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), {});
    QTest::keyClick(field, Qt::Key_Return);
}

// What the window's user does before saving, given the window shown.
using Steps = std::function<void(QWidget&)>;

Steps EnterYears(std::vector<QString> years) {
    return [years = std::move(years)](QWidget& window) {
        for (const QString& year : years) EnterYear(window, year);
    };
}

// Enter on the year, then the last filter item, Friday, from the keyboard.
Steps FridaysOf(QString year) {
    return [year = std::move(year)](QWidget& window) {
        EnterYear(window, year);
        auto* filter = Find<QComboBox>(window, "weekdayFilter");
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_End);
    };
}

struct Save {
    SaveFileChooser& chooser;
    FileWriter& files;
    Reporter& messages;
};

// Opens the window, runs the steps and saves as the user does: the leap lists from their
// tooltip's link, the others with their save button.
using SaveFromWindow = std::function<void(const Save&, const Steps&)>;

template <typename Dialog>
SaveFromWindow LeapWindow() {
    return [](const Save& save, const Steps&) {
        Dialog window(save.chooser, save.files, save.messages);
        ShowActive(window);
        // The tip's save link as its footer holds it.
        auto* footer = Find<QLabel>(*Find<deco::SuperTooltip>(window, "leapTip"), "footer");
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        emit footer->linkActivated(href.match(footer->text()).captured(1));
    };
}

template <typename Dialog>
void PressSave(Dialog& window, const Steps& steps) {
    ShowActive(window);
    steps(window);
    QTest::mouseClick(Find<QPushButton>(window, "saveButton"), Qt::LeftButton);
}

SaveFromWindow ShamsiYearWindow(int language) {
    return [language](const Save& save, const Steps& steps) {
        MemorySettingsStore settings;
        settings.writeInt(settings_keys::kLanguage, language);
        CListYearDayDlg window(settings, save.chooser, save.files, save.messages);
        PressSave(window, steps);
    };
}

template <typename Dialog>
SaveFromWindow Window() {
    return [](const Save& save, const Steps& steps) {
        Dialog window(save.chooser, save.files, save.messages);
        PressSave(window, steps);
    };
}

struct SavedListCase {
    const char* name;
    SaveFromWindow window;
    Steps steps;
    std::vector<std::string_view> cli;  // the same list from tarvex-cli, before --save PATH
};

std::string FileBytes(const QString& path) {
    return ReadBytes(path).toStdString();
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// Whatever digits the windows show, each saves what the command line saves.
TEST(SavedListBytes, EachWindowSavesWhatTheCliSavesForTheSameList) {
    const SavedListCase cases[] = {
        {"Shamsi leap years", LeapWindow<CLeapYearDlg>(), {}, {"leap", "shamsi"}},
        {"Qamari leap years", LeapWindow<CHijriLeapDlg>(), {}, {"leap", "qamari"}},
        {"Miladi leap years", LeapWindow<CMiladiLeapyearDlg>(), {}, {"leap", "miladi"}},
        // The lines carry the year as typed: Persian digits, a leading zero, letters after it.
        {"Shamsi year in Persian digits",
         ShamsiYearWindow(0),
         EnterYears({QStringLiteral("۱۴۰۳")}),
         {"year", "shamsi", "۱۴۰۳"}},
        {"Shamsi leap year, English",
         ShamsiYearWindow(1),
         EnterYears({QStringLiteral("01404x")}),
         {"year", "shamsi", "01404x", "--lang", "1"}},
        // A refused year leaves the list, and the save, with the year before.
        {"Shamsi year after a refused one",
         ShamsiYearWindow(0),
         EnterYears({QStringLiteral("1404"), QStringLiteral("4001")}),
         {"year", "shamsi", "1404"}},
        {"Miladi year",
         Window<CStartDlg>(),
         EnterYears({QStringLiteral("2000")}),
         {"year", "miladi", "2000"}},
        {"Miladi year after a refused one",
         Window<CStartDlg>(),
         EnterYears({QStringLiteral("1900"), QStringLiteral("99")}),
         {"year", "miladi", "1900"}},
        {"All dates of a year",
         Window<CDateKolDlg>(),
         EnterYears({QStringLiteral("1")}),
         {"table", "1"}},
        {"All dates, Fridays only",
         Window<CDateKolDlg>(),
         FridaysOf(QStringLiteral("1403")),
         {"table", "1403", "--weekday", "جمعه"}},
        {"All dates after a refused year",
         Window<CDateKolDlg>(),
         EnterYears({QStringLiteral("1403"), QStringLiteral("4001")}),
         {"table", "1403"}},
    };
    for (const bool persianDigits : {false, true}) {
        const tarvex::testing::DigitsShown digits(persianDigits);
        for (const SavedListCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (persianDigits ? ", Persian digits shown" : ""));
            QTemporaryDir folder;
            const QString fromWindow = folder.filePath(QStringLiteral("window.txt"));
            const std::string fromCli = folder.filePath(QStringLiteral("cli.txt")).toStdString();

            FakeChooser chooser;
            chooser.answer = fromWindow.toStdString();
            AtomicFileWriter files;
            test::RecordingReporter messages;
            c.window({chooser, files, messages}, c.steps);
            ASSERT_EQ(chooser.asked.size(), 1u);

            std::vector<std::string_view> args = c.cli;
            args.insert(args.end(), {"--save", fromCli});
            ASSERT_EQ(test::runCli(args).status, 0);

            const std::string windowBytes = FileBytes(fromWindow);
            const std::string cliBytes = FileBytes(QString::fromStdString(fromCli));
            ASSERT_FALSE(cliBytes.empty());
            EXPECT_EQ(windowBytes.size(), cliBytes.size());
            EXPECT_TRUE(windowBytes == cliBytes)
                << "first difference at byte " << FirstDifference(windowBytes, cliBytes);
        }
    }
}

}  // namespace
}  // namespace tarvex::lists::testing
