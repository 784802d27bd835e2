// tarvex: starts the application (or, when it already runs, shows its window and ends), opens
// the settings store named after the program, puts the calendar rules it holds in force and
// runs the main window until it ends the program.
#include <QApplication>
#include <csignal>

#include "app/program_tray.h"
#include "app/rule_choices.h"
#include "app/tarvex_dlg.h"
#include "platform/clock.h"
#include "platform/ini_settings_store.h"
#include "platform/message_box.h"
#include "platform/process_end.h"
#include "platform/program_identity.h"
#include "platform/qt_colour_chooser.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
    // A file-size limit makes a save fail with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // The window hides in the tray and message boxes come and go; only the close box and the
    // tray's exit item end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString name = tarvex::ProgramName();
    // A second start shows the running program's window and ends.
    tarvex::LocalSocketInstance instance(tarvex::InstanceSocketName(name));
    if (!instance.claim())
        return 0;
    tarvex::IniSettingsStore settings(tarvex::SettingsFilePath(name));
    // The calendar rules are chosen once here, before any conversion.
    tarvex::cal::setRulesInForce(tarvex::app::StoredRules(settings));
    tarvex::SystemClock clock;
    tarvex::ModalMessageBox messages(name);
    tarvex::EventLoopEnd ending;
    tarvex::app::ProgramTray tray;
    tarvex::QtColourChooser colours;

    tarvex::app::CTarvexDlg window({settings, clock, messages, ending, tray, colours});
    QObject::connect(&instance, &tarvex::SingleInstance::showRequested, &window,
                     &tarvex::app::CTarvexDlg::showFromTray);
    window.show();
    return QApplication::exec();
}
