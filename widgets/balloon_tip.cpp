// The balloon is a frameless tool-tip window shaped by its own outline, so it looks the same with
// or without a compositing desktop.
#include "widgets/balloon_tip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "platform/fonts.h"

namespace tarvex::widgets {

namespace {

constexpr int kShownMs = 6000;
constexpr int kTailHeight = 12;
constexpr int kTailWidth = 18;
constexpr int kTailInset = 24;  // from the bubble's right edge to the tail's point
constexpr double kCornerRadius = 8;
constexpr int kIconSize = 32;
constexpr int kPadding = 10;

const QColor kFill(255, 255, 225);
const QColor kBorder(118, 118, 118);

}  // namespace

BalloonTip::BalloonTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint),
      icon_(new QLabel(this)),
      title_(new QLabel(this)),
      text_(new QLabel(this)) {
    setObjectName(QStringLiteral("balloonTip"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(WindowFont());
    icon_->setObjectName(QStringLiteral("balloonIcon"));
    title_->setObjectName(QStringLiteral("balloonTitle"));
    text_->setObjectName(QStringLiteral("balloonText"));
    QFont bold = WindowFont();
    bold.setBold(true);
    title_->setFont(bold);
    text_->setFont(FontOfHeight(18));

    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    words->addWidget(title_);
    words->addWidget(text_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding + kTailHeight, kPadding, kPadding);
    row->setSpacing(kPadding);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addLayout(words);

    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::showAt(const QWidget* anchor, const QString& title, const QString& text,
                        const QIcon& icon) {
    icon_->setPixmap(icon.pixmap(kIconSize, kIconSize));
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
    text_->setText(text);
    adjustSize();
    // The tail's point sits at the middle of the anchor's lower edge.
    const QPoint point = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    move(point.x() - (width() - kTailInset), point.y());
    show();
    raise();
    expiry_.start(kShownMs);
}

QString BalloonTip::text() const {
    return text_->text();
}

QPainterPath BalloonTip::bubble() const {
    const QRectF body(0.5, kTailHeight + 0.5, width() - 1.0, height() - kTailHeight - 1.0);
    QPainterPath path;
    path.addRoundedRect(body, kCornerRadius, kCornerRadius);
    const double tip = width() - kTailInset;
    QPainterPath tail;
    tail.moveTo(tip, 0.5);
    tail.lineTo(tip - kTailWidth / 2.0, body.top() + 1);
    tail.lineTo(tip + kTailWidth / 2.0, body.top() + 1);
    tail.closeSubpath();
    return path.united(tail);
}

void BalloonTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(kFill);
    p.drawPath(bubble());
}

void BalloonTip::mousePressEvent(QMouseEvent*) {
    hide();
}

void BalloonTip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMask(QRegion(bubble().toFillPolygon().toPolygon()));
}

}  // namespace tarvex::widgets
