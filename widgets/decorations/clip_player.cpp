// The clip player: a ticker steps through the frames of the clip catalogue.
#include "widgets/decorations/clip_player.h"

#include <QPainter>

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
    updateGeometry();
    showFrame(0);
    return true;
}

void ClipPlayer::play() {
    if (clip_ == 0)
        return;
    showFrame(std::min(kLoopStartFrame, frameCount_ - 1));
    ticker_->start(frameTime_);
}

void ClipPlayer::stop() {
    ticker_->stop();
}

void ClipPlayer::closeClip() {
    ticker_->stop();
    clip_ = 0;
    frameCount_ = 0;
    frame_ = 0;
    update();
}

QSize ClipPlayer::sizeHint() const {
    return clip_ != 0 ? naturalSize_ : kEmptySize;
}

void ClipPlayer::paintEvent(QPaintEvent*) {
    if (clip_ == 0)
        return;
    QPainter painter(this);
    drawClipFrame(painter, clip_, frame_, QRectF(rect()));
}

void ClipPlayer::showFrame(int frame) {
    frame_ = frame;
    update();
    emit frameShown(frame);
}

void ClipPlayer::advance() {
    const int next = frame_ + 1;
    showFrame(next < frameCount_ ? next : std::min(kLoopStartFrame, frameCount_ - 1));
}

}  // namespace tarvex::deco
