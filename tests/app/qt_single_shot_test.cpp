// The program's single wait: it fires once from the event loop, never again until started anew,
// and not at all once stopped.
#include "platform/qt_single_shot.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

namespace tarvex {
namespace {

constexpr std::chrono::milliseconds kShortWait{1};

TEST(QtSingleShot, FiresOnceUntilStartedAgainAndNotOnceStopped) {
    QtSingleShot wait;
    int fired = 0;
    wait.onFire([&fired] { ++fired; });
    wait.start(kShortWait);
    EXPECT_TRUE(wait.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired == 1; }, 1000));
    EXPECT_FALSE(wait.isRunning());
    // Time for several more, had it repeated.
    QTest::qWait(10 * kShortWait.count());
    EXPECT_EQ(fired, 1);

    wait.start(kShortWait);
    ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired == 2; }, 1000));
    wait.start(kShortWait);
    wait.stop();
    QTest::qWait(10 * kShortWait.count());
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace tarvex
