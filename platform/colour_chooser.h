// The desktop's colour chooser as the settings window asks for it: a colour, or nothing when the
// user cancels. Tests hand in a chooser that answers from a script.
#pragma once

#include <optional>

#include "platform/rgb.h"

namespace tarvex {

class ColourChooser {
  public:
    virtual ~ColourChooser() = default;
    virtual std::optional<Rgb> choose(Rgb start) = 0;
};

}  // namespace tarvex
