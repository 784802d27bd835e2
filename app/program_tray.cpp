// The program's tray icon, made of its icon and the menu texts.
#include "app/program_tray.h"

#include <utility>

#include "app/main_texts.h"
#include "platform/qt_text.h"
#include "widgets/program_icon.h"

namespace tarvex::app {

ProgramTray::ProgramTray(std::unique_ptr<Ticker> clickWait)
    : SystemTray(widgets::ProgramIcon(widgets::IconId::Tray), qt(main_texts::kTrayShow),
                 qt(main_texts::kMonthCalendar), qt(main_texts::kTrayExit), std::move(clickWait)) {}

}  // namespace tarvex::app
