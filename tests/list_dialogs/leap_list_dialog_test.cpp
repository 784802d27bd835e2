// The leap-year list windows: their lines, the save through the tooltip's link, and the
// year-detail window of the Shamsi list.
#include <sys/stat.h>

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <memory>
#include <utility>

#include "calendar/names.h"
#include "commands/command_texts.h"
#include "lists/leap_list_dialog.h"
#include "lists/list_texts.h"
#include "lists/year_detail_dialog.h"
#include "platform/atomic_file_writer.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "tests/ordinary_user.h"
#include "widgets/decorations/super_tooltip.h"

namespace tarvex::lists::testing {
namespace {

struct LeapCase {
    const char* name;
    std::function<std::unique_ptr<LeapListDialog>(SaveFileChooser&, FileWriter&, Reporter&)> open;
    std::string_view caption;
    int lines;
    const char* first;
    const char* last;
    std::string_view saveTitle;
    qsizetype fileSize;  // the lines and their line ends, one byte each
};

template <typename Dialog>
std::function<std::unique_ptr<LeapListDialog>(SaveFileChooser&, FileWriter&, Reporter&)> opener() {
    return [](SaveFileChooser& chooser, FileWriter& files, Reporter& messages) {
        return std::make_unique<Dialog>(chooser, files, messages);
    };
}

const LeapCase kCases[] = {
    {"Shamsi", opener<CLeapYearDlg>(), list_texts::kShamsiLeapCaption, 969, "4", "4001*",
     list_files::kShamsiLeapYears.title, -1},
    {"Qamari", opener<CHijriLeapDlg>(), list_texts::kQamariLeapCaption, 1512, "2", "4123",
     list_files::kQamariLeapYears.title, 8667},
    {"Miladi", opener<CMiladiLeapyearDlg>(), list_texts::kMiladiLeapCaption, 1120, "4", "4620",
     list_files::kMiladiLeapYears.title, -1},
};

TEST(LeapListDialog, EachListShowsItsYearsAndSavesThemAsByteTextFromTheTooltipLink) {
    for (const LeapCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FakeChooser chooser;
        AtomicFileWriter files;
        chooser.answer = folder.filePath(QStringLiteral("leap.txt")).toStdString();
        test::RecordingReporter messages;
        const auto window = c.open(chooser, files, messages);
        ShowActive(*window);
        EXPECT_EQ(window->windowTitle(), qt(c.caption));

        auto* list = Find<deco::ColourList>(*window, "leapList");
        ASSERT_EQ(list->lineCount(), c.lines);
        EXPECT_EQ(list->lineText(0), QLatin1String(c.first));
        EXPECT_EQ(list->lineText(c.lines - 1), QLatin1String(c.last));
        EXPECT_EQ(list->selectedLine(), -1);

        auto* tip = Find<deco::SuperTooltip>(*window, "leapTip");
        emit tip->linkActivated(QStringLiteral("F1"));

        ASSERT_EQ(chooser.asked.size(), 1u);
        EXPECT_EQ(chooser.asked[0].title, c.saveTitle);
        EXPECT_TRUE(messages.messages.empty());
        const QByteArray bytes = ReadBytes(folder.filePath(QStringLiteral("leap.txt")));
        EXPECT_TRUE(bytes.startsWith(QByteArray(c.first) + "\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n" + QByteArray(c.last) + "\r\n"));
        EXPECT_EQ(bytes.count("\r\n"), c.lines);
        if (c.fileSize > 0) {
            EXPECT_EQ(bytes.size(), c.fileSize);
        }
        EXPECT_EQ(list->selectedLine(), c.lines - 1);
    }
}

// Where the scroll bar's handle stands, as the style draws it.
QRect handleOf(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                       &bar);
}

// The columns run from the right, as the years are read; the scroll bar opens with its handle at
// the right over the first years, takes the handle leftwards over the later ones, and its handle
// is as long, against the whole bar, as the columns in view against all of them.
TEST(LeapListDialog, TheScrollBarRunsWithTheColumnsFromTheRight) {
    for (const LeapCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeChooser chooser;
        AtomicFileWriter files;
        test::RecordingReporter messages;
        const auto window = c.open(chooser, files, messages);
        ShowActive(*window);
        auto* list = Find<deco::ColourList>(*window, "leapList");
        QScrollBar* bar = list->horizontalScrollBar();
        ASSERT_TRUE(bar->isVisible());

        const int viewportWidth = list->viewport()->width();
        const int columnWidth = list->gridSize().width();
        const int linesPerColumn = list->viewport()->height() / list->gridSize().height();
        const int columns = (c.lines + linesPerColumn - 1) / linesPerColumn;
        EXPECT_EQ(bar->maximum() - bar->minimum() + bar->pageStep(), columns);
        EXPECT_EQ(bar->pageStep(), viewportWidth / columnWidth);

        // Opening: the first years at the right edge, the handle at the bar's right end.
        EXPECT_EQ(bar->value(), bar->minimum());
        const QRect first = list->visualItemRect(list->item(0));
        EXPECT_GT(first.right(), viewportWidth - columnWidth);
        EXPECT_LE(first.right(), viewportWidth);
        const QRect opening = handleOf(*bar);
        EXPECT_GT(opening.right(), bar->width() - bar->height() - columnWidth / 4);
        const double handleShare =
            static_cast<double>(opening.width()) / (bar->width() - 2 * bar->height());
        EXPECT_NEAR(handleShare, static_cast<double>(bar->pageStep()) / columns, 0.02);

        // At the far end the last years show and the handle stands at the left end.
        bar->setValue(bar->maximum());
        const QRect last = list->visualItemRect(list->item(c.lines - 1));
        EXPECT_GE(last.left(), 0);
        EXPECT_LT(last.left(), columnWidth);
        EXPECT_LT(handleOf(*bar).left(), opening.left());
        EXPECT_LT(handleOf(*bar).left(), bar->height() + columnWidth / 4);
    }
}

TEST(LeapListDialog, CancelledSaveWritesNothingAndSelectsNothing) {
    FakeChooser chooser;
    AtomicFileWriter files;
    test::RecordingReporter messages;
    CHijriLeapDlg window(chooser, files, messages);
    ShowActive(window);
    window.saveList();
    EXPECT_EQ(chooser.asked.size(), 1u);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Find<deco::ColourList>(window, "leapList")->selectedLine(), -1);
}

