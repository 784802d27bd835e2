// The program's icons, drawn by the program: 175 for the windows, 182 for the tray.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace tarvex::widgets {

enum class IconId {
    Window = 175,
    Tray = 182,
};

// Paints the icon on p over the square from (0, 0) to (size, size).
void PaintProgramIcon(QPainter& p, IconId id, int size);

// One picture of the icon, size by size pixels.
QPixmap DrawProgramIcon(IconId id, int size);

// The same icon in every window; each size is drawn when first asked for, then kept.
const QIcon& ProgramIcon(IconId id);

}  // namespace tarvex::widgets
