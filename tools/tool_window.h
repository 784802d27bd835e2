// What the four tool windows share: the background they paint, the conversion of the models'
// UTF-8 texts at the widget edge, and labels and fields made the same way in each.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "platform/qt_text.h"
#include "widgets/window_dressing.h"

class QDialog;
class QFont;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvex::tools {

inline const QColor kToolBackground = widgets::kWindowBackground;
inline const QColor kFieldWhite(255, 255, 255);

using widgets::MakeLabel;
using widgets::SetFieldBackground;

// Right to left, the window font, the tool background under every label, and the program's
// icon.
inline void DressToolWindow(QDialog& window, std::string_view title) {
    widgets::DressWindow(window, title);
}

// A one-line field wide enough for a date of the program's range; dates and numbers read left to
// right whatever the window's direction.
QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly);

}  // namespace tarvex::tools
