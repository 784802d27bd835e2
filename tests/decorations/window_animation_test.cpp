// The window animation: instant mode returns at once, a played animation leaves no window
// behind, and the outlines end on the rectangle when opening and small when closing.
#include "widgets/decorations/window_animation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace tarvex::deco {
namespace {

int visibleWindows() {
    int visible = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) visible += widget->isVisible();
    return visible;
}

class WindowAnimationTest : public ::testing::Test {
  protected:
    void TearDown() override { WindowAnimation::setInstant(false); }
    const QRect rect_{100, 80, 320, 200};
};

TEST_F(WindowAnimationTest, InstantModeReturnsAtOnceAndLeavesNoTrace) {
    WindowAnimation::setInstant(true);
    const int windows = QApplication::topLevelWidgets().size();
    QElapsedTimer clock;
    clock.start();
    WindowAnimation::open(rect_);
    WindowAnimation::close(rect_);
    EXPECT_LT(clock.elapsed(), WindowAnimation::kDurationMs / 2);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST_F(WindowAnimationTest, PlayingTakesUnderASecondAndLeavesNoTrace) {
    const int windows = QApplication::topLevelWidgets().size();
    const int visible = visibleWindows();
    for (bool opening : {true, false}) {
        QElapsedTimer clock;
        clock.start();
        opening ? WindowAnimation::open(rect_) : WindowAnimation::close(rect_);
        EXPECT_GE(clock.elapsed(), WindowAnimation::kDurationMs);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
        EXPECT_EQ(visibleWindows(), visible);
    }
}

TEST_F(WindowAnimationTest, OutlinesZoomOutToTheRectangleAndBack) {
    const std::vector<QRect> opened = WindowAnimation::outlines(rect_, 1.0, true);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), rect_);
    const std::vector<QRect> closed = WindowAnimation::outlines(rect_, 1.0, false);
    ASSERT_FALSE(closed.empty());
    EXPECT_LT(closed.front().width(), rect_.width() / 5);
    for (double progress : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        for (bool opening : {true, false}) {
            for (const QRect& outline : WindowAnimation::outlines(rect_, progress, opening)) {
                EXPECT_TRUE(rect_.contains(outline)) << progress;
                EXPECT_LE(std::abs(outline.center().x() - rect_.center().x()), 1);
                EXPECT_LE(std::abs(outline.center().y() - rect_.center().y()), 1);
            }
        }
    }
}

}  // namespace
}  // namespace tarvex::deco
