// The right-to-left helpers: the line-start layout and the style that follows a control's
// direction.
#include "widgets/right_to_left.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

namespace tarvex::widgets {

namespace {

// Paints each control's words in the direction of the control, not of the painter.
class FollowControlDirection final : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

}  // namespace

QHBoxLayout* AtLineStart(QWidget* control) {
    auto* line = new QHBoxLayout;
    line->addWidget(control);
    line->addStretch();
    return line;
}

void ReadChoicesRightToLeft(QDialog& window) {
    auto* style = new FollowControlDirection;
    style->setParent(&window);
    for (QRadioButton* button : window.findChildren<QRadioButton*>()) button->setStyle(style);
    for (QComboBox* list : window.findChildren<QComboBox*>()) list->setStyle(style);
}

}  // namespace tarvex::widgets
