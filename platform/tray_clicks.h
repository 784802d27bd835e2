// Tells a single click on the tray icon from the first half of a double click: a click counts
// only once the desktop's double-click interval has passed without a second one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/ticker.h"

namespace tarvex {

class TrayClicks {
  public:
    // The wait runs on the ticker; single and twice are what a single and a double click do.
    TrayClicks(std::unique_ptr<Ticker> wait, std::function<void()> single,
               std::function<void()> twice);

    // A left press on the icon; it becomes a single click after interval unless a double click
    // comes first.
    void pressed(std::chrono::milliseconds interval);
    void doubleClicked();
    // Another button was pressed: a waiting single click is dropped.
    void cancel();

  private:
    std::unique_ptr<Ticker> wait_;
    std::function<void()> single_;
    std::function<void()> twice_;
};

}  // namespace tarvex
