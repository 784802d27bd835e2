// The super tooltip: its parts, the footer link, the reported key, following the mouse, and the
// plain card it draws where the desktop does not composite windows.
#include "widgets/decorations/super_tooltip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/decorations/pictures.h"

namespace tarvex::deco {
namespace {

constexpr int kHelpId = 12345;

class SuperTooltipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.resize(300, 200);
        list_.move(50, 50);
        tip_ = new SuperTooltip(&list_);
        tip_->setHeader(QStringLiteral("Tarvex"));
        tip_->setBody(QStringLiteral("body text"));
        tip_->setFooter(QStringLiteral("<a msg=F1>ذخیره </a>\n"));
        tip_->setSeparators(true, true);
        tip_->setFooterPicture(bitmap(kSavePictureBitmap));
        tip_->setTipWidth(400);
        tip_->setKey(Qt::Key_F1, kHelpId);
        tip_->setDelay(10);
        list_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list_));
    }

    void moveMouse(QPoint local) {
        QWidget* viewport = list_.viewport();
        QMouseEvent move(QEvent::MouseMove, local, viewport->mapToGlobal(QPointF(local)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    QListWidget list_;
    SuperTooltip* tip_ = nullptr;
};

TEST_F(SuperTooltipTest, FooterLinkBecomesAMessageLinkAndOtherTextIsEscaped) {
    EXPECT_EQ(SuperTooltip::footerHtml(QStringLiteral("<a msg=F1>ذخیره </a>\n")),
              QStringLiteral("<a href=\"msg:F1\">ذخیره </a>"));
    EXPECT_EQ(SuperTooltip::footerHtml(QStringLiteral("a<b>\nc <a msg=X>go</a>!")),
              QStringLiteral("a&lt;b&gt;<br>c <a href=\"msg:X\">go</a>!"));
}

TEST_F(SuperTooltipTest, ShowsABoldHeaderTheFooterPictureAndItsWidth) {
    tip_->showAt(QPoint(100, 100));
    const auto* header = tip_->findChild<QLabel*>(QStringLiteral("header"));
    const auto* picture = tip_->findChild<QLabel*>(QStringLiteral("footerPicture"));
    ASSERT_TRUE(header && picture);
    EXPECT_TRUE(header->font().bold());
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->size(), QSize(16, 16));
    EXPECT_EQ(tip_->width(), 400);
    // A shadow takes room beside the tip, which keeps its own width.
    tip_->setComposited(true);
    tip_->setShadow({QPoint(20, 20), 50, true, QSize(15, 15)});
    EXPECT_EQ(tip_->width(), 420);
}

TEST_F(SuperTooltipTest, WithoutACompositorTheTipIsOpaqueInAThinBorderWithoutAShadow) {
    const QColor red(255, 0, 0);
    const QColor body(255, 255, 225);
    // The offscreen desktop blends nothing, as a desktop without a compositor.
    ASSERT_FALSE(tip_->composited());
    tip_->setShadow({QPoint(20, 20), 50, true, QSize(15, 15)});
    tip_->setBorder(red, QSize(3, 3));
    tip_->setTransparency(30);
    tip_->showAt(QPoint(100, 100));
    EXPECT_EQ(tip_->width(), 400);
    EXPECT_EQ(tip_->windowOpacity(), 1.0);
    EXPECT_FALSE(tip_->testAttribute(Qt::WA_TranslucentBackground));

    const QImage picture = tip_->grab().toImage();
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    // Nothing is left to blend: no shadow band, no rounded corner to see through.
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x)
            ASSERT_EQ(picture.pixelColor(x, y).alpha(), 255) << x << "," << y;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(picture.pixelColor(corner), red) << corner.x() << "," << corner.y();
    EXPECT_EQ(picture.pixelColor(1, bottom / 2), body);
    EXPECT_EQ(picture.pixelColor(right - 1, bottom / 2), body);

    // On a compositing desktop the shadow and the transparency come back.
    tip_->setComposited(true);
    EXPECT_EQ(tip_->width(), 420);
    // The window keeps its opacity in 8 bits.
    EXPECT_NEAR(tip_->windowOpacity(), 0.7, 0.01);
}

TEST_F(SuperTooltipTest, ClickingTheFooterLinkReportsItsMessage) {
    tip_->showAt(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip_));
    QSignalSpy link(tip_, &SuperTooltip::linkActivated);
    auto* footer = tip_->findChild<QLabel*>(QStringLiteral("footer"));
    ASSERT_TRUE(footer);
    QTest::mouseClick(footer, Qt::LeftButton, {}, footer->rect().center());
    ASSERT_EQ(link.count(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("F1"));
    EXPECT_FALSE(tip_->isVisible());
}

TEST_F(SuperTooltipTest, TheChosenKeyIsTakenAndReportedOnlyWhileTheTipShows) {
    QSignalSpy reported(tip_, &SuperTooltip::keyReported);
    QTest::keyClick(&list_, Qt::Key_F1);
    EXPECT_EQ(reported.count(), 0);

    tip_->showAt(QPoint(100, 100));
    QTest::keyClick(&list_, Qt::Key_F2);
    EXPECT_EQ(reported.count(), 0);
    QTest::keyClick(&list_, Qt::Key_F1);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), kHelpId);
}

TEST_F(SuperTooltipTest, FollowsTheMouseOverItsToolAndGoesWhenTheMouseLeaves) {
    moveMouse(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip_->isVisible(); }, 2000));
    const QPoint first = tip_->pos();
    EXPECT_EQ(first - list_.viewport()->mapToGlobal(QPoint(20, 20)), QPoint(2, 2));

    moveMouse(QPoint(60, 40));
    EXPECT_EQ(tip_->pos() - first, QPoint(40, 20));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list_.viewport(), &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip_->isVisible(); }, 2000));
}

}  // namespace
}  // namespace tarvex::deco
