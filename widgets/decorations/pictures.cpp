// Drawing of the bitmaps: a clock face with Persian numerals, the sunken date window and a
// 16 x 16 floppy disk for the save link.
#include "widgets/decorations/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "widgets/decorations/persian_font.h"

namespace tarvex::deco {

namespace {
constexpr QSize kClockFaceSize{160, 160};
constexpr QSize kDateWindowSize{26, 18};
constexpr QSize kSavePictureSize{16, 16};

// The Persian numerals one to twelve, for the hour marks of the face.
const std::array<QString, 12>& persianHours() {
    static const std::array<QString, 12> hours = [] {
        std::array<QString, 12> out;
        constexpr char16_t kPersianZero = u'\u06F0';
        for (int hour = 1; hour <= 12; ++hour) {
            QString text;
            for (QChar digit : QString::number(hour)) {
                text += QChar(static_cast<char16_t>(kPersianZero + digit.digitValue()));
            }
            out[static_cast<std::size_t>(hour - 1)] = text;
        }
        return out;
    }();
    return hours;
}

void drawClockFace(QPainter& p) {
    const QRectF box(QPointF(0, 0), kClockFaceSize);
    const QPointF centre = box.center();
    const qreal radius = box.width() / 2.0;

    // Steel rim, lit from the upper left.
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0.0, QColor(178, 196, 222));
    rim.setColorAt(0.5, QColor(46, 72, 120));
    rim.setColorAt(1.0, QColor(20, 34, 66));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(box.adjusted(1, 1, -1, -1));

    QLinearGradient bevel(box.bottomRight(), box.topLeft());
    bevel.setColorAt(0.0, QColor(200, 214, 236));
    bevel.setColorAt(1.0, QColor(30, 48, 88));
    p.setBrush(bevel);
    const qreal rimWidth = radius * 0.09;
    p.drawEllipse(centre, radius - rimWidth, radius - rimWidth);

    const qreal dialRadius = radius - rimWidth - 2.0;
    QRadialGradient dial(centre - QPointF(dialRadius * 0.3, dialRadius * 0.35), dialRadius * 1.4);
    dial.setColorAt(0.0, QColor(255, 255, 255));
    dial.setColorAt(0.7, QColor(236, 242, 250));
    dial.setColorAt(1.0, QColor(204, 216, 234));
    p.setBrush(dial);
    p.drawEllipse(centre, dialRadius, dialRadius);

    // Minute ticks, heavier at the hours.
    constexpr int kTicks = 60;
    for (int tick = 0; tick < kTicks; ++tick) {
        const bool hour = tick % 5 == 0;
        const qreal angle = tick * 2.0 * std::numbers::pi / kTicks;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        const qreal outer = dialRadius - 3.0;
        const qreal inner = outer - (hour ? dialRadius * 0.12 : dialRadius * 0.05);
        p.setPen(QPen(hour ? QColor(24, 40, 80) : QColor(110, 126, 156), hour ? 2.4 : 1.0,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * inner, centre + dir * outer);
    }

    QFont font = persianFont();
    font.setPixelSize(static_cast<int>(dialRadius * 0.2));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(24, 40, 80));
    const qreal numeralRadius = dialRadius * 0.7;
    for (int hour = 1; hour <= 12; ++hour) {
        const qreal angle = hour * 2.0 * std::numbers::pi / 12.0;
        const QPointF at = centre + QPointF(std::sin(angle), -std::cos(angle)) * numeralRadius;
        const QRectF cell(at.x() - 14, at.y() - 12, 28, 24);
        p.drawText(cell, Qt::AlignCenter, persianHours()[static_cast<std::size_t>(hour - 1)]);
    }

    QFont brand = font;
    brand.setPixelSize(static_cast<int>(dialRadius * 0.11));
    brand.setBold(false);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(brand);
    p.setPen(QColor(96, 112, 146));
    p.drawText(QRectF(centre.x() - 40, centre.y() - dialRadius * 0.42, 80, 14), Qt::AlignCenter,
               QStringLiteral("TARVEX"));
}

void drawDateWindow(QPainter& p) {
    const QRectF box(QPointF(0, 0), kDateWindowSize);
    QLinearGradient frame(box.topLeft(), box.bottomLeft());
    frame.setColorAt(0.0, QColor(60, 80, 118));
    frame.setColorAt(1.0, QColor(170, 186, 212));
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRoundedRect(box, 3, 3);
    QLinearGradient inner(box.topLeft(), box.bottomLeft());
    inner.setColorAt(0.0, QColor(226, 230, 238));
    inner.setColorAt(0.3, QColor(255, 255, 255));
    p.setBrush(inner);
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
}

void drawSavePicture(QPainter& p) {
    // A floppy disk on a 16-unit grid, its edges on whole pixels at density 1.
    QPainterPath body;
    body.moveTo(1.5, 2.5);
    body.quadTo(1.5, 1.5, 2.5, 1.5);
    body.lineTo(12.0, 1.5);
    body.lineTo(14.5, 4.0);
    body.lineTo(14.5, 13.5);
    body.quadTo(14.5, 14.5, 13.5, 14.5);
    body.lineTo(2.5, 14.5);
    body.quadTo(1.5, 14.5, 1.5, 13.5);
    body.closeSubpath();
    QLinearGradient blue(0, 1, 0, 15);
    blue.setColorAt(0.0, QColor(72, 128, 216));
    blue.setColorAt(1.0, QColor(28, 72, 160));
    p.setPen(QPen(QColor(16, 44, 104), 1.0));
    p.setBrush(blue);
    p.drawPath(body);

    // Metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 222, 232));
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(QColor(40, 56, 84));
    p.drawRect(QRectF(8, 2.8, 1.8, 3));

    // Paper label with two lines.
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(3.5, 8.5, 9, 5));
    p.setPen(QPen(QColor(150, 164, 190), 0.8));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(5, 12.3), QPointF(11, 12.3));
}
}  // namespace

QSize bitmapSize(int number) {
    switch (number) {
        case kClockFaceBitmap:
            return kClockFaceSize;
        case kDateWindowBitmap:
            return kDateWindowSize;
        case kSavePictureBitmap:
            return kSavePictureSize;
        default:
            return {};
    }
}

QPixmap bitmap(int number, qreal devicePixelRatio) {
    const QSize size = bitmapSize(number);
    if (size.isEmpty())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (number) {
        case kClockFaceBitmap:
            drawClockFace(p);
            break;
        case kDateWindowBitmap:
            drawDateWindow(p);
            break;
        default:
            drawSavePicture(p);
            break;
    }
    p.end();
    return QPixmap::fromImage(image);
}

}  // namespace tarvex::deco
