// The clip catalogue: the format of every clip and the scaling of its frames into a box.
#include "widgets/decorations/clips.h"

#include <algorithm>

#include "widgets/decorations/clip_drawing.h"

namespace tarvex::deco {

namespace {
constexpr ClipFormat kMainFormat{{47, 47}, 11, 20};
constexpr ClipFormat kAnimalFormat{{96, 96}, 25, 70};
constexpr ClipFormat kZodiacFormat{{320, 240}, 61, 100};
constexpr int kFirstClip = 198;
constexpr int kLastClip = 279;
}  // namespace

namespace clipart {
double loopPhase(int frame, int frameCount) {
    const int loopLength = frameCount - 1;
    if (frame <= 0 || loopLength <= 0)
        return 0.0;
    return static_cast<double>((frame - 1) % loopLength) / loopLength;
}
}  // namespace clipart

std::optional<ClipFormat> clipFormat(int clip) {
    if (clip == kMainWindowClip)
        return kMainFormat;
    if (clipart::isAnimalClip(clip))
        return kAnimalFormat;
    if (clipart::isZodiacClip(clip))
        return kZodiacFormat;
    return std::nullopt;
}

std::vector<int> clipNumbers() {
    std::vector<int> numbers;
    for (int clip = kFirstClip; clip <= kLastClip; ++clip) {
        if (clipFormat(clip))
            numbers.push_back(clip);
    }
    return numbers;
}

void drawClipFrame(QPainter& painter, int clip, int frame, const QRectF& area) {
    const std::optional<ClipFormat> format = clipFormat(clip);
    if (!format || area.isEmpty())
        return;
    const QSizeF natural = format->size;
    const double scale = std::min(area.width() / natural.width(), area.height() / natural.height());
    const QSizeF shown = natural * scale;
    painter.save();
    painter.translate(area.x() + (area.width() - shown.width()) / 2.0,
                      area.y() + (area.height() - shown.height()) / 2.0);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), natural));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double phase =
        clipart::loopPhase(std::clamp(frame, 0, format->frameCount - 1), format->frameCount);
    if (clip == kMainWindowClip) {
        clipart::drawMainClip(painter, phase, natural);
    } else if (clipart::isAnimalClip(clip)) {
        clipart::drawAnimalClip(painter, clip, phase, natural);
    } else {
        clipart::drawZodiacClip(painter, clip, phase, natural);
    }
    painter.restore();
}

}  // namespace tarvex::deco
