// The analog clock: hands from the shown time, the day in the date window below the centre.
#include "widgets/decorations/analog_clock.h"

#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <cmath>

#include "platform/qt_text.h"
#include "platform/qt_ticker.h"

namespace tarvex::deco {

namespace {
constexpr std::chrono::milliseconds kTick{1000};
constexpr double kDegreesPerHour = 360.0 / 12.0;
constexpr double kDegreesPerMinute = 360.0 / 60.0;
// Where the date window sits: centred below the middle, as a share of the face's radius.
constexpr double kDateWindowDrop = 0.42;

// A tapered hand from a little behind the centre out to length, width at its base.
void drawHand(QPainter& p, double angle, double length, double tail, double width,
              const QColor& colour) {
    p.save();
    p.rotate(angle);
    QPainterPath hand;
    hand.moveTo(-width / 2, tail);
    hand.lineTo(-width * 0.22, -length);
    hand.lineTo(width * 0.22, -length);
    hand.lineTo(width / 2, tail);
    hand.closeSubpath();
    p.setPen(QPen(colour.darker(140), 0.6));
    p.setBrush(colour);
    p.drawPath(hand);
    p.restore();
}
}  // namespace

AnalogClock::HandAngles AnalogClock::handAngles(const QTime& time) {
    const double seconds = time.second();
    const double minutes = time.minute() + seconds / 60.0;
    const double hours = time.hour() % 12 + minutes / 60.0;
    return {hours * kDegreesPerHour, minutes * kDegreesPerMinute, seconds * kDegreesPerMinute};
}

AnalogClock::AnalogClock(QWidget* parent, ClockFunction clock, std::unique_ptr<Ticker> ticker)
    : QWidget(parent),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      ticker_(ticker ? std::move(ticker) : std::make_unique<QtTicker>()) {
    ticker_->onTick([this] { tick(); });
    shown_ = clock_();
}

void AnalogClock::setPictures(const QPixmap& face, const QPixmap& dateWindow) {
    face_ = face;
    dateWindow_ = dateWindow;
    updateGeometry();
    update();
}

QSize AnalogClock::naturalSize() const {
    return face_.deviceIndependentSize().toSize();
}

void AnalogClock::start() {
    running_ = true;
    tick();
    if (!hidden_)
        ticker_->start(kTick);
}

void AnalogClock::stop() {
    running_ = false;
    ticker_->stop();
}

void AnalogClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    hidden_ = false;
    if (running_)
        start();
}

void AnalogClock::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    hidden_ = true;
    ticker_->stop();
}

void AnalogClock::tick() {
    shown_ = clock_();
    update();
}

void AnalogClock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF natural = face_.deviceIndependentSize();
    if (natural.isEmpty())
        return;
    // Everything is drawn in the face's own units, scaled to the widget.
    const double scale = std::min(width() / natural.width(), height() / natural.height());
    p.translate((width() - natural.width() * scale) / 2, (height() - natural.height() * scale) / 2);
    p.scale(scale, scale);
    p.drawPixmap(QRectF(QPointF(0, 0), natural), face_, QRectF(face_.rect()));

    const QPointF centre(natural.width() / 2, natural.height() / 2);
    const double radius = std::min(natural.width(), natural.height()) / 2;

    const QSizeF window = dateWindow_.deviceIndependentSize();
    const QRectF windowBox(centre.x() - window.width() / 2,
                           centre.y() + radius * kDateWindowDrop - window.height() / 2,
                           window.width(), window.height());
    if (!dateWindow_.isNull())
        p.drawPixmap(windowBox, dateWindow_, QRectF(dateWindow_.rect()));
    QFont font = this->font();
    font.setPixelSize(std::max(6, static_cast<int>(window.height() * 0.62)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(170, 20, 20));
    p.drawText(windowBox, Qt::AlignCenter, ShownDigits(QString::number(shown_.date().day())));

    const HandAngles angles = handAngles(shown_.time());
    p.translate(centre);
    drawHand(p, angles.hour, radius * 0.48, radius * 0.1, radius * 0.085, QColor(24, 40, 80));
    drawHand(p, angles.minute, radius * 0.7, radius * 0.1, radius * 0.06, QColor(34, 56, 104));
    p.save();
    p.rotate(angles.second);
    p.setPen(QPen(QColor(210, 30, 30), std::max(1.0, radius * 0.016), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, radius * 0.18), QPointF(0, -radius * 0.76));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QPointF(0, 0), radius * 0.05, radius * 0.05);
    p.setBrush(QColor(255, 240, 230));
    p.drawEllipse(QPointF(0, 0), radius * 0.02, radius * 0.02);
}

}  // namespace tarvex::deco
