// The all-dates window: Enter on a year, the weekday filter, refused years with and without the
// filter, the save, and the table as it shows: headers in view, rows and columns at the window's
// size.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "calendar/names.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "lists/all_dates.h"
#include "lists/all_dates_dialog.h"
#include "lists/list_texts.h"
#include "platform/atomic_file_writer.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "widgets/decorations/clip_player.h"

namespace tarvex::lists::testing {
namespace {

void EnterYear(QWidget& window, const QString& year) {
    auto* field = Find<QLineEdit>(window, "yearField");
    field->setFocus();
    field->selectAll();
    if (year.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, year);
    QTest::keyClick(field, Qt::Key_Return);
}

// Picks the last filter item, Friday, from the keyboard as a user does.
void FilterOnFriday(QWidget& window) {
    auto* filter = Find<QComboBox>(window, "weekdayFilter");
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_End);
}

QString Cell(const QTableWidget& table, int row, int column) {
    return table.item(row, column)->text();
}

// The rows from 1 that hold text; every row after them must be empty.
int FilledRows(const QTableWidget& table) {
    int rows = 0;
    while (rows + 1 < table.rowCount() && !Cell(table, rows + 1, 0).isEmpty()) ++rows;
    for (int row = rows + 1; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            EXPECT_TRUE(Cell(table, row, column).isEmpty()) << row << "," << column;
    return rows;
}

void ExpectHeaders(const QTableWidget& table, bool shown) {
    for (int column = 0; column < kAllDatesTableColumns; ++column)
        EXPECT_EQ(Cell(table, 0, column),
                  shown ? qt(AllDatesHeaders()[static_cast<std::size_t>(column)]) : QString());
}

// The texts the table's own header shows above the columns.
QStringList HeaderTexts(const QTableWidget& table) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.push_back(table.model()->headerData(column, Qt::Horizontal).toString());
    return texts;
}

// The rows whose whole height the table shows.
int RowsInView(const QTableWidget& table) {
    int rows = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QRect cell = table.visualItemRect(table.item(row, 0));
        if (!table.isRowHidden(row) && table.viewport()->rect().contains(cell))
            ++rows;
    }
    return rows;
}

struct Fixture {
    FakeChooser chooser;
    AtomicFileWriter files;
    test::RecordingReporter messages;
    CDateKolDlg window{chooser, files, messages};
    QTableWidget* table = nullptr;
    Fixture() {
        window.show();
        table = window.findChild<QTableWidget*>(QStringLiteral("dateTable"));
    }

    // The lines the save button writes now, into a file of their own.
    QStringList savedLines() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("saved.txt"));
        chooser.answer = path.toStdString();
        QTest::mouseClick(Find<QPushButton>(window, "saveButton"), Qt::LeftButton);
        QStringList lines = CountedText(ReadBytes(path)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString());  // after the last line's end
        return lines;
    }
};

TEST(AllDatesTable, OpensEmptyWithNoFilterChosen) {
    Fixture f;
    EXPECT_EQ(f.window.windowTitle(), qt(list_texts::kAllDatesCaption));
    ASSERT_NE(f.table, nullptr);
    EXPECT_EQ(f.table->rowCount(), 367);
    EXPECT_EQ(f.table->columnCount(), 4);
    ExpectHeaders(*f.table, false);
    EXPECT_EQ(FilledRows(*f.table), 0);
    auto* filter = Find<QComboBox>(f.window, "weekdayFilter");
    EXPECT_EQ(filter->currentIndex(), -1);
    ASSERT_EQ(filter->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(filter->itemText(i),
                  qt(names::kShamsiWeekdaysPersian[static_cast<std::size_t>(i)]));
}

TEST(AllDatesTable, EnterShowsEveryDayOfTheYearWithTheHeaderRow) {
    Fixture f;
    EnterYear(f.window, QStringLiteral("1"));
    ExpectHeaders(*f.table, true);
    const int days = CShamsi::IsShamsiLeap(1) ? 366 : 365;
    EXPECT_EQ(FilledRows(*f.table), days);
    EXPECT_EQ(Cell(*f.table, 1, 1), QStringLiteral("1/01/01"));
    // Before the first lunar day the Qamari column holds the placeholder.
    EXPECT_EQ(Cell(*f.table, 1, 3), QStringLiteral("0/00/00"));
    const int fourth26 = 3 * 31 + 26;  // row of 1/04/26
    EXPECT_EQ(Cell(*f.table, fourth26 - 1, 3), QStringLiteral("0/00/00"));
    EXPECT_NE(Cell(*f.table, fourth26, 3), QStringLiteral("0/00/00"));
    EXPECT_EQ(Find<QPushButton>(f.window, "animalButton")->text(),
              qt(names::kAnimals[(1 + 5) % 12].name));
    EXPECT_EQ(Find<deco::ClipPlayer>(f.window, "animalClip")->clip(),
              names::kAnimals[(1 + 5) % 12].clip);
    EXPECT_EQ(f.savedLines().size(), days + 1);
    EXPECT_TRUE(f.messages.messages.empty());

    EnterYear(f.window, QStringLiteral("1404"));
    EXPECT_EQ(FilledRows(*f.table), 366);
    EXPECT_EQ(Find<QLabel>(f.window, "leapLabel")->text(), qt(list_texts::kLeapWord));
    EXPECT_EQ(Find<QLineEdit>(f.window, "yearField")->palette().color(QPalette::Base),
              QColor(255, 198, 255));
}

TEST(AllDatesTable, FridayFilterShowsOnlyFridaysNumberedWithoutGapsAndSavesThem) {
    Fixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("all.txt"));
    f.chooser.answer = path.toStdString();
    EnterYear(f.window, QStringLiteral("1403"));
    FilterOnFriday(f.window);

    const QString friday = qt(names::kShamsiWeekdaysPersian[6]);
    ExpectHeaders(*f.table, true);
    const int rows = FilledRows(*f.table);
    EXPECT_TRUE(rows == 52 || rows == 53) << rows;
    for (int row = 1; row <= rows; ++row) EXPECT_EQ(Cell(*f.table, row, 0), friday) << row;

    QTest::mouseClick(Find<QPushButton>(f.window, "saveButton"), Qt::LeftButton);
    ASSERT_EQ(f.chooser.asked.size(), 1u);
    EXPECT_EQ(f.chooser.asked[0].title, list_files::kAllDates.title);
    const QStringList lines = CountedText(ReadBytes(path)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), rows + 2);  // the header, the Fridays, and nothing after the last end
    EXPECT_EQ(lines[0], qt(list_texts::kSaveHeaderWeekday) + qt(list_texts::kSaveHeaderShamsi) +
                            QStringLiteral("     ") + qt(list_texts::kSaveHeaderMiladi) +
                            QStringLiteral("     ") + qt(list_texts::kSaveHeaderQamari));
    for (int i = 1; i <= rows; ++i)
        EXPECT_TRUE(lines[i].startsWith(friday + QStringLiteral("    ")));

    // Enter builds the whole year again whatever the filter shows.
    EnterYear(f.window, QStringLiteral("1403"));
    EXPECT_EQ(FilledRows(*f.table), 365);
}

