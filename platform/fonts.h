// The fonts the windows ask for. Where the program names Tahoma, Arial or MS Shell Dlg it gets
// Noto Sans Arabic UI, which has the Persian letters, or else the desktop's font.
#pragma once

#include <QFont>

namespace tarvex {

// The window font (Tahoma 9 points).
QFont WindowFont();

// The font of a control whose height is given in logical units (the full cell height in
// pixels, as the program's windows name it).
QFont FontOfHeight(int logicalHeight);

}  // namespace tarvex
