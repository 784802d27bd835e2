// What each menu item opens. A tool's window is opened here, modally, once it exists; until
// then its item does nothing.
#include "app/about_dialog.h"
#include "app/settings_dialog.h"
#include "app/tarvex_dlg.h"
#include "platform/grid_check.h"
#include "tools/cross_dialog.h"
#include "tools/serial_dialog.h"
#include "tools/time_dialog.h"
#include "tools/today_dialog.h"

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
        case MenuCommand::Zodiac:
            break;
        case MenuCommand::CrossConversion:
            tools::OpenCrossDialog(this, services_.messages);
            break;
        case MenuCommand::DayNumber:
            tools::OpenSerialDialog(this, services_.messages);
            break;
        case MenuCommand::Today:
            tools::OpenTodayDialog(this, services_.clock, services_.messages);
            break;
        case MenuCommand::TimeTools:
            tools::OpenTimeDialog(this, services_.clock, services_.settings, services_.messages);
            break;
        case MenuCommand::Settings: {
            // The settings command: what the window hands back on OK is stored, and takes
            // effect in the main window at its next start.
            CColorDlgclr settings(services_.settings, services_.colours, services_.messages, this);
            if (settings.exec() == QDialog::Accepted)
                StoreSettings(services_.settings, settings.values());
            break;
        }
        case MenuCommand::About: {
            CAboutDlg1 about(services_.settings, services_.clock, this);
            about.exec();
            break;
        }
    }
}

}  // namespace tarvex::app
