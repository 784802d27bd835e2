// The colour chooser over Qt's colour dialog.
#include "platform/qt_colour_chooser.h"

#include <QApplication>
#include <QColorDialog>

namespace tarvex {

std::optional<Rgb> QtColourChooser::choose(Rgb start) {
    const QColor chosen = QColorDialog::getColor(QColor(start.red, start.green, start.blue),
                                                 QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return Rgb{chosen.red(), chosen.green(), chosen.blue()};
}

}  // namespace tarvex
