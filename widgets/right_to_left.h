// The program's right-to-left style, set once at start-up, and the helpers the windows use to
// place controls and texts at the reading side.
#pragma once

#include <QString>
#include <Qt>

class QHBoxLayout;
class QWidget;

namespace tarvex::widgets {

// Makes the application's style the program's right-to-left style; call once, after the
// application object is made. Every control then paints its words in its own direction (the
// desktop style lays out radio buttons, drop-down lists and menu items left to right whatever
// their window's direction), and menus, open drop-down lists and tool tips, which are windows of
// their own, take the direction of the control they open from instead of the desktop's.
void UseRightToLeftStyle();

// A Persian text as shown: its trailing dots stay after its words in reading order. Other texts
// are shown as they are.
QString ShownInReadingOrder(const QString& text);

// The side a text stands at in the widget's reading direction. A label aligns its words by the
// words' own direction, so AlignRight puts a Persian text at the left; this names the side.
Qt::Alignment ReadingSide(const QWidget& widget);

// A line holding one control at its start, the reading side. Alignment flags would follow the
// control's own direction, and the date fields run left to right.
QHBoxLayout* AtLineStart(QWidget* control);

}  // namespace tarvex::widgets
