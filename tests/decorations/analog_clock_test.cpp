// The analog clock: hand directions for fixed times, its natural size, the injected clock, the
// once-a-second redraw on a ticker driven by hand and its rest while hidden.
#include "widgets/decorations/analog_clock.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>

#include "platform/ticker.h"
#include "widgets/decorations/pictures.h"

namespace tarvex::deco {
namespace {

struct HandCase {
    QTime time;
    double hour;
    double minute;
    double second;
};

TEST(AnalogClock, HandsPointWhereAWatchShowsTheTime) {
    const HandCase cases[] = {
        {QTime(0, 0, 0), 0, 0, 0},
        {QTime(3, 0, 0), 90, 0, 0},
        {QTime(15, 30, 0), 105, 180, 0},
        {QTime(6, 0, 30), 180.25, 3, 180},
        {QTime(9, 45, 15), 292.625, 271.5, 90},
        {QTime(12, 0, 45), 0.375, 4.5, 270},
        {QTime(23, 59, 59), 359.99166666, 359.9, 354},
    };
    for (const HandCase& c : cases) {
        const AnalogClock::HandAngles angles = AnalogClock::handAngles(c.time);
        EXPECT_NEAR(angles.hour, c.hour, 1e-6) << c.time.toString().toStdString();
        EXPECT_NEAR(angles.minute, c.minute, 1e-6) << c.time.toString().toStdString();
        EXPECT_NEAR(angles.second, c.second, 1e-6) << c.time.toString().toStdString();
    }
}

TEST(AnalogClock, NaturalSizeIsTheFaceSizeAtAnyDensity) {
    for (qreal density : {1.0, 2.0}) {
        AnalogClock clock;
        clock.setPictures(bitmap(kClockFaceBitmap, density), bitmap(kDateWindowBitmap, density));
        EXPECT_EQ(clock.naturalSize(), bitmapSize(kClockFaceBitmap));
        EXPECT_EQ(clock.sizeHint(), bitmapSize(kClockFaceBitmap));
    }
}

TEST(AnalogClock, ShowsTheInjectedClockAndFollowsItEverySecond) {
    const QDateTime start(QDate(2024, 3, 20), QTime(10, 8, 30));
    int reads = 0;
    auto ticks = std::make_unique<ManualTicker>();
    ManualTicker& ticker = *ticks;
    AnalogClock clock(
        nullptr, [&] { return start.addSecs(reads++); }, std::move(ticks));
    clock.setPictures(bitmap(kClockFaceBitmap), bitmap(kDateWindowBitmap));
    clock.start();
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(ticker.interval(), std::chrono::seconds(1));
    const QDateTime first = clock.shownTime();
    EXPECT_EQ(first.date(), start.date());
    ticker.advance();
    EXPECT_EQ(first.secsTo(clock.shownTime()), 1);

    clock.stop();
    EXPECT_FALSE(clock.isRunning());
    const QDateTime held = clock.shownTime();
    ticker.advance();
    EXPECT_EQ(clock.shownTime(), held);
}

TEST(AnalogClock, RestsWhileItsWindowIsHiddenAndCatchesUpWhenShown) {
    const QDateTime start(QDate(2024, 3, 20), QTime(10, 8, 30));
    int reads = 0;
    auto ticks = std::make_unique<ManualTicker>();
    ManualTicker& ticker = *ticks;
    QWidget window;
    auto* clock = new AnalogClock(
        &window, [&] { return start.addSecs(reads++); }, std::move(ticks));
    clock->setPictures(bitmap(kClockFaceBitmap), bitmap(kDateWindowBitmap));
    clock->start();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(clock->isRunning());

    window.hide();
    EXPECT_FALSE(clock->isRunning());
    const QDateTime hidden = clock->shownTime();
    ticker.advance(3);
    EXPECT_EQ(clock->shownTime(), hidden);
    reads += 5;  // time passes while hidden
    window.show();
    EXPECT_TRUE(clock->isRunning());
    EXPECT_GT(hidden.secsTo(clock->shownTime()), 5);

    clock->stop();
    window.hide();
    window.show();
    EXPECT_FALSE(clock->isRunning());
}

TEST(AnalogClock, DrawsDifferentHandsForDifferentTimes) {
    auto picture = [](QTime time) {
        AnalogClock clock(nullptr, [time] { return QDateTime(QDate(2024, 3, 20), time); });
        clock.setPictures(bitmap(kClockFaceBitmap), bitmap(kDateWindowBitmap));
        clock.resize(clock.naturalSize());
        clock.start();
        return clock.grab().toImage();
    };
    const QImage three = picture(QTime(3, 0, 0));
    EXPECT_EQ(three, picture(QTime(3, 0, 0)));
    EXPECT_NE(three, picture(QTime(9, 0, 0)));
}

}  // namespace
}  // namespace tarvex::deco
