// What the four tool windows share: the conversion of the models' UTF-8 texts at the widget edge,
// and labels and fields made the same way in each.
#pragma once

#include <QColor>
#include <QString>

#include "platform/qt_text.h"
#include "widgets/window_dressing.h"

class QLineEdit;
class QWidget;

namespace tarvex::tools {

inline const QColor kFieldWhite(255, 255, 255);

using widgets::MakeLabel;
using widgets::SetFieldBackground;

// A one-line field wide enough for a date of the program's range; dates and numbers read left to
// right whatever the window's direction.
QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly);

}  // namespace tarvex::tools
