// A dark desktop palette, as a theme tool's "darker" scheme gives it: light text on dark grey.
#pragma once

#include <QColor>
#include <QPalette>

namespace tarvex::testing {

inline QPalette DarkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor dimmed(127, 127, 127);
    QPalette dark(Qt::white, window, window.lighter(150), window.darker(150), window.darker(120),
                  Qt::white, Qt::white, base, window);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, text, dimmed);
    return dark;
}

}  // namespace tarvex::testing
