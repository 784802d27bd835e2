// The colour list: palette colours, CR LF shown as a blank, scrolling, no selection, columns.
#include "widgets/decorations/colour_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace tarvex::deco {
namespace {

struct PaletteCase {
    int index;
    QColor colour;
};

TEST(ColourList, LinesShowTheirPaletteColoursAndOutOfRangeIndexesGiveBlack) {
    const PaletteCase cases[] = {
        {0, QColor(0, 0, 0)},       {1, QColor(255, 255, 255)}, {2, QColor(128, 0, 0)},
        {3, QColor(0, 130, 0)},     {4, QColor(128, 128, 0)},   {5, QColor(0, 0, 128)},
        {6, QColor(128, 0, 128)},   {7, QColor(0, 128, 128)},   {8, QColor(192, 192, 192)},
        {9, QColor(128, 128, 128)}, {10, QColor(255, 0, 0)},    {11, QColor(0, 255, 0)},
        {12, QColor(255, 255, 0)},  {13, QColor(0, 0, 255)},    {14, QColor(255, 0, 255)},
        {15, QColor(0, 255, 255)},  {16, QColor(0, 0, 0)},      {255, QColor(0, 0, 0)},
        {-1, QColor(0, 0, 0)},
    };
    ColourList list;
    for (const PaletteCase& c : cases) {
        list.addLine(c.index, c.index, QStringLiteral("line"));
        const QListWidgetItem* item = list.item(list.lineCount() - 1);
        EXPECT_EQ(item->foreground().color(), c.colour) << "index " << c.index;
        EXPECT_EQ(item->background().color(), c.colour) << "index " << c.index;
    }

    list.addLine(10, 1, QStringLiteral("red on white"));
    const QListWidgetItem* redOnWhite = list.item(list.lineCount() - 1);
    EXPECT_EQ(redOnWhite->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(redOnWhite->background().color(), QColor(255, 255, 255));
}

TEST(ColourList, CarriageReturnLineFeedShowsAsOneBlankButReadsBackAsAdded) {
    const QString texts[] = {
        QStringLiteral("1403/01/01\r\nچهارشنبه"),
        QStringLiteral("\r\n\r\nend"),
        QStringLiteral("no break"),
        QString(),
    };
    const QString shown[] = {
        QStringLiteral("1403/01/01 چهارشنبه"),
        QStringLiteral("  end"),
        QStringLiteral("no break"),
        QString(),
    };
    ColourList list;
    for (const QString& text : texts) list.addLine(0, 1, text);
    for (int i = 0; i < list.lineCount(); ++i) {
        EXPECT_EQ(list.item(i)->text(), shown[i]);
        EXPECT_EQ(list.lineText(i), texts[i]);
    }
    EXPECT_EQ(list.lineText(list.lineCount()), QString());
    EXPECT_EQ(list.lineText(-1), QString());
}

TEST(ColourList, AddingScrollsToTheNewLineAndLeavesNoneSelected) {
    ColourList list;
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int i = 0; i < 10; ++i) list.addLine(0, 1, QString::number(i));
    list.setCurrentRow(3);
    ASSERT_EQ(list.selectedLine(), 3);

    for (int i = 10; i < 400; ++i) list.addLine(0, 1, QString::number(i));
    QApplication::processEvents();
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualItemRect(list.item(399))));
    EXPECT_GT(list.verticalScrollBar()->value(), 0);
    EXPECT_EQ(list.selectedLine(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(list.currentItem(), nullptr);
}

TEST(ColourList, AFullListDropsItsFirstTwentyLinesToTakeTheNext) {
    ColourList list;
    list.setCapacity(50);
    for (int i = 0; i < 50; ++i) list.addLine(0, 1, QString::number(i));
    EXPECT_EQ(list.lineCount(), 50);
    list.addLine(0, 1, QStringLiteral("50"));
    EXPECT_EQ(list.lineCount(), 31);
    EXPECT_EQ(list.lineText(0), QStringLiteral("20"));
    EXPECT_EQ(list.lineText(30), QStringLiteral("50"));
}

TEST(ColourList, ColumnsFillTopToBottomThenMoveOn) {
    ColourList list;
    list.setColumnWidth(60);
    list.resize(400, 150);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int i = 0; i < 200; ++i) list.addLine(13, 1, QString::number(i));
    QApplication::processEvents();
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    EXPECT_EQ(first.x(), second.x());
    EXPECT_GT(second.y(), first.y());
    const QRect last = list.visualItemRect(list.item(199));
    EXPECT_NE(last.x(), first.x());
    EXPECT_TRUE(list.viewport()->rect().intersects(last));
}

TEST(ColourList, DoubleClickReportsTheLine) {
    ColourList list;
    for (int i = 0; i < 5; ++i) list.addLine(0, 1, QString::number(i));
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    int reported = -1;
    QObject::connect(&list, &ColourList::lineDoubleClicked, [&](int line) { reported = line; });
    const QPoint at = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(list.selectedLine(), 2);
}

}  // namespace
}  // namespace tarvex::deco
