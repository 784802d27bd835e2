// Window modality for windows that have an owner.
#include "platform/owner_modal.h"

#include <QWidget>

namespace tarvex {

void MakeOwnerModal(QWidget& window) {
    if (window.parentWidget() != nullptr)
        window.setWindowModality(Qt::WindowModal);
}

}  // namespace tarvex
