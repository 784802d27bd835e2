// How the program's repaints reach an X server: through the X connection itself rather than
// shared memory. Qt's shared-memory transfer asks the server for a completion event after every
// repaint, which wakes Qt's X event thread and then the main thread once more for each frame of
// the main window's clip; the plain transfer needs no such event, and the program's repaints are
// small.
#pragma once

#include <QtGlobal>

namespace tarvex {

// Called before the application object is made; a choice the user made in QT_XCB_NO_MITSHM is
// kept. Other platforms do not read the variable.
inline void SendRepaintsThroughTheXConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace tarvex
