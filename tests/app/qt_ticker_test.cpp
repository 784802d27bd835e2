// The program's ticker: its ticks come from the event loop, again and again, until it is stopped.
#include "platform/qt_ticker.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

namespace tarvex {
namespace {

constexpr std::chrono::milliseconds kShortInterval{1};

TEST(QtTicker, TicksOverAndOverUntilStopped) {
    QtTicker ticker;
    int ticks = 0;
    ticker.onTick([&ticks] { ++ticks; });
    EXPECT_FALSE(ticker.isRunning());
    ticker.start(kShortInterval);
    EXPECT_TRUE(ticker.isRunning());
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 1000));

    ticker.stop();
    EXPECT_FALSE(ticker.isRunning());
    const int held = ticks;
    QTest::qWait(5 * kShortInterval.count());
    EXPECT_EQ(ticks, held);
}

}  // namespace
}  // namespace tarvex