TEST(AllDatesTable, RefusedYearKeepsOnlyTheHeadersAfterEnterAndNothingAfterAFilter) {
    Fixture f;
    EnterYear(f.window, QStringLiteral("1403"));

    EnterYear(f.window, QStringLiteral("4001"));
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0], command_texts::kDateWrong);
    ExpectHeaders(*f.table, true);
    EXPECT_EQ(FilledRows(*f.table), 0);
    EXPECT_EQ(f.savedLines().size(), 366);  // the last accepted build

    EnterYear(f.window, QStringLiteral("1403"));
    f.messages.messages.clear();
    Find<QLineEdit>(f.window, "yearField")->clear();
    FilterOnFriday(f.window);
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0], command_texts::kDateWrong);
    ExpectHeaders(*f.table, false);
    EXPECT_EQ(FilledRows(*f.table), 0);
    EXPECT_EQ(f.savedLines().size(), 366);

    // Enter on the empty field writes the headers back.
    EnterYear(f.window, QString());
    ExpectHeaders(*f.table, true);
}

TEST(AllDatesTable, TheHeadersStayInViewWhileTheDaysScroll) {
    Fixture f;
    QHeaderView* header = f.table->horizontalHeader();
    EnterYear(f.window, QStringLiteral("1403"));
    QStringList headers;
    for (const std::string& text : AllDatesHeaders()) headers.push_back(qt(text));
    EXPECT_EQ(HeaderTexts(*f.table), headers);
    // Row 0 holds the headers for the model and the header shows them: not twice over.
    EXPECT_TRUE(f.table->isRowHidden(0));

    // Down to the last day from the keyboard: the headers still stand above the columns.
    f.table->setFocus();
    f.table->setCurrentCell(1, 0);
    QTest::keyClick(f.table, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.table->currentRow(), f.table->rowCount() - 1);
    EXPECT_GT(f.table->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(header->isVisible());
    EXPECT_GT(header->height(), 0);
    EXPECT_LE(header->geometry().bottom(), f.table->viewport()->geometry().top());
    EXPECT_EQ(HeaderTexts(*f.table), headers);

    // A filter on an empty field leaves the table without text, its header included.
    Find<QLineEdit>(f.window, "yearField")->clear();
    FilterOnFriday(f.window);
    EXPECT_EQ(HeaderTexts(*f.table), QStringList(4, QString()));
}

TEST(AllDatesTable, FifteenRowsShowAtTheDefaultSizeAndTheColumnsShareAWiderWindow) {
    Fixture f;
    EnterYear(f.window, QStringLiteral("1403"));
    EXPECT_GE(RowsInView(*f.table), 15);

    f.window.resize(f.window.width() + 240, f.window.height());
    QApplication::processEvents();
    const int room = f.table->viewport()->width();
    int widths = 0;
    for (int column = 0; column < f.table->columnCount(); ++column) {
        EXPECT_NEAR(f.table->columnWidth(column), room / 4, 1) << column;
        widths += f.table->columnWidth(column);
    }
    EXPECT_EQ(widths, room);
}

TEST(AllDatesTable, FastArrowKeyScrollingLeavesNoMarks) {
    Fixture f;
    ShowActive(f.window);
    EnterYear(f.window, QStringLiteral("1403"));
    f.table->setFocus();
    f.table->setCurrentCell(1, 0);
    QApplication::processEvents();
    // Key repeat: several presses arrive between two repaints.
    constexpr int kPresses = 60;
    constexpr int kPressesARepaint = 3;
    for (int press = 0; press < kPresses; ++press) {
        QTest::keyClick(f.table, Qt::Key_Down);
        if (press % kPressesARepaint == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    // What the window's pixels hold after all those partial repaints, against a whole new paint.
    QWidget* days = f.table->viewport();
    const QRect at(days->mapTo(&f.window, QPoint(0, 0)), days->size());
    const QImage shown = f.window.screen()
                             ->grabWindow(f.window.winId(), at.x(), at.y(), at.width(), at.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage painted = days->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), painted.size());
    int marks = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) marks += shown.pixel(x, y) != painted.pixel(x, y);
    EXPECT_EQ(marks, 0);
}

}  // namespace
}  // namespace tarvex::lists::testing
