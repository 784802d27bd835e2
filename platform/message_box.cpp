// A QMessageBox with OK only, laid out right to left for Persian messages.
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/fonts.h"
#include "platform/owner_modal.h"

namespace tarvex {

void ModalMessageBox::report(std::string_view message) {
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setFont(WindowFont());
    box.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    MakeOwnerModal(box);
    box.exec();
}

}  // namespace tarvex
