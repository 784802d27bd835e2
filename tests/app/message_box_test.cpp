// The program's message box: modal, titled with the program's name, the text as given, one OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/message_box.h"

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
    ModalMessageBox messages(QStringLiteral("tarvex"));
    messages.report("لطفا تاریخ را وارد کنید");
    EXPECT_EQ(title, QStringLiteral("tarvex"));
    EXPECT_EQ(text, QStringLiteral("لطفا تاریخ را وارد کنید"));
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(direction, Qt::RightToLeft);
}

}  // namespace
}  // namespace tarvex
