// The day icon: drawn at the panel's sizes, every day of the month a picture of its own at each,
// the digits filling the leaf below its band, and the icon standing out on a light and on a dark
// panel.
#include "widgets/day_icon.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <vector>

#include "app/tray_day.h"
#include "platform/qt_text.h"
#include "tests/ink.h"
#include "widgets/program_icon.h"

namespace tarvex::widgets {
namespace {

constexpr int kPanelSizes[] = {16, 22, 24, 32};

// The icon laid on a panel of the colour given.
QImage onPanel(const QPixmap& icon, const QColor& panel) {
    QImage image(icon.size(), QImage::Format_ARGB32);
    image.fill(panel);
    QPainter p(&image);
    p.drawPixmap(0, 0, icon);
    return image;
}

TEST(DayIcon, IsDrawnAtEveryPanelSize) {
    const QList<QSize> sizes = DayIcon(QStringLiteral("۷")).availableSizes();
    for (const int size : kPanelSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST(DayIcon, EveryDayOfTheMonthIsAPictureOfItsOwnAtEverySize) {
    for (const int language : {0, 1}) {
        for (const int size : kPanelSizes) {
            std::vector<QImage> seen = {DrawProgramIcon(IconId::Tray, size).toImage()};
            for (int day = 1; day <= 31; ++day) {
                const QImage image =
                    DrawDayIcon(qt(app::DayDigits(day, Language::fromSetting(language))), size)
                        .toImage();
                EXPECT_EQ(std::count(seen.begin(), seen.end(), image), 0)
                    << "day " << day << " at " << size << " LANG " << language;
                seen.push_back(image);
            }
        }
    }
}

TEST(DayIcon, TheDigitsFillTheLeafAndTheIconStandsOutOnLightAndDarkPanels) {
    const QColor light(236, 236, 236);
    const QColor dark(40, 40, 44);
    for (const int size : kPanelSizes) {
        // The digits are what a day adds to the bare leaf.
        const QImage bare = onPanel(DrawDayIcon(QString(), size), light);
        const QImage day = onPanel(DrawDayIcon(QStringLiteral("۲۸"), size), light);
        QRect digits;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (testing::IsInk(day.pixel(x, y), bare.pixel(x, y)))
                    digits |= QRect(x, y, 1, 1);
        EXPECT_GE(digits.height(), size * 55 / 100) << size;
        EXPECT_GE(digits.width(), size * 60 / 100) << size;
        // Clear of the leaf's edge, so that the outline still closes it.
        EXPECT_TRUE(QRect(1, 1, size - 2, size - 2).contains(digits)) << size;

        // Most of the icon differs plainly from either panel: the leaf from a dark one, the
        // outline, band and digits from a light one.
        for (const QColor& panel : {light, dark}) {
            const QImage shown = onPanel(DrawDayIcon(QStringLiteral("۲۸"), size), panel);
            int standsOut = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    standsOut += testing::IsInk(shown.pixel(x, y), panel.rgb()) ? 1 : 0;
            EXPECT_GE(standsOut, size * size * 45 / 100)
                << size << " on " << panel.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace tarvex::widgets
