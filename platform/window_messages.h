// The messages of the program's windows. Each goes out with the window it concerns, its owner:
// the box opens over that window and blocks it and the windows it stands over, never the whole
// program, so the tray and the other windows keep answering while it is open.
#pragma once

#include <string_view>

#include "calendar/reporter.h"

class QWidget;

namespace tarvex {

class WindowMessages {
  public:
    virtual ~WindowMessages() = default;
    virtual void report(QWidget& owner, std::string_view message) = 0;
};

// The reporter of one window, which the window's model and the engine report through.
class OwnedReporter final : public Reporter {
  public:
    OwnedReporter(WindowMessages& messages, QWidget& owner) : messages_(messages), owner_(&owner) {}
    // A window made after its reporter names itself here before it shows; until then its
    // messages open over the window given first (the one it is opened from).
    void setOwner(QWidget& owner) { owner_ = &owner; }
    QWidget& owner() const { return *owner_; }
    void report(std::string_view message) override { messages_.report(*owner_, message); }

  private:
    WindowMessages& messages_;
    QWidget* owner_;
};

}  // namespace tarvex
