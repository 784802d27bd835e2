// The window animation: a frameless see-through window over the rectangle paints the
// outlines while a local event loop runs, and is destroyed when the zoom ends.
#include "widgets/decorations/window_animation.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tarvex::deco {

namespace {
constexpr int kFrameMs = 16;
constexpr int kLineWidth = 2;
constexpr int kTrailingOutlines = 4;
constexpr double kTrailStep = 0.09;
// The zoom starts from a rectangle this share of the full size.
constexpr double kStartScale = 0.08;

bool instantMode = false;

// The outlines are the window's shape (for desktops without a compositor) on a see-through
// background (for those that shape windows no other way), so nothing else of the screen is
// touched.
class OutlineOverlay : public QWidget {
  public:
    OutlineOverlay(const QRect& target, bool opening)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
          opening_(opening) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(target);
        setProgress(0.0);
    }

    void setProgress(double progress) {
        shapes_ = WindowAnimation::outlines(rect(), progress, opening_);
        QRegion shape;
        for (const QRect& outline : shapes_) shape += ring(outline);
        // An empty mask would show the whole window; one pixel in a corner shows nothing much.
        setMask(shape.isEmpty() ? QRegion(0, 0, 1, 1) : shape);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The leading outline is the strongest; the trail grows paler behind it. Drawn from
        // the palest so the leading one wins where they meet.
        for (std::size_t i = shapes_.size(); i-- > 0;) {
            const int pale = static_cast<int>(i) * 40;
            const QColor colour(40 + pale, 80 + pale, 170 + pale / 2);
            for (const QRect& piece : ring(shapes_[i])) p.fillRect(piece, colour);
        }
    }

  private:
    static QRegion ring(const QRect& outline) {
        return QRegion(outline) -
               QRegion(outline.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth));
    }

    bool opening_;
    std::vector<QRect> shapes_;
};
}  // namespace

void WindowAnimation::open(const QRect& rect) {
    play(rect, true);
}

void WindowAnimation::close(const QRect& rect) {
    play(rect, false);
}

void WindowAnimation::setInstant(bool instant) {
    instantMode = instant;
}

bool WindowAnimation::isInstant() {
    return instantMode;
}

std::vector<QRect> WindowAnimation::outlines(const QRect& rect, double progress, bool opening) {
    std::vector<QRect> shapes;
    const QPointF centre = QRectF(rect).center();
    for (int i = 0; i <= kTrailingOutlines; ++i) {
        const double at = std::clamp(progress, 0.0, 1.0) - i * kTrailStep;
        if (at < 0.0)
            break;
        // Opening grows from the middle to the full size, closing shrinks back; both ease
        // out, slowing as they end.
        const double eased = 1.0 - std::pow(1.0 - at, 2.0);
        const double share = opening ? eased : 1.0 - eased;
        const double scale = kStartScale + (1.0 - kStartScale) * share;
        const QSizeF size(rect.width() * scale, rect.height() * scale);
        shapes.push_back(
            QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size).toAlignedRect() &
            rect);
    }
    return shapes;
}

void WindowAnimation::play(const QRect& rect, bool opening) {
    if (instantMode || rect.isEmpty())
        return;
    OutlineOverlay overlay(rect, opening);
    overlay.show();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer frames;
    frames.setInterval(kFrameMs);
    QObject::connect(&frames, &QTimer::timeout, &loop, [&] {
        const double progress = std::min(1.0, clock.elapsed() / static_cast<double>(kDurationMs));
        overlay.setProgress(progress);
        if (progress >= 1.0)
            loop.quit();
    });
    frames.start();
    // The animation holds the window's thread: no input reaches the program while it plays.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    overlay.hide();
}

}  // namespace tarvex::deco
