// Ending through the application's event loop, so main returns the status.
#include "platform/process_end.h"

#include <QCoreApplication>

namespace tarvex {

void EventLoopEnd::end(int status) {
    QCoreApplication::exit(status);
}

}  // namespace tarvex
