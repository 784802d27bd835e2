// Right-to-left helpers for the windows: a control at the reading side of its line, and radio
// buttons and closed drop-down lists whose words follow their own direction.
#pragma once

class QDialog;
class QHBoxLayout;
class QWidget;

namespace tarvex::widgets {

// A line holding one control at its start, the reading side. Alignment flags would follow the
// control's own direction, and the date fields run left to right.
QHBoxLayout* AtLineStart(QWidget* control);

// The desktop style lays out the words of a radio button or of a closed drop-down list left to
// right whatever the window's direction, so "Nامين ..." would show its N at the far end and
// "1403/01/01 شمسی" its word first. These controls get a style that follows their own direction;
// call it once the window is built.
void ReadChoicesRightToLeft(QDialog& window);

}  // namespace tarvex::widgets
