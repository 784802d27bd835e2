// The colours of the program's icons, shared by the program's own pictures and the tray's day.
#pragma once

#include <QColor>

namespace tarvex::widgets::icon_colours {

// The blue band across the top of the calendar leaf, lighter at its top.
inline const QColor kBandTop(48, 132, 232);
inline const QColor kBandBottom(14, 74, 170);
// The leaf itself, white fading to a pale blue at its foot.
inline const QColor kLeafTop(255, 255, 255);
inline const QColor kLeafBottom(226, 236, 250);
// The leaf's outline, a dark navy.
inline const QColor kOutline(10, 50, 120);

}  // namespace tarvex::widgets::icon_colours
