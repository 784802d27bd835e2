// The program's message box: modal, titled with the program's name, the text as given, one OK, and
// wide enough that the window manager's title bar shows the whole name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/message_box.h"
#include "tests/widget_test_kit.h"

namespace tarvex {
namespace {

TEST(ModalMessageBox, ShowsTheTextUnderTheProgramsNameWithOneOkButton) {
    QString title;
    QString text;
    int buttons = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        direction = box->layoutDirection();
        box->button(QMessageBox::Ok)->click();
    });
    QDialog owner;
    ModalMessageBox(QStringLiteral("tarvex")).report(owner, "لطفا تاریخ را وارد کنید");
    EXPECT_EQ(title, QStringLiteral("tarvex"));
    EXPECT_EQ(text, QStringLiteral("لطفا تاریخ را وارد کنید"));
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(direction, Qt::RightToLeft);
}

TEST(ModalMessageBox, ShowsTheNumbersOfItsTextInTheDigitsInForce) {
    for (const bool persian : {false, true}) {
        const testing::DigitsShown digits(persian);
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QDialog owner;
        ModalMessageBox(QStringLiteral("tarvex"))
            .report(owner, "Enter an integer between 30 and 255.");
        EXPECT_EQ(text, persian ? QStringLiteral("Enter an integer between ۳۰ and ۲۵۵.")
                                : QStringLiteral("Enter an integer between 30 and 255."));
    }
}

TEST(ModalMessageBox, HoldsItsTitleInTheTitleBar) {
    // A one-word message makes the narrowest box. The title bar shows the name in the desktop's
    // title font, bold in most themes, between the window's icon and up to three buttons, each
    // at least a line and a half wide, with as much room on the other side where it is centred.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("tarvex");
    const int titleBar = metrics.horizontalAdvance(name) + 2 * 3 * (metrics.height() * 3 / 2);
    for (const char* message : {"!", "لطفا تاریخ را وارد کنید"}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        QDialog owner;
        ModalMessageBox(name).report(owner, message);
        EXPECT_GE(width, titleBar) << message;
    }
}

}  // namespace
}  // namespace tarvex
