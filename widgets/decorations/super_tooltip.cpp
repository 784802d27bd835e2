// The super tooltip: labels in a layout over a painted gradient card, with its shadow and
// rounded corners where the desktop composites windows.
#include "widgets/decorations/super_tooltip.h"

#include <QAbstractScrollArea>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/compositing.h"

namespace tarvex::deco {

namespace {
constexpr int kDefaultDelayMs = 400;
// Leaving the tool gives the mouse this long to reach the tip (to click its link).
constexpr int kHideGraceMs = 350;
constexpr int kPadding = 8;
constexpr int kCornerRadius = 5;
constexpr QPoint kCursorGap{2, 2};
constexpr QSize kFooterPictureSize{16, 16};
constexpr char kLinkScheme[] = "msg:";
// The border of the plain card, drawn where translucency cannot be.
constexpr QSize kPlainBorder{1, 1};

QWidget* makeSeparator(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    return line;
}
}  // namespace

SuperTooltip::SuperTooltip(QWidget* tool)
    : QWidget(tool, Qt::ToolTip | Qt::FramelessWindowHint),
      tool_(tool),
      header_(new QLabel(this)),
      headerLine_(makeSeparator(this)),
      body_(new QLabel(this)),
      footerLine_(makeSeparator(this)),
      footerPicture_(new QLabel(this)),
      footer_(new QLabel(this)) {
    setObjectName(QStringLiteral("superTooltip"));
    composited_ = WindowsAreComposited();
    setAttribute(Qt::WA_TranslucentBackground, composited_);
    header_->setObjectName(QStringLiteral("header"));
    body_->setObjectName(QStringLiteral("body"));
    footer_->setObjectName(QStringLiteral("footer"));
    footerPicture_->setObjectName(QStringLiteral("footerPicture"));
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    body_->setWordWrap(true);
    footer_->setTextFormat(Qt::RichText);
    footer_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    footer_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    footerPicture_->setFixedSize(kFooterPictureSize);
    footerPicture_->hide();

    auto* footerRow = new QHBoxLayout;
    footerRow->setSpacing(kPadding / 2);
    footerRow->addWidget(footerPicture_);
    footerRow->addWidget(footer_);
    footerRow->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(kPadding / 2);
    column->addWidget(header_);
    column->addWidget(headerLine_);
    column->addWidget(body_);
    column->addWidget(footerLine_);
    column->addLayout(footerRow);
    headerLine_->hide();
    footerLine_->hide();

    connect(footer_, &QLabel::linkActivated, this, [this](const QString& href) {
        if (!href.startsWith(QLatin1String(kLinkScheme)))
            return;
        hide();
        emit linkActivated(href.mid(static_cast<int>(std::size(kLinkScheme)) - 1));
    });

    showTimer_.setSingleShot(true);
    showTimer_.setInterval(kDefaultDelayMs);
    connect(&showTimer_, &QTimer::timeout, this, [this] { showAt(lastMouse_); });
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kHideGraceMs);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);

    tool_->installEventFilter(this);
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(tool_)) {
        scroll->viewport()->installEventFilter(this);
        scroll->viewport()->setMouseTracking(true);
    }
    tool_->setMouseTracking(true);
    setGradient(QColor(255, 255, 225), QColor(255, 255, 225), QColor(255, 255, 225));
    setTextColour(Qt::black);
    relayout();
}

void SuperTooltip::setHeader(const QString& text) {
    header_->setText(text);
    header_->setVisible(!text.isEmpty());
    relayout();
}

void SuperTooltip::setBody(const QString& text) {
    body_->setText(text);
    relayout();
}

void SuperTooltip::setFooter(const QString& markup) {
    footer_->setText(footerHtml(markup));
    relayout();
}

void SuperTooltip::setSeparators(bool afterHeader, bool beforeFooter) {
    headerLine_->setVisible(afterHeader);
    footerLine_->setVisible(beforeFooter);
    relayout();
}

void SuperTooltip::setFooterPicture(const QPixmap& picture) {
    footerPicture_->setPixmap(picture);
    footerPicture_->setVisible(!picture.isNull());
    relayout();
}

void SuperTooltip::setTipWidth(int pixels) {
    tipWidth_ = pixels;
    relayout();
}

void SuperTooltip::setGradient(const QColor& begin, const QColor& middle, const QColor& end) {
    gradient_[0] = begin;
    gradient_[1] = middle;
    gradient_[2] = end;
    update();
}

void SuperTooltip::setTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    setPalette(palette);
    QColor line = colour;
    line.setAlpha(110);
    for (QWidget* separator : {headerLine_, footerLine_}) {
        QPalette linePalette = separator->palette();
        linePalette.setColor(QPalette::Window, line);
        separator->setPalette(linePalette);
    }
}

void SuperTooltip::setShadow(const Shadow& shadow) {
    shadow_ = shadow;
    relayout();
}

void SuperTooltip::setBorder(const QColor& colour, const QSize& size) {
    border_ = colour;
    borderSize_ = size;
    relayout();
}

void SuperTooltip::setTransparency(int percent) {
    transparency_ = std::clamp(percent, 0, 100);
    setWindowOpacity(composited_ ? 1.0 - transparency_ / 100.0 : 1.0);
}

void SuperTooltip::setComposited(bool composited) {
    composited_ = composited;
    setAttribute(Qt::WA_TranslucentBackground, composited_);
    setTransparency(transparency_);
    relayout();
}

void SuperTooltip::setKey(int key, int id) {
    key_ = key;
    keyId_ = id;
}

QSize SuperTooltip::shadowRoom() const {
    if (!composited_ || shadow_.darknessPercent <= 0)
        return QSize(0, 0);
    return {std::max(0, shadow_.offset.x()), std::max(0, shadow_.offset.y())};
}

