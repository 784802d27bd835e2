// The program's right-to-left style as a user sees it: menus, open drop-down lists and tool tips
// read like the control they open from, the items of the tools and tray menus stand at the right
// with their dots after the words, the main window's captions stand at the reading side, and a
// message box reads in the direction of its language.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/main_texts.h"
#include "app/program_tray.h"
#include "app/tarvex_dlg.h"
#include "commands/command_texts.h"
#include "fake_tray.h"
#include "fakes.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "tests/ink.h"
#include "tests/widget_test_kit.h"

namespace tarvex::app {
namespace {

using tarvex::testing::Ink;
using tarvex::testing::InkIn;

// The gaps between a text's ink and the two sides of the region it stands in.
struct Gaps {
    int left;
    int right;
};

Gaps GapsIn(const QImage& picture, const QRect& region) {
    const Ink ink = InkIn(picture, region);
    EXPECT_FALSE(ink.box.isEmpty());
    return {ink.box.left() - region.left(), region.right() - ink.box.right()};
}

// Which side a text stands at: the reading side of the direction, with more room on the other.
void ExpectAtReadingSide(const Gaps& gaps, Qt::LayoutDirection direction, const QString& what) {
    if (direction == Qt::RightToLeft)
        EXPECT_LT(gaps.right, gaps.left) << what.toStdString();
    else
        EXPECT_LT(gaps.left, gaps.right) << what.toStdString();
}

// Texts that end within this many pixels of each other end at one line.
constexpr int kSameLine = 2;

// A menu item's place without the menu's frame, which runs round the items at the edges.
QRect inside(const QMenu& menu, const QRect& item) {
    const int frame = menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu) + 1;
    return item.adjusted(frame, frame, -frame, -frame);
}

QWidget* ShownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    return nullptr;
}

TEST(RightToLeftStyle, MenusListsAndToolTipsReadLikeTheControlTheyOpenFrom) {
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QDialog window;
        window.setLayoutDirection(direction);
        auto* list = new QComboBox(&window);
        list->addItems({QStringLiteral("شنبه"), QStringLiteral("یکشنبه")});
        list->setMinimumWidth(200);
        auto* button = new QPushButton(QStringLiteral("ابزار"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(button);
        QMenu menu(button);
        QAction* item = menu.addAction(QStringLiteral("تنظيمات"));
        menu.setMinimumWidth(200);
        tarvex::testing::ShowActive(window);

        menu.popup(button->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(nullptr);
        EXPECT_EQ(menu.layoutDirection(), direction);
        ExpectAtReadingSide(GapsIn(menu.grab().toImage(), inside(menu, menu.actionGeometry(item))),
                            direction, QStringLiteral("menu item"));
        menu.hide();

        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        EXPECT_EQ(view->window()->layoutDirection(), direction);
        ExpectAtReadingSide(
            GapsIn(view->viewport()->grab().toImage(),
                   view->visualRect(view->model()->index(1, 0)) & view->viewport()->rect()),
            direction, QStringLiteral("open list item"));
        list->hidePopup();

        QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), QStringLiteral("راهنما"), button);
        QWidget* tip = ShownToolTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->layoutDirection(), direction);
        QToolTip::hideText();
    }
}

class MainWindowReadingTest : public ::testing::Test {
  protected:
    void SetUp() override { tarvex::testing::ShowActive(window_); }

    // The items stand at the right: their texts end at one line on the right and start wherever
    // their length takes them on the left. The dots stand at the left end, after the words: the
    // few columns the dots take hold far fewer rows of ink than the first letters do.
    static void ExpectReadRightToLeft(QMenu& menu) {
        menu.popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(nullptr);  // no item highlighted under the pointer
        const QImage picture = menu.grab().toImage();
        const int dotsWidth = menu.fontMetrics().horizontalAdvance(QStringLiteral("..."));
        std::vector<int> rightGaps;
        std::vector<int> leftGaps;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            const QRect place = inside(menu, menu.actionGeometry(action));
            const Gaps gaps = GapsIn(picture, place);
            rightGaps.push_back(gaps.right);
            leftGaps.push_back(gaps.left);
            if (!action->text().endsWith(QLatin1Char('.')))
                continue;
            const Ink ink = InkIn(picture, place);
            const int atLeft = InkHeight(ink, ink.box.left(), ink.box.left() + dotsWidth);
            const int atRight = InkHeight(ink, ink.box.right() - dotsWidth, ink.box.right());
            EXPECT_LT(atLeft, atRight) << action->text().toStdString();
        }
        menu.hide();
        const auto [fewestRight, mostRight] =
            std::minmax_element(rightGaps.begin(), rightGaps.end());
        const auto [fewestLeft, mostLeft] = std::minmax_element(leftGaps.begin(), leftGaps.end());
        EXPECT_LE(*mostRight - *fewestRight, kSameLine) << menu.objectName().toStdString();
        EXPECT_GT(*mostLeft - *fewestLeft, kSameLine) << menu.objectName().toStdString();
    }

    tarvex::testing::RecordingSettingsStore settings_;
    tarvex::testing::ScriptedColourChooser colours_;
    FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    tarvex::testing::RecordingReporter messages_;
    tarvex::testing::RecordingEnd ending_;
    tarvex::testing::FakeTray tray_;
    CTarvexDlg window_{MainWindowServices{settings_, clock_, messages_, ending_, tray_, colours_}};
};

