// A colour as the program's windows name it: red, green and blue, 0 to 255 each, and the
// background every window starts from.
#pragma once

namespace tarvex {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kDefaultBackground{242, 246, 251};

}  // namespace tarvex
