// The year-detail window: two lines in a large font on the list background, inside a border that
// tells the frameless window from what lies behind it.
#include "lists/year_detail_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "lists/list_dialog.h"

namespace tarvex::lists {

namespace {
constexpr int kTextHeight = 22;
constexpr int kMargin = 18;
constexpr int kLineGap = 8;
const QColor kBorder(118, 118, 118);
}  // namespace

CMOONDlg::CMOONDlg(const YearDetail& detail, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CMOONDlg"));
    widgets::DressWindow(*this, {});
    QLabel* upper = MakeLabel(this, "detailUpper", detail.upper, kTextHeight);
    QLabel* lower = MakeLabel(this, "detailLower", detail.lower, kTextHeight);
    upper->setAlignment(Qt::AlignCenter);
    lower->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kLineGap);
    layout->addWidget(upper);
    layout->addWidget(lower);
}

void CMOONDlg::keyPressEvent(QKeyEvent* event) {
    // With no buttons, Enter closes the window as Esc does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMOONDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(kBorder);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tarvex::lists
