// The colour list palette: the sixteen classic colours, in their fixed order.
#include "widgets/decorations/palette.h"

#include <array>

namespace tarvex::deco {

namespace {
struct Rgb {
    int red;
    int green;
    int blue;
};

constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},        // black
    {255, 255, 255},  // white
    {128, 0, 0},      // maroon
    {0, 130, 0},      // green
    {128, 128, 0},    // olive
    {0, 0, 128},      // navy
    {128, 0, 128},    // purple
    {0, 128, 128},    // teal
    {192, 192, 192},  // silver
    {128, 128, 128},  // gray
    {255, 0, 0},      // red
    {0, 255, 0},      // lime
    {255, 255, 0},    // yellow
    {0, 0, 255},      // blue
    {255, 0, 255},    // fuchsia
    {0, 255, 255},    // aqua
}};
}  // namespace

QColor paletteColour(int index) {
    const Rgb& rgb = (index >= 0 && index < kPaletteSize) ? kPalette[index] : kPalette[0];
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace tarvex::deco
