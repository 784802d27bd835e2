// The colour chooser over Qt's colour dialog.
#include "platform/qt_colour_chooser.h"

#include <QColorDialog>

#include "platform/owner_modal.h"

namespace tarvex {

std::optional<Rgb> QtColourChooser::choose(QWidget& owner, Rgb start) {
    QColorDialog dialog(QColor(start.red, start.green, start.blue), &owner);
    MakeOwnerModal(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return Rgb{chosen.red(), chosen.green(), chosen.blue()};
}

}  // namespace tarvex
