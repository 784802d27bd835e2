// tarvex-today-window: the program's today window shown alone on the system clock, as the tools
// menu opens it, until it is closed. The idle measurements (scripts/measure-idle) set it beside
// the main window: the same kind of clip and a ticking text, in a frame.
#include <QApplication>

#include "calendar/reporter.h"
#include "platform/clock.h"
#include "platform/x11_repaints.h"
#include "tools/today_dialog.h"
#include "widgets/right_to_left.h"

int main(int argc, char** argv) {
    // As the program starts.
    tarvex::SendRepaintsThroughTheXConnection();
    QApplication application(argc, argv);
    tarvex::widgets::UseRightToLeftStyle();
    tarvex::SystemClock clock;
    // The system clock gives no date the window could refuse.
    tarvex::SilentReporter messages;
    tarvex::tools::CEmrrozDlg window(clock, messages);
    window.show();
    return QApplication::exec();
}
