// The colour chooser over Qt's colour dialog, modal over the window that asks.
#pragma once

#include "platform/colour_chooser.h"

namespace tarvex {

class QtColourChooser final : public WindowColourChooser {
  public:
    std::optional<Rgb> choose(QWidget& owner, Rgb start) override;
};

}  // namespace tarvex
