// The font the decorations draw Persian text in: Noto Sans Arabic UI, else the desktop's font.
#pragma once

#include <QFont>

namespace tarvex::deco {

QFont persianFont();

}  // namespace tarvex::deco
