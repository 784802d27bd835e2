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

// Every size the desktop asks for, drawn at the first call and the same icon from then on.
const QIcon& ProgramIcon(IconId id);

}  // namespace tarvex::widgets
