// Picture of today's day on the tray icon: the icon at the panel's sizes, beside the program's own
// tray icon, on a light and on a dark panel, as the panel shows it and enlarged pixel for pixel.
#include <QImage>
#include <QPainter>
#include <vector>

#include "app/tray_day.h"
#include "platform/qt_text.h"
#include "screenshots/shot.h"
#include "widgets/day_icon.h"
#include "widgets/program_icon.h"

namespace {

using namespace tarvex;

constexpr int kSizes[] = {16, 22, 24, 32};
// The days with the narrowest and widest digits, in Persian, then one in Latin digits.
constexpr int kPersianDays[] = {1, 5, 12, 28, 31};
constexpr int kLatinDay = 28;
constexpr int kGap = 6;
constexpr int kGroupGap = 18;
constexpr int kMargin = 8;
// The enlarged copy shows the two smallest sizes this many times over.
constexpr int kEnlargement = 4;
constexpr int kEnlargedSizes = 2;

const QColor kLightPanel(236, 236, 236);
const QColor kDarkPanel(40, 40, 44);

// The icons of one size: the program's own, then each day.
std::vector<QPixmap> iconsOf(int size) {
    std::vector<QPixmap> icons = {widgets::DrawProgramIcon(widgets::IconId::Tray, size)};
    for (const int day : kPersianDays) {
        icons.push_back(widgets::DrawDayIcon(qt(app::DayDigits(day, Language())), size));
    }
    icons.push_back(
        widgets::DrawDayIcon(qt(app::DayDigits(kLatinDay, Language::fromSetting(1))), size));
    return icons;
}

// One panel: the groups of icons side by side, the largest setting the height.
QImage panel(const QColor& colour, int sizes) {
    int width = 2 * kMargin;
    for (int i = 0; i < sizes; ++i) {
        const int count = static_cast<int>(iconsOf(kSizes[i]).size());
        width += count * kSizes[i] + (count - 1) * kGap + (i > 0 ? kGroupGap : 0);
    }
    const int height = kSizes[sizes - 1] + 2 * kMargin;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter p(&image);
    int x = kMargin;
    for (int i = 0; i < sizes; ++i) {
        const int size = kSizes[i];
        for (const QPixmap& icon : iconsOf(size)) {
            p.drawPixmap(x, (height - size) / 2, icon);
            x += size + kGap;
        }
        x += kGroupGap - kGap;
    }
    return image;
}

QImage stacked(const std::vector<QImage>& images) {
    int width = 0;
    int height = 0;
    for (const QImage& image : images) {
        width = std::max(width, image.width());
        height += image.height();
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 0;
    for (const QImage& image : images) {
        p.drawImage(0, y, image);
        y += image.height();
    }
    return sheet;
}

QImage enlarged(const QImage& image) {
    return image.scaled(image.size() * kEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

const tarvex::shots::Registration reg{
    "tray-day", [](const QDir& out) {
        constexpr int kAll = static_cast<int>(std::size(kSizes));
        const QImage sheet = stacked({panel(kLightPanel, kAll), panel(kDarkPanel, kAll),
                                      enlarged(panel(kLightPanel, kEnlargedSizes)),
                                      enlarged(panel(kDarkPanel, kEnlargedSizes))});
        sheet.save(out.filePath(QStringLiteral("tray-day.png")));
    }};

}  // namespace
