// The directed label: QLabel's text painted with the label's direction forced on it.
#include "widgets/directed_label.h"

#include <QPainter>
#include <QStyle>

namespace tarvex::widgets {

void DirectedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int direction = isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(side) | direction, palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace tarvex::widgets
