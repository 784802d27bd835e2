// Clip 198, the main window's little emblem: a turning sun, for the solar calendar, with a
// crescent moon, for the lunar one, in front of it.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "widgets/decorations/clip_drawing.h"

namespace tarvex::deco::clipart {

namespace {
constexpr int kRays = 12;
constexpr double kTurn = 2.0 * std::numbers::pi;
}  // namespace

void drawMainClip(QPainter& p, double phase, QSizeF size) {
    const double unit = std::min(size.width(), size.height()) / 47.0;
    const QPointF sun(size.width() * 0.56, size.height() * 0.44);

    // One loop turns the rays by one ray's spacing, so the repeat is seamless.
    const double turn = phase * kTurn / kRays;
    QRadialGradient glow(sun, 22 * unit);
    glow.setColorAt(0.0, QColor(255, 214, 90, 150));
    glow.setColorAt(1.0, QColor(255, 214, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 22 * unit, 22 * unit);

    for (int ray = 0; ray < kRays; ++ray) {
        const double angle = turn + ray * kTurn / kRays;
        const double length = (ray % 2 == 0 ? 20.5 : 16.5) * unit;
        const double halfWidth = kTurn / kRays * 0.28;
        QPainterPath path;
        path.moveTo(sun +
                    QPointF(std::cos(angle - halfWidth), std::sin(angle - halfWidth)) * 10 * unit);
        path.lineTo(sun + QPointF(std::cos(angle), std::sin(angle)) * length);
        path.lineTo(sun +
                    QPointF(std::cos(angle + halfWidth), std::sin(angle + halfWidth)) * 10 * unit);
        path.closeSubpath();
        p.setBrush(ray % 2 == 0 ? QColor(255, 170, 20) : QColor(255, 204, 60));
        p.drawPath(path);
    }

    QRadialGradient disc(sun - QPointF(3, 3) * unit, 12 * unit);
    disc.setColorAt(0.0, QColor(255, 246, 170));
    disc.setColorAt(0.6, QColor(255, 200, 40));
    disc.setColorAt(1.0, QColor(240, 140, 10));
    p.setBrush(disc);
    p.setPen(QPen(QColor(214, 120, 0), 0.8 * unit));
    p.drawEllipse(sun, 10.5 * unit, 10.5 * unit);

    // The crescent: a disc with a second disc taken out of it.
    const QPointF moon(size.width() * 0.3, size.height() * 0.7);
    const double moonRadius = 11 * unit;
    QPainterPath crescent;
    crescent.addEllipse(moon, moonRadius, moonRadius);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(5.5, -4.5) * unit, moonRadius * 0.85, moonRadius * 0.85);
    crescent = crescent.subtracted(bite);
    QLinearGradient silver(moon - QPointF(moonRadius, moonRadius),
                           moon + QPointF(moonRadius, moonRadius));
    silver.setColorAt(0.0, QColor(236, 244, 255));
    silver.setColorAt(1.0, QColor(120, 150, 210));
    p.setBrush(silver);
    p.setPen(QPen(QColor(52, 78, 140), 0.9 * unit));
    p.drawPath(crescent);

    // A small star beside the moon that breathes once a loop.
    const double sparkle = 1.6 + 0.9 * std::sin(phase * kTurn);
    const QPointF star(size.width() * 0.16, size.height() * 0.34);
    p.setPen(QPen(QColor(70, 110, 200), 0.9 * unit, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(star - QPointF(sparkle, 0) * unit, star + QPointF(sparkle, 0) * unit);
    p.drawLine(star - QPointF(0, sparkle) * unit, star + QPointF(0, sparkle) * unit);
}

}  // namespace tarvex::deco::clipart
