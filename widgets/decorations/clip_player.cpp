// The clip player: a ticker steps through the frames of the clip catalogue, each drawn once into a
// picture and copied on every later showing.
#include "widgets/decorations/clip_player.h"

#include <QPainter>
#include <QShowEvent>

#include "platform/qt_ticker.h"
#include "widgets/decorations/clips.h"

namespace tarvex::deco {

namespace {
// The players loop from the second frame: the first is the still picture shown on opening.
constexpr int kLoopStartFrame = 1;
constexpr QSize kEmptySize{47, 47};
}  // namespace

ClipPlayer::ClipPlayer(QWidget* parent, std::unique_ptr<Ticker> ticker)
    : QWidget(parent), ticker_(ticker ? std::move(ticker) : std::make_unique<QtTicker>()) {
    ticker_->onTick([this] { advance(); });
}

bool ClipPlayer::open(int clip) {
    closeClip();
    const std::optional<ClipFormat> format = clipFormat(clip);
    if (!format)
        return false;
    clip_ = clip;
    frameCount_ = format->frameCount;
    naturalSize_ = format->size;
    frameTime_ = std::chrono::milliseconds(format->frameMs);
    frames_.assign(static_cast<std::size_t>(frameCount_), QPixmap());
    updateGeometry();
    showFrame(0);
    return true;
}

void ClipPlayer::play() {
    if (clip_ == 0)
        return;
    looping_ = true;
    showFrame(std::min(kLoopStartFrame, frameCount_ - 1));
    if (!hidden_)
        ticker_->start(frameTime_);
}

void ClipPlayer::stop() {
    looping_ = false;
    ticker_->stop();
}

void ClipPlayer::closeClip() {
    stop();
    clip_ = 0;
    frameCount_ = 0;
    frame_ = 0;
    frames_.clear();
    update();
}

QSize ClipPlayer::sizeHint() const {
    return clip_ != 0 ? naturalSize_ : kEmptySize;
}

void ClipPlayer::paintEvent(QPaintEvent*) {
    if (size().isEmpty())
        return;
    QPainter painter(this);
    if (clip_ != 0)
        painter.drawPixmap(0, 0, framePicture(frame_));
    else if (onWindowColour_)
        painter.fillRect(rect(), palette().window());
}

const QPixmap& ClipPlayer::framePicture(int frame) {
    const qreal ratio = devicePixelRatioF();
    if (framesSize_ != size() || framesRatio_ != ratio) {
        frames_.assign(static_cast<std::size_t>(frameCount_), QPixmap());
        framesSize_ = size();
        framesRatio_ = ratio;
    }
    QPixmap& picture = frames_[static_cast<std::size_t>(frame)];
    if (picture.isNull()) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(onWindowColour_ ? palette().color(QPalette::Window) : QColor(Qt::transparent));
        QPainter painter(&picture);
        drawClipFrame(painter, clip_, frame, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    return picture;
}

void ClipPlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    hidden_ = false;
    if (looping_)
        play();
}

void ClipPlayer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    hidden_ = true;
    ticker_->stop();
}

void ClipPlayer::setOnWindowColour(bool on) {
    onWindowColour_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, on);
    frames_.assign(frames_.size(), QPixmap());
    update();
}

void ClipPlayer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (onWindowColour_ && event->type() == QEvent::PaletteChange)
        frames_.assign(frames_.size(), QPixmap());
}

void ClipPlayer::showFrame(int frame) {
    frame_ = frame;
    // Painted at once when shown: a posted update would cost one more turn of the event loop
    // for every frame.
    if (isVisible())
        repaint();
    else
        update();
    emit frameShown(frame);
}

void ClipPlayer::advance() {
    const int next = frame_ + 1;
    showFrame(next < frameCount_ ? next : std::min(kLoopStartFrame, frameCount_ - 1));
}

}  // namespace tarvex::deco