TEST(LeapListDialog, FailedSaveIsReported) {
    // A regular file where the folder should be: no user may write there, not even root.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("file"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FakeChooser chooser;
    AtomicFileWriter files;
    chooser.answer = (notAFolder + QStringLiteral("/leap.txt")).toStdString();
    test::RecordingReporter messages;
    CMiladiLeapyearDlg window(chooser, files, messages);
    window.saveList();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].starts_with(list_texts::kSaveFailed)) << messages.messages[0];
}

// Once a file is chosen the list's last line is selected, whether or not the write then succeeds.
TEST(LeapListDialog, ARefusedSaveStillSelectsTheLastLine) {
    QTemporaryDir folder;
    FakeChooser chooser;
    AtomicFileWriter files;
    chooser.answer = folder.filePath(QStringLiteral("no/such/folder/leap.txt")).toStdString();
    test::RecordingReporter messages;
    CMiladiLeapyearDlg window(chooser, files, messages);
    ShowActive(window);
    window.saveList();
    EXPECT_EQ(messages.messages.size(), 1u);
    auto* list = Find<deco::ColourList>(window, "leapList");
    EXPECT_EQ(list->selectedLine(), list->lineCount() - 1);
}

// A list saved over a file the user made read-only: refused with the path and the reason, the
// file as it was.
TEST(LeapListDialog, AFileTheUserMayNotWriteIsRefusedWithItsPath) {
    QTemporaryDir folder;
    const std::string path =
        QFile::encodeName(folder.filePath(QStringLiteral("leap.txt"))).toStdString();
    {
        QFile file(folder.filePath(QStringLiteral("leap.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    FakeChooser chooser;
    AtomicFileWriter files;
    chooser.answer = path;
    test::RecordingReporter messages;
    {
        const test::AsAnOrdinaryUser ordinary;
        CMiladiLeapyearDlg window(chooser, files, messages);
        window.saveList();
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              std::string(list_texts::kSaveFailed) + "\n" + path + "\nPermission denied");
    QFile file(folder.filePath(QStringLiteral("leap.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

struct DetailCase {
    const char* line;
    std::string upper;
    std::string lower;
};

TEST(LeapListDialog, DoubleClickOnAShamsiYearShowsItsMiladiYearsAndAnimal) {
    const std::string miladi(command_texts::kMiladiName);
    const std::string leap(list_texts::kDetailLeapWord);
    const std::string year = std::string(command_texts::kYearWord) + "  ";
    // 1996 is a Miladi leap year, the year of the rat; 646 is not, the year of the horse.
    const DetailCase cases[] = {
        {"1375*", "1996  " + miladi + leap, year + std::string(names::kAnimals[0].name)},
        {"25*", "646-647  " + miladi, year + std::string(names::kAnimals[6].name)},
    };
    FakeChooser chooser;
    AtomicFileWriter files;
    test::RecordingReporter messages;
    CLeapYearDlg window(chooser, files, messages);
    ShowActive(window);
    auto* list = Find<deco::ColourList>(window, "leapList");
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto lines = Lines(*list);
        const auto at = std::find(lines.begin(), lines.end(), QLatin1String(c.line));
        ASSERT_NE(at, lines.end());
        QString upper;
        QString lower;
        bool framed = true;
        WhenModalOpens([&](QWidget& detail) {
            EXPECT_EQ(detail.objectName(), QStringLiteral("CMOONDlg"));
            upper = Find<QLabel>(detail, "detailUpper")->text();
            lower = Find<QLabel>(detail, "detailLower")->text();
            framed = !detail.windowFlags().testFlag(Qt::FramelessWindowHint);
        });
        DoubleClickLine(*list, static_cast<int>(at - lines.begin()));
        EXPECT_EQ(upper, qt(c.upper));
        EXPECT_EQ(lower, qt(c.lower));
        EXPECT_FALSE(framed);
    }
}

TEST(LeapListDialog, YearDetailStandsInAThinBorder) {
    CMOONDlg detail({"1996", "x"});
    ShowActive(detail);
    const QImage picture = detail.grab().toImage();
    const QColor background = detail.palette().color(QPalette::Window);
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    const QPoint middle(right / 2, bottom / 2);
    // The edge line of each side, and the window's own background just inside it.
    const std::pair<QPoint, QPoint> sides[] = {
        {{middle.x(), 0}, {middle.x(), 1}},
        {{middle.x(), bottom}, {middle.x(), bottom - 1}},
        {{0, middle.y()}, {1, middle.y()}},
        {{right, middle.y()}, {right - 1, middle.y()}},
    };
    for (const auto& [edge, inside] : sides) {
        EXPECT_LT(picture.pixelColor(edge).lightness(), background.lightness() - 60)
            << edge.x() << "," << edge.y();
        EXPECT_EQ(picture.pixelColor(inside), background) << inside.x() << "," << inside.y();
    }
}

TEST(LeapListDialog, YearDetailClosesOnEnter) {
    CMOONDlg detail({"1996", "x"});
    ShowActive(detail);
    QTest::keyClick(&detail, Qt::Key_Return);
    EXPECT_FALSE(detail.isVisible());
    EXPECT_EQ(detail.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tarvex::lists::testing
