// The program's icons, drawn by the program: 175 for the windows, 182 for the tray.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tarvex::widgets {

enum class IconId {
    Window = 175,
    Tray = 182,
};

// One picture of the icon, size by size pixels.
QPixmap DrawProgramIcon(IconId id, int size);

// Every size the desktop asks for, drawn at the first call and the same icon from then on.
const QIcon& ProgramIcon(IconId id);

}  // namespace tarvex::widgets
