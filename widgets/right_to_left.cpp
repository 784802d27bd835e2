// The right-to-left style: controls paint their words in their own direction, popups and tool
// tips follow the control they open from; and the reading-order helpers for texts and lines.
#include "widgets/right_to_left.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace tarvex::widgets {

namespace {

// A closing right-to-left mark keeps the trailing dots of a Persian text after its words, where a
// left-to-right layout of the text would put them before.
constexpr QChar kRightToLeftMark(0x200F);

// A menu item's text holds its shortcut after a tab; the mark goes before it.
constexpr QChar kShortcutSeparator(u'\t');

QString shownMenuText(const QString& text) {
    const qsizetype tab = text.indexOf(kShortcutSeparator);
    if (tab < 0)
        return ShownInReadingOrder(text);
    return ShownInReadingOrder(text.left(tab)) + text.mid(tab);
}

bool opensFromAControl(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return (type == Qt::Popup || type == Qt::ToolTip) && widget.parentWidget() != nullptr;
}

class RightToLeftStyle final : public QProxyStyle {
  public:
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        // A menu, the list of a drop-down box or a tool tip is a window and would take the
        // desktop's direction; a direction set on it by its window is kept.
        if (opensFromAControl(*widget) && !widget->testAttribute(Qt::WA_SetLayoutDirection))
            widget->setLayoutDirection(widget->parentWidget()->layoutDirection());
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->save();
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item != nullptr) {
            QStyleOptionMenuItem shown(*item);
            shown.text = shownMenuText(item->text);
            // The items of an open drop-down list come in the desktop's direction; they take
            // their list's.
            if (qobject_cast<const QComboBox*>(widget) != nullptr)
                shown.direction = widget->layoutDirection();
            painter->setLayoutDirection(shown.direction);
            QProxyStyle::drawControl(element, &shown, painter, widget);
        } else {
            // Only the words of a choice (radio button, check box, closed drop-down list) are
            // laid out by the painter's direction; a push button's label places its text by an
            // alignment that the painter's direction would turn round, off its icon.
            if (element == CE_RadioButtonLabel || element == CE_CheckBoxLabel ||
                element == CE_ComboBoxLabel)
                painter->setLayoutDirection(option->direction);
            QProxyStyle::drawControl(element, option, painter, widget);
        }
        painter->restore();
    }
};

}  // namespace

void UseRightToLeftStyle() {
    QApplication::setStyle(new RightToLeftStyle);
}

QString ShownInReadingOrder(const QString& text) {
    return text.isRightToLeft() ? text + kRightToLeftMark : text;
}

Qt::Alignment ReadingSide(const QWidget& widget) {
    return QStyle::visualAlignment(widget.layoutDirection(), Qt::AlignLeading);
}

QHBoxLayout* AtLineStart(QWidget* control) {
    auto* line = new QHBoxLayout;
    line->addWidget(control);
    line->addStretch();
    return line;
}

}  // namespace tarvex::widgets
