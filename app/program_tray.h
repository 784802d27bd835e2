// The program's tray icon: icon 182 and the menu "نمايش" (default, bold), "تقويم ماه", a separator
// and "خروج".
#pragma once

#include "platform/tray.h"

namespace tarvex::app {

class ProgramTray final : public SystemTray {
    Q_OBJECT
  public:
    // clickWait measures the double-click interval; a Qt timer when none is given.
    explicit ProgramTray(std::unique_ptr<Ticker> clickWait = nullptr);
};

}  // namespace tarvex::app
