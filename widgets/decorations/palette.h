// The sixteen colours a colour list line may name by index for its text and its background.
#pragma once

#include <QColor>

namespace tarvex::deco {

inline constexpr int kPaletteSize = 16;

// Index 0 to 15 gives its palette colour; any other index counts as 0, black.
QColor paletteColour(int index);

}  // namespace tarvex::deco
