// The balloon is a frameless tool-tip window shaped by its own outline, so it looks the same with
// or without a compositing desktop.
#include "widgets/balloon_tip.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>

#include "platform/fonts.h"
#include "widgets/fixed_colours.h"

namespace tarvex::widgets {

namespace {

constexpr int kShownMs = 6000;
constexpr int kTailHeight = 12;
constexpr int kTailWidth = 18;
constexpr int kTailInset = 24;  // from the bubble's right edge to the tail's point
constexpr double kCornerRadius = 8;
constexpr int kIconSize = 32;
constexpr int kPadding = 10;
// A text wider than this wraps, so that a long hint still finds room beside its window.
constexpr int kWidestText = 340;

const QColor kFill(255, 255, 225);
const QColor kBorder(118, 118, 118);

}  // namespace

BalloonTip::BalloonTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint),
      icon_(new QLabel(this)),
      title_(new QLabel(this)),
      text_(new QLabel(this)),
      row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("balloonTip"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(WindowFont());
    FixColours(*this, QPalette::Window, kFill);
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
    row_->setSpacing(kPadding);
    row_->addWidget(icon_, 0, Qt::AlignTop);
    row_->addLayout(words);

    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::showBeside(const QWidget* anchor, const QRect& keepClear, const QString& title,
                            const QString& text, const QIcon& icon) {
    fill(title, text, icon);
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QPoint middle = anchorRect.center();
    const QRect room = anchor->screen()->availableGeometry();
    // A right-to-left row ends on the left: the balloon stands there first.
    const bool leftFirst = anchor->isRightToLeft();
    const Choice left{Tail::Right, QPoint(keepClear.left() - 1, middle.y())};
    const Choice right{Tail::Left, QPoint(keepClear.right() + 1, middle.y())};
    const std::array<Choice, 4> choices = {{
        leftFirst ? left : right,
        leftFirst ? right : left,
        {Tail::Top, QPoint(middle.x(), keepClear.bottom() + 1)},
        {Tail::Bottom, QPoint(middle.x(), keepClear.top() - 1)},
    }};
    for (const Choice& choice : choices) {
        const QPoint at = placeFor(choice.tail, choice.target);
        if (room.contains(QRect(at, sizeFor(choice.tail)))) {
            showPlaced(choice.tail, at);
            return;
        }
    }
    // Then the same sides again, the balloon slid along its side until it is on the screen: an
    // anchor near a screen edge would otherwise leave only the place over the window.
    for (const Choice& choice : choices) {
        const QPoint at = keptOn(room, placeFor(choice.tail, choice.target), choice.tail);
        if (room.contains(QRect(at, sizeFor(choice.tail)))) {
            showPlaced(choice.tail, at);
            return;
        }
    }
    // A window that leaves no room around it: beside the anchor itself, kept on the screen.
    const Choice inside = leftFirst
                              ? Choice{Tail::Right, QPoint(anchorRect.left() - 1, middle.y())}
                              : Choice{Tail::Left, QPoint(anchorRect.right() + 1, middle.y())};
    const QPoint at = placeFor(inside.tail, inside.target);
    const QSize size = sizeFor(inside.tail);
    showPlaced(inside.tail,
               QPoint(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())),
                      std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height()))));
}

QPoint BalloonTip::keptOn(const QRect& room, const QPoint& at, Tail tail) const {
    const QSize size = sizeFor(tail);
    const bool beside = tail == Tail::Left || tail == Tail::Right;
    const int x = std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height()));
    return beside ? QPoint(at.x(), y) : QPoint(x, at.y());
}

QString BalloonTip::text() const {
    return text_->text();
}

void BalloonTip::fill(const QString& title, const QString& text, const QIcon& icon) {
    icon_->setPixmap(icon.pixmap(kIconSize, kIconSize));
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
    text_->setText(text);
    const bool wraps = text_->fontMetrics().horizontalAdvance(text) > kWidestText;
    text_->setWordWrap(wraps);
    text_->setMinimumWidth(wraps ? kWidestText : 0);
    text_->setMaximumWidth(wraps ? kWidestText : QWIDGETSIZE_MAX);
    // The body once for all the sides the balloon may stand on: each adds its tail to it.
    row_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    adjustSize();
    bodySize_ = size();
}

QSize BalloonTip::sizeFor(Tail tail) const {
    const bool beside = tail == Tail::Left || tail == Tail::Right;
    return bodySize_ + QSize(beside ? kTailHeight : 0, beside ? 0 : kTailHeight);
}

