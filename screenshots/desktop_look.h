// The desktop's choices some pictures are taken under: a dark palette, a large font.
#pragma once

#include <functional>

namespace tarvex::shots {

// The desktop font size of the large-font pictures.
constexpr double kLargeFontPoints = 16;

// Runs render under a dark desktop palette, then gives the desktop's palette back.
void UnderDarkPalette(const std::function<void()>& render);

// Runs render with the desktop font at the given size, then gives the desktop's font back.
void AtDesktopFont(double points, const std::function<void()>& render);

}  // namespace tarvex::shots
