// The fonts the windows ask for. Where the program names Tahoma, Arial or MS Shell Dlg it gets
// Noto Sans Arabic UI, which has the Persian letters, or else the desktop's font. The windows were
// drawn for a 9 point desktop font; every size they name grows or shrinks with the desktop's.
#pragma once

#include <QFont>

namespace tarvex {

// The window font (Tahoma 9 points, at the desktop's size).
QFont WindowFont();

// The font of a control whose height is given in logical units (the full cell height in
// pixels, as the program's windows name it), at the desktop's size.
QFont FontOfHeight(int logicalHeight);

// A length in pixels of the windows' design that holds text (a list's room, a button's least
// width), at the desktop's size.
int DesktopSized(int designPixels);

}  // namespace tarvex
