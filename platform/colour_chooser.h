// The desktop's colour chooser as the settings window asks for it: a colour, or nothing when the
// user cancels. Tests hand in a chooser that answers from a script.
#pragma once

#include <optional>

#include "platform/rgb.h"

class QWidget;

namespace tarvex {

class ColourChooser {
  public:
    virtual ~ColourChooser() = default;
    virtual std::optional<Rgb> choose(Rgb start) = 0;
};

// The chooser the program hands its windows: it opens over the window that asks.
class WindowColourChooser {
  public:
    virtual ~WindowColourChooser() = default;
    virtual std::optional<Rgb> choose(QWidget& owner, Rgb start) = 0;
};

// One window's chooser, which its model asks without knowing the window. A window made after it
// names itself here before it shows; until then the chooser opens over the window given first.
class OwnedColourChooser final : public ColourChooser {
  public:
    OwnedColourChooser(WindowColourChooser& chooser, QWidget& owner)
        : chooser_(chooser), owner_(&owner) {}
    void setOwner(QWidget& owner) { owner_ = &owner; }
    std::optional<Rgb> choose(Rgb start) override { return chooser_.choose(*owner_, start); }

  private:
    WindowColourChooser& chooser_;
    QWidget* owner_;
};

}  // namespace tarvex
