// The tool windows' common dressing.
#include "tools/tool_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

#include "platform/fonts.h"

namespace tarvex::tools {

namespace {

// Room for the widest date text, 4622/12/31, with space either side.
constexpr const char* kWidestDate = "00000/00/00";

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

QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly) {
    return app::MakeCentredField(parent, name, kWidestDate, readOnly);
}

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

}  // namespace tarvex::tools
