// The day icon: a white calendar leaf with a navy outline and the program's blue band, the day in
// bold navy filling the leaf below the band. The white leaf stands out on a dark panel, the
// outline and band on a light one, and the navy digits on the white within either.
#include "widgets/day_icon.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "widgets/icon_colours.h"

namespace tarvex::widgets {

namespace {

using namespace icon_colours;

// Shares of the icon's side: the band's height, the corner radius and the air around the digits.
constexpr double kBandShare = 0.2;
constexpr double kCornerShare = 0.12;
constexpr double kDigitAirShare = 0.06;
// The outline is one pixel up to this size and grows with the icon beyond it.
constexpr int kThinOutlineUpTo = 24;
constexpr int kPixelsPerOutlinePixel = 16;
// Two digits are wider than the leaf is high: they may be narrowed to this share of their width
// so that they keep more of the leaf's height.
constexpr double kLeastNarrowing = 0.8;
// The digits are laid out at this size and scaled to the leaf.
constexpr int kLayoutPixels = 100;

QFont digitFont() {
    // Noto Sans Arabic UI has the Persian digits; the desktop's font has the Latin ones if it
    // does not.
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QApplication::font().family()});
    font.setPixelSize(kLayoutPixels);
    font.setBold(true);
    return font;
}

// The digits' outline scaled into box: as tall as the box allows, narrowed a little where two
// digits would otherwise be held to the box's width, and centred.
QPainterPath digitsIn(const QString& day, const QRectF& box) {
    QPainterPath digits;
    digits.addText(0, 0, digitFont(), day);
    const QRectF ink = digits.boundingRect();
    if (ink.isEmpty())
        return {};
    double tall = box.height() / ink.height();
    const double wide = std::min(tall, box.width() / ink.width());
    tall = std::min(tall, wide / kLeastNarrowing);
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(wide, tall);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(digits);
}

}  // namespace

QPixmap DrawDayIcon(const QString& day, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const double pen = size <= kThinOutlineUpTo ? 1.0 : std::round(s / kPixelsPerOutlinePixel);
    // The outline's centre line half a pen inside the square, so that it lands on whole pixels.
    const QRectF leaf(pen / 2, pen / 2, s - pen, s - pen);
    QPainterPath outline;
    outline.addRoundedRect(leaf, s * kCornerShare, s * kCornerShare);

    QLinearGradient body(leaf.topLeft(), leaf.bottomLeft());
    body.setColorAt(0, kLeafTop);
    body.setColorAt(1, kLeafBottom);
    p.fillPath(outline, body);

    // Whole pixels for the band and the digits' box, so that their edges fall on pixel edges.
    const double bandBottom = std::round(s * kBandShare);
    QPainterPath band;
    band.addRect(QRectF(0, 0, s, bandBottom));
    QLinearGradient bandFill(QPointF(0, 0), QPointF(0, bandBottom));
    bandFill.setColorAt(0, kBandTop);
    bandFill.setColorAt(1, kBandBottom);
    p.fillPath(band.intersected(outline), bandFill);

    p.setPen(QPen(kOutline, pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    const double air = std::max(1.0, std::round(s * kDigitAirShare));
    const QRectF box(pen + air, bandBottom + air, s - 2 * (pen + air),
                     s - pen - bandBottom - 2 * air);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawPath(digitsIn(day, box));
    return pixmap;
}

QIcon DayIcon(const QString& day) {
    QIcon icon;
    for (const int size : kDayIconSizes) icon.addPixmap(DrawDayIcon(day, size));
    return icon;
}

}  // namespace tarvex::widgets
