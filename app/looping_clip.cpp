// The placeholder clip: a small sun whose rays turn one step a frame.
#include "app/looping_clip.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvex::app {

namespace {

constexpr int kFrames = 11;
constexpr int kFrameMs = 20;
constexpr int kSide = 47;
constexpr int kRays = 8;

}  // namespace

LoopingClip* MakeMainWindowClip(QWidget* parent) {
    return new PlaceholderClip(parent);
}

PlaceholderClip::PlaceholderClip(QWidget* parent) : LoopingClip(parent) {
    setObjectName(QStringLiteral("mainClip"));
    setFixedSize(kSide, kSide);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = frame_ + 1 < kFrames ? frame_ + 1 : firstFrame_;
        update();
    });
}

void PlaceholderClip::playLoop(int, int fromFrame) {
    firstFrame_ = std::clamp(fromFrame, 0, kFrames - 1);
    frame_ = firstFrame_;
    timer_.start(kFrameMs);
    update();
}

void PlaceholderClip::stop() {
    timer_.stop();
}

QSize PlaceholderClip::sizeHint() const {
    return {kSide, kSide};
}

void PlaceholderClip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double r = kSide * 0.2;
    const double turn = 2 * std::numbers::pi * frame_ / (kFrames * kRays);
    p.setPen(QPen(QColor(242, 148, 20), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < kRays; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / kRays;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(centre + dir * r * 1.4, centre + dir * r * 2.1);
    }
    QRadialGradient fill(centre, r);
    fill.setColorAt(0, QColor(255, 222, 89));
    fill.setColorAt(1, QColor(242, 148, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, r, r);
}

}  // namespace tarvex::app
