// The colour chooser over Qt's colour dialog, modal over the window the user is working in.
#pragma once

#include "platform/colour_chooser.h"

namespace tarvex {

class QtColourChooser final : public ColourChooser {
  public:
    std::optional<Rgb> choose(Rgb start) override;
};

}  // namespace tarvex