TEST_F(MainWindowReadingTest, ToolsAndTrayMenusReadRightToLeft) {
    ExpectReadRightToLeft(*tarvex::testing::Find<QMenu>(window_, "toolsMenu"));
    ProgramTray tray;
    tray.place(QStringLiteral("1403/01/01"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("trayMenu"))
            ExpectReadRightToLeft(*qobject_cast<QMenu*>(widget));
    tray.remove();
}

TEST_F(MainWindowReadingTest, CaptionsStandAtTheReadingSide) {
    auto* input = tarvex::testing::Find<QLineEdit>(window_, "inputField");
    input->setText(QStringLiteral("1403/01/01"));
    tarvex::testing::Find<QPushButton>(window_, "shamsiToMiladiButton")->click();
    for (const char* name : {"inputCaption", "resultCaption", "weekdayCaption"}) {
        auto* caption = tarvex::testing::Find<QLabel>(window_, name);
        const QImage picture = caption->grab().toImage();
        ExpectAtReadingSide(GapsIn(picture, picture.rect()), Qt::RightToLeft, caption->text());
    }
}

TEST(MessageBoxDirection, FollowsTheLanguageOfTheMessage) {
    struct Case {
        std::string_view message;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {command_texts::kEnterDate, Qt::RightToLeft},
        {command_texts::kEnterDateWithStop, Qt::RightToLeft},
        {command_texts::kEnterInteger, Qt::LeftToRight},
        {command_texts::kIncorrectDateEnglish, Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        Qt::LayoutDirection shown = Qt::LayoutDirectionAuto;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->layoutDirection();
            const QImage picture = box->grab().toImage();
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // The text's line across the whole box: the label is only as wide as its text.
            const QRect line(0, label->y(), box->width(), label->height());
            ExpectAtReadingSide(GapsIn(picture, line), c.direction, label->text());
            // A Persian message that opens with its full stop shows it first in reading order:
            // the rightmost mark of the line is the stop alone, no wider than a stop.
            if (label->text().startsWith(QLatin1Char('.'))) {
                const Ink ink = InkIn(picture, line);
                int x = ink.box.right();
                while (x > ink.box.left() && InkHeight(ink, x - 1, x - 1) > 0) --x;
                EXPECT_LE(ink.box.right() - x + 1,
                          label->fontMetrics().horizontalAdvance(QLatin1Char('.')));
            }
            // OK stands at the end of the reading line: left in a Persian box, right in English.
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            const bool okAtLeft = ok->geometry().center().x() < box->width() / 2;
            EXPECT_EQ(okAtLeft, c.direction == Qt::RightToLeft) << label->text().toStdString();
            ok->click();
        });
        // A title wider than the message gives the text room on both sides, as a title bar does.
        QDialog owner;
        ModalMessageBox(QStringLiteral("tarvex: a title wider than any message"))
            .report(owner, c.message);
        EXPECT_EQ(shown, c.direction) << c.message;
    }
}

TEST(RightToLeftStyle, AButtonKeepsItsWordsBesideItsIcon) {
    // A message box's OK with the desktop's icon: icon and word stand together in the middle.
    QPixmap square(16, 16);
    square.fill(Qt::black);
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QPushButton button(QIcon(square), QStringLiteral("OK"));
        button.setLayoutDirection(direction);
        button.resize(160, 32);
        // Inside the frame, so that only the label counts.
        constexpr int kFrame = 5;
        const QImage picture = button.grab().toImage();
        const Ink ink = InkIn(picture, picture.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame));
        const int middle = button.width() / 2;
        EXPECT_LE(std::abs(ink.box.center().x() - middle), button.width() / 8)
            << (direction == Qt::RightToLeft ? "right to left" : "left to right") << ": ink from "
            << ink.box.left() << " to " << ink.box.right();
    }
}

}  // namespace
}  // namespace tarvex::app
