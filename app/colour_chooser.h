// The desktop's colour chooser as the settings window asks for it: a colour, or nothing when the
// user cancels. Tests hand in a chooser that answers from a script.
#pragma once

#include <optional>

#include "app/rgb.h"

namespace tarvex::app {

class ColourChooser {
  public:
    virtual ~ColourChooser() = default;
    virtual std::optional<Rgb> choose(Rgb start) = 0;
};

// Qt's colour dialog, modal over the window the user is working in.
class QtColourChooser final : public ColourChooser {
  public:
    std::optional<Rgb> choose(Rgb start) override;
};

}  // namespace tarvex::app
