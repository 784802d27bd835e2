// The bitmaps: each number gives its picture at its size, sharp at a high density.
#include "widgets/decorations/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tarvex::deco {
namespace {

TEST(Pictures, EachBitmapHasItsSizeAtEveryDensityAndUnknownNumbersGiveNothing) {
    struct Case {
        int number;
        QSize size;
    };
    const Case cases[] = {
        {kSavePictureBitmap, QSize(16, 16)},
        {kClockFaceBitmap, bitmapSize(kClockFaceBitmap)},
        {kDateWindowBitmap, bitmapSize(kDateWindowBitmap)},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.size.isEmpty()) << c.number;
        for (qreal density : {1.0, 2.0}) {
            const QPixmap picture = bitmap(c.number, density);
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), c.size) << c.number;
            EXPECT_EQ(picture.size(), c.size * density) << c.number;
            const QImage image = picture.toImage();
            EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0) << c.number;
        }
    }
    for (int number : {0, 151, 175, 195, -193}) {
        EXPECT_TRUE(bitmapSize(number).isEmpty()) << number;
        EXPECT_TRUE(bitmap(number).isNull()) << number;
    }
    // The date window must fit inside the face, below its middle.
    EXPECT_LT(bitmapSize(kDateWindowBitmap).width(), bitmapSize(kClockFaceBitmap).width() / 3);
}

}  // namespace
}  // namespace tarvex::deco
