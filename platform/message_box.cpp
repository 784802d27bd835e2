// A QMessageBox with OK only, laid out right to left for Persian messages, wide enough for its
// title in the window manager's title bar.
#include "platform/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/fonts.h"
#include "platform/owner_modal.h"
#include "platform/qt_text.h"

namespace tarvex {

namespace {

// A title bar holds the title between the window's icon and its buttons (minimise, maximise,
// close), three at most on a side; a window manager that centres the title keeps as much room on
// either side. Each is about as wide as one and a half lines of the title's font.
constexpr int kTitleBarButtonsEachSide = 3;
constexpr int kButtonWidthInHalfLines = 3;

// The least width of a box whose title bar shows the whole title: window managers draw titles in
// the desktop's title font, bold in most themes.
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() * kButtonWidthInHalfLines / 2;
    return metrics.horizontalAdvance(title) + 2 * kTitleBarButtonsEachSide * button;
}

// Qt sizes a message box by its text and its buttons alone and fixes that size when it is shown;
// a row as wide as the title bar needs below the rest makes the box that wide.
void HoldTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void ModalMessageBox::report(QWidget& owner, std::string_view message) {
    const QString text = qt(message);
    QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, &owner);
    box.setFont(WindowFont());
    box.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    HoldTitle(box);
    MakeOwnerModal(box);
    box.exec();
}

}  // namespace tarvex
