// What each menu item opens. A tool's window is opened here, modally, once it exists; until
// then its item does nothing.
#include "app/tarvex_dlg.h"
#include "platform/grid_check.h"

namespace tarvex::app {

void CTarvexDlg::openTool(MenuCommand command) {
    switch (command) {
        case MenuCommand::AllDates:
            // The all-dates table needs its grid; the table opens whatever the answer.
            EnsureGridRegistered();
            break;
        case MenuCommand::ShamsiLeapList:
        case MenuCommand::QamariLeapList:
        case MenuCommand::MiladiLeapList:
        case MenuCommand::ShamsiYearDays:
        case MenuCommand::MiladiYearDays:
        case MenuCommand::CrossConversion:
        case MenuCommand::DayNumber:
        case MenuCommand::Today:
        case MenuCommand::TimeTools:
        case MenuCommand::Zodiac:
        case MenuCommand::Settings:
        case MenuCommand::About:
            break;
    }
}

}  // namespace tarvex::app
