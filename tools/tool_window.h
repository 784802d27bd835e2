// What the four tool windows share: the background they paint, the conversion of the models'
// UTF-8 texts at the widget edge, and labels and fields made the same way in each.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "app/window_dressing.h"

class QDialog;
class QFont;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvex::tools {

inline const QColor kToolBackground = app::kWindowBackground;
inline const QColor kFieldWhite(255, 255, 255);

using app::MakeLabel;
using app::qt;
using app::SetFieldBackground;

// Right to left, the window font, the tool background under every label, and the program's
// icon.
inline void DressToolWindow(QDialog& window, std::string_view title) {
    app::DressWindow(window, title);
}

// A one-line field wide enough for a date of the program's range; dates and numbers read left to
// right whatever the window's direction.
QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly);

// A line holding one control at its start, the reading side. Alignment flags would follow the
// control's own direction, and the date fields run left to right.
QHBoxLayout* AtLineStart(QWidget* control);

// The desktop style lays out the words of a radio button or of a closed drop-down list left to
// right whatever the window's direction, so "Nامين ..." would show its N at the far end and
// "1403/01/01 شمسی" its word first. These controls get a style that follows their own direction;
// call it once the window is built.
void ReadChoicesRightToLeft(QDialog& window);

}  // namespace tarvex::tools
