// The program's exit statuses reach the caller of the event loop: 0 from the close box, 20 from
// the tray's exit item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/process_end.h"

namespace tarvex {
namespace {

TEST(EventLoopEnd, TheEventLoopReturnsTheStatusGiven) {
    EventLoopEnd ending;
    for (int status : {kExitFromWindow, kExitFromTray}) {
        QTimer::singleShot(0, [&] { ending.end(status); });
        EXPECT_EQ(QApplication::exec(), status);
    }
}

}  // namespace
}  // namespace tarvex