QRect SuperTooltip::tipRect() const {
    return QRect(0, 0, width() - shadowRoom().width(), height() - shadowRoom().height());
}

void SuperTooltip::relayout() {
    const int shadowRight = shadowRoom().width();
    const int shadowBottom = shadowRoom().height();
    const QSize border = composited_ ? borderSize_ : kPlainBorder;
    layout()->setContentsMargins(border.width() + kPadding, border.height() + kPadding,
                                 border.width() + kPadding + shadowRight,
                                 border.height() + kPadding + shadowBottom);
    const int width = tipWidth_ + shadowRight;
    setFixedWidth(width);
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->heightForWidth(width)
                                                 : layout()->sizeHint().height());
    update();
}

void SuperTooltip::showAt(const QPoint& globalPos) {
    hideTimer_.stop();
    setLayoutDirection(tool_->layoutDirection());
    // Lines start on the tool's side whatever script they are in: a Latin header in a
    // right-to-left window stands at the right like the Persian body below it.
    const Qt::Alignment start =
        Qt::AlignAbsolute | Qt::AlignVCenter |
        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    header_->setAlignment(start);
    body_->setAlignment(start);
    QPoint corner = globalPos + kCursorGap;
    // Kept on the screen the mouse is on.
    if (const QScreen* screen = tool_->screen()) {
        const QRect room = screen->availableGeometry();
        corner.setX(
            std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() - width())));
        corner.setY(
            std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(corner);
    if (!isVisible())
        show();
    raise();
}

bool SuperTooltip::relayEvent(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            lastMouse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            hideTimer_.stop();
            if (isVisible()) {
                showAt(lastMouse_);
            } else {
                showTimer_.start();
            }
            return false;
        }
        case QEvent::Leave:
            showTimer_.stop();
            if (isVisible())
                hideTimer_.start();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            showTimer_.stop();
            hide();
            return false;
        case QEvent::KeyPress:
            if (isVisible() && key_ != 0 && static_cast<QKeyEvent*>(event)->key() == key_) {
                emit keyReported(keyId_);
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool SuperTooltip::eventFilter(QObject* watched, QEvent* event) {
    return relayEvent(watched, event) || QWidget::eventFilter(watched, event);
}

void SuperTooltip::enterEvent(QEnterEvent* event) {
    hideTimer_.stop();
    QWidget::enterEvent(event);
}

void SuperTooltip::leaveEvent(QEvent* event) {
    hideTimer_.start();
    QWidget::leaveEvent(event);
}

void SuperTooltip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF tip = tipRect();
    QLinearGradient fill(tip.topLeft(), tip.bottomLeft());
    fill.setColorAt(0.0, gradient_[0]);
    fill.setColorAt(0.5, gradient_[1]);
    fill.setColorAt(1.0, gradient_[2]);
    if (composited_)
        paintComposited(p, fill);
    else
        paintPlain(p, fill);
}

void SuperTooltip::paintPlain(QPainter& p, const QLinearGradient& fill) {
    // Every pixel opaque and square corners: nothing is left for the desktop to blend.
    const QRect tip = tipRect();
    p.fillRect(tip, fill);
    p.setPen(border_.isValid() ? border_ : palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tip.adjusted(0, 0, -1, -1));
}

void SuperTooltip::paintComposited(QPainter& p, const QLinearGradient& fill) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tip = tipRect();
    if (shadow_.darknessPercent > 0) {
        const QRectF fall = tip.translated(shadow_.offset);
        const int alpha = std::clamp(shadow_.darknessPercent, 0, 100) * 255 / 100;
        p.setPen(Qt::NoPen);
        const int steps =
            shadow_.graded ? std::max({1, shadow_.depth.width(), shadow_.depth.height()}) : 1;
        // Nested shrinking rectangles pile up their darkness, so the edge fades over the depth.
        for (int step = 0; step < steps; ++step) {
            const double dx = steps > 1 ? shadow_.depth.width() * step / double(steps) / 2 : 0.0;
            const double dy = steps > 1 ? shadow_.depth.height() * step / double(steps) / 2 : 0.0;
            p.setBrush(QColor(0, 0, 0, std::max(1, alpha / steps)));
            p.drawRoundedRect(fall.adjusted(dx, dy, -dx, -dy), kCornerRadius + 2,
                              kCornerRadius + 2);
        }
    }
    if (borderSize_.width() > 0 || borderSize_.height() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(border_);
        p.drawRoundedRect(tip, kCornerRadius, kCornerRadius);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const QRectF inner = tip.adjusted(borderSize_.width(), borderSize_.height(),
                                      -borderSize_.width(), -borderSize_.height());
    const double innerRadius = std::max(1, kCornerRadius - borderSize_.width() / 2);
    p.drawRoundedRect(inner, innerRadius, innerRadius);
}

QString SuperTooltip::footerHtml(const QString& markup) {
    static const QRegularExpression link(QStringLiteral("<a msg=([^>]*)>(.*?)</a>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    auto plain = [](const QString& text) {
        return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    // A line break at the very end closes the footer's only line; it adds no empty line.
    QString source = markup;
    while (source.endsWith(QLatin1Char('\n'))) source.chop(1);
    QString html;
    qsizetype from = 0;
    for (auto it = link.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        html += plain(source.mid(from, match.capturedStart() - from));
        html += QStringLiteral("<a href=\"%1%2\">%3</a>")
                    .arg(QLatin1String(kLinkScheme), match.captured(1).toHtmlEscaped(),
                         plain(match.captured(2)));
        from = match.capturedEnd();
    }
    html += plain(source.mid(from));
    return html;
}

}  // namespace tarvex::deco