void BalloonTip::shapeFor(Tail tail) {
    row_->setContentsMargins(kPadding + (tail == Tail::Left ? kTailHeight : 0),
                             kPadding + (tail == Tail::Top ? kTailHeight : 0),
                             kPadding + (tail == Tail::Right ? kTailHeight : 0),
                             kPadding + (tail == Tail::Bottom ? kTailHeight : 0));
    const QSize size = sizeFor(tail);
    resize(size);
    if (tail == tail_ && size == shapedSize_ && !outline_.isEmpty())
        return;
    tail_ = tail;
    shapedSize_ = size;
    outline_ = bubble(tail, size);
    setMask(QRegion(outline_.toFillPolygon().toPolygon()));
}

QPoint BalloonTip::placeFor(Tail tail, const QPoint& target) const {
    // target is the screen point the tail's tip touches.
    const QSize size = sizeFor(tail);
    const int along = tailAlong(tail, size);
    switch (tail) {
        case Tail::Top:
            return {target.x() - along, target.y()};
        case Tail::Bottom:
            return {target.x() - along, target.y() + 1 - size.height()};
        case Tail::Left:
            return {target.x(), target.y() - along};
        case Tail::Right:
            return {target.x() + 1 - size.width(), target.y() - along};
    }
    return target;
}

int BalloonTip::tailAlong(Tail tail, const QSize& size) {
    // Hanging above or below, the tail stands near the bubble's right end; beside, at its middle.
    return tail == Tail::Top || tail == Tail::Bottom ? size.width() - kTailInset
                                                     : size.height() / 2;
}

void BalloonTip::showPlaced(Tail tail, const QPoint& topLeft) {
    shapeFor(tail);
    move(topLeft);
    // Watching the whole program only while shown: presses anywhere, and the owning window.
    QCoreApplication::instance()->installEventFilter(this);
    QObject::disconnect(screenWatch_);
    if (const QWindow* window = parentWidget()->window()->windowHandle())
        screenWatch_ = connect(window, &QWindow::screenChanged, this, &QWidget::hide);
    show();
    raise();
    expiry_.start(kShownMs);
}

QPainterPath BalloonTip::bubble(Tail tail, const QSize& size) {
    const double half = kTailWidth / 2.0;
    const double along = tailAlong(tail, size);
    const int width = size.width();
    const int height = size.height();
    QRectF body(0.5, 0.5, width - 1.0, height - 1.0);
    QPolygonF point;
    switch (tail) {
        case Tail::Top:
            body.setTop(body.top() + kTailHeight);
            point << QPointF(along, 0.5) << QPointF(along - half, body.top() + 1)
                  << QPointF(along + half, body.top() + 1);
            break;
        case Tail::Bottom:
            body.setBottom(body.bottom() - kTailHeight);
            point << QPointF(along, height - 0.5) << QPointF(along - half, body.bottom() - 1)
                  << QPointF(along + half, body.bottom() - 1);
            break;
        case Tail::Left:
            body.setLeft(body.left() + kTailHeight);
            point << QPointF(0.5, along) << QPointF(body.left() + 1, along - half)
                  << QPointF(body.left() + 1, along + half);
            break;
        case Tail::Right:
            body.setRight(body.right() - kTailHeight);
            point << QPointF(width - 0.5, along) << QPointF(body.right() - 1, along - half)
                  << QPointF(body.right() - 1, along + half);
            break;
    }
    QPainterPath path;
    path.addRoundedRect(body, kCornerRadius, kCornerRadius);
    QPainterPath tip;
    tip.addPolygon(point);
    tip.closeSubpath();
    return path.united(tip);
}

void BalloonTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(kFill);
    p.drawPath(outline_);
}

void BalloonTip::mousePressEvent(QMouseEvent*) {
    hide();
}

void BalloonTip::hideEvent(QHideEvent* event) {
    QCoreApplication::instance()->removeEventFilter(this);
    QObject::disconnect(screenWatch_);
    QWidget::hideEvent(event);
}

bool BalloonTip::concernsOwner(const QObject* watched) const {
    return watched == parentWidget()->window();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event) {
    // A press anywhere dismisses the balloon and goes on to its target. The window it belongs
    // to takes it along when it goes, moves or changes state, and when the focus goes to
    // another program (a press the program does not see).
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            hide();
            break;
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::WindowStateChange:
        case QEvent::WindowDeactivate:
            if (concernsOwner(watched))
                hide();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvex::widgets
