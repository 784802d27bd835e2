// The tray's icon with a day of the month on it, drawn by the program for the panel's sizes.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tarvex::widgets {

// The panel sizes the day is drawn for; a desktop asking another size gets the nearest scaled.
inline constexpr int kDayIconSizes[] = {16, 22, 24, 32, 48, 64};

// One picture of the day icon, size by size pixels: the calendar leaf of the tray's icon with
// day (one or two digits) in bold filling the leaf below its band.
QPixmap DrawDayIcon(const QString& day, int size);

// The day icon at every size in kDayIconSizes.
QIcon DayIcon(const QString& day);

}  // namespace tarvex::widgets
