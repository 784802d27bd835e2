// Background and text colours fixed in pairs.
#include "widgets/fixed_colours.h"

#include <QWidget>

namespace tarvex::widgets {

namespace {

QPalette::ColorRole textOn(QPalette::ColorRole background) {
    switch (background) {
        case QPalette::Base:
            return QPalette::Text;
        case QPalette::Button:
            return QPalette::ButtonText;
        default:
            return QPalette::WindowText;
    }
}

void setText(QPalette& palette, QPalette::ColorRole text, const QColor& colour) {
    palette.setColor(QPalette::Active, text, colour);
    palette.setColor(QPalette::Inactive, text, colour);
}

}  // namespace

void FixColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour,
                const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(background, colour);
    setText(palette, textOn(background), text);
    widget.setPalette(palette);
}

void FixTextColour(QWidget& widget, QPalette::ColorRole text, const QColor& colour) {
    QPalette palette = widget.palette();
    setText(palette, text, colour);
    widget.setPalette(palette);
}

}  // namespace tarvex::widgets
