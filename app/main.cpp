// tarvex: prints its usage or version, or starts the application (or, when it already runs on this
// display, shows its window and ends), opens the settings store named after the program, puts the
// calendar rules it holds in force and runs the main window until it ends the program.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program_tray.h"
#include "app/qt_own_texts.h"
#include "app/rule_choices.h"
#include "app/tarvex_dlg.h"
#include "platform/clock.h"
#include "platform/ini_settings_store.h"
#include "platform/message_box.h"
#include "platform/process_end.h"
#include "platform/program_identity.h"
#include "platform/qt_colour_chooser.h"
#include "platform/single_instance.h"
#include "platform/x11_repaints.h"
#include "tarvex/version.h"
#include "widgets/captioned_lists.h"
#include "widgets/right_to_left.h"

namespace {

// The status of a start with no display to open the window on.
constexpr int kExitNoDisplay = 2;

// The desktop entry the window belongs to, so that a dock or task bar shows it under the entry's
// name and icon (on Wayland this is the window's application id).
constexpr const char* kDesktopEntry = "org.tarvex.Tarvex";

// What --help prints; tarvex(1) tells the rest.
constexpr const char* kUsage =
    "Usage: tarvex [QT-OPTIONS]\n"
    "       tarvex --help | --version\n"
    "\n"
    "Tarvex converts dates between the Shamsi, Miladi and Qamari calendars in a window for\n"
    "Persian-speaking users, with leap-year lists, day numbers, the time tools and a month\n"
    "calendar. tarvex-cli gives the same answers in a terminal.\n"
    "\n"
    "Options:\n"
    "  --help      print this text and exit\n"
    "  --version   print the program's name and version and exit\n"
    "  Qt's own options (-platform NAME, -display DISPLAY, -style STYLE, -reverse, ...) are\n"
    "  accepted.\n"
    "\n"
    "Settings: tarvex.INI in $XDG_CONFIG_HOME (~/.config when unset); LANG=1 there gives\n"
    "English windows.\n"
    "\n"
    "See tarvex(1) and tarvex-cli(1).\n";

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt ends the program with an abort when its platform cannot open a display; say so first.
// A platform chosen by the user (QT_QPA_PLATFORM, -platform) is left to Qt.
bool displayReachable(int argc, char** argv) {
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform="))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Both answer without a display.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("tarvex %.*s\n", static_cast<int>(tarvex::kVersion.size()),
                    tarvex::kVersion.data());
        return EXIT_SUCCESS;
    }
    if (!displayReachable(argc, argv)) {
        std::fputs(
            "tarvex: no display to open the window on (DISPLAY is not set); tarvex-cli "
            "gives the same answers in a terminal\n",
            stderr);
        return kExitNoDisplay;
    }
    // A file-size limit makes a save fail with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    tarvex::SendRepaintsThroughTheXConnection();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntry));
    QApplication application(argc, argv);
    tarvex::widgets::UseRightToLeftStyle();
    tarvex::widgets::CallDropDownListsByTheirCaptions();
    // The window hides in the tray and message boxes come and go; only the close box and the
    // tray's exit item end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString name = tarvex::ProgramName();
    // A second start on the same display shows the running program's window and ends.
    const auto instance = tarvex::ProgramInstance(name, QGuiApplication::platformName());
    if (!instance->claim())
        return 0;
    tarvex::IniSettingsStore settings(tarvex::SettingsFilePath(name));
    // Qt's own buttons and menus speak the windows' language from the first window on.
    const auto qtOwnTexts = tarvex::app::InstallQtOwnTexts(settings);
    // The calendar rules are chosen once here, before any conversion.
    tarvex::cal::setRulesInForce(tarvex::app::StoredRules(settings));
    tarvex::SystemClock clock;
    tarvex::ModalMessageBox messages(name);
    tarvex::EventLoopEnd ending;
    tarvex::app::ProgramTray tray;
    tarvex::QtColourChooser colours;

    tarvex::app::CTarvexDlg window({settings, clock, messages, ending, tray, colours});
    QObject::connect(instance.get(), &tarvex::SingleInstance::showRequested, &window,
                     &tarvex::app::CTarvexDlg::showFromTray);
    window.show();
    return QApplication::exec();
}
