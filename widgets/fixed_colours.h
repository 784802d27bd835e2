// A background the program fixes comes with the text colour drawn on it, so a dark desktop palette
// never puts its light text on the program's light colours; what the program leaves alone follows
// the desktop in both.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tarvex::widgets {

// The text the program draws on its own backgrounds.
inline const QColor kProgramText(0, 0, 0);

// Paints the widget's background role in colour in every state and its text role (WindowText on
// Window, Text on Base, ButtonText on Button) in text while enabled; a disabled text keeps the
// desktop's dimmed colour.
void FixColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour,
                const QColor& text = kProgramText);

// The text role alone, for a widget drawn on a background its window fixes (a menu bar draws its
// items in ButtonText on the window's colour).
void FixTextColour(QWidget& widget, QPalette::ColorRole text, const QColor& colour = kProgramText);

}  // namespace tarvex::widgets
