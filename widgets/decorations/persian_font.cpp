// Asks for the Persian face by family and lets Qt fall back to the desktop font without it.
#include "widgets/decorations/persian_font.h"

#include <QStringList>

namespace tarvex::deco {

QFont persianFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic")});
    return font;
}

}  // namespace tarvex::deco
