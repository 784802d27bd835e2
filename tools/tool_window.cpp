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

#include "app/program_icon.h"
#include "platform/fonts.h"

namespace tarvex::tools {

namespace {

// Room for the widest date text, 4622/12/31, with space either side.
constexpr const char* kWidestDate = "00000/00/00";
constexpr int kFieldPadding = 28;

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

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void DressToolWindow(QDialog& window, std::string_view title) {
    window.setLayoutDirection(Qt::RightToLeft);
    window.setFont(WindowFont());
    window.setWindowTitle(qt(title));
    window.setWindowIcon(app::ProgramIcon(app::IconId::Window));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kToolBackground);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, std::string_view text) {
    auto* label = new QLabel(qt(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(readOnly);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1String(kWidestDate)) +
                           kFieldPadding);
    return field;
}

void SetFieldBackground(QLineEdit& field, const QColor& colour) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, colour);
    field.setPalette(palette);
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
