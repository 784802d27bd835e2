// Renders the contact sheet of every clip (clips.png) and the decorations side by side
// (decorations.png).
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "app/decorations/clips.h"
#include "screenshots/shot.h"

namespace {

constexpr int kFramesShown = 3;
constexpr int kGap = 10;
constexpr int kLabelHeight = 20;
constexpr qreal kSheetDensity = 1.5;

// Three frames spread over the loop: its first frame, one a third of the way and one near
// two thirds, so the motion shows.
std::array<int, kFramesShown> framesToShow(int frameCount) {
    return {1, 1 + (frameCount - 1) / 3, 1 + 2 * (frameCount - 1) / 3};
}

QSize cellSize(int clip) {
    const QSize natural = tarvex::deco::clipFormat(clip)->size;
    // The small emblem is shown twice its size, the zodiac pictures at three quarters.
    if (clip == tarvex::deco::kMainWindowClip)
        return natural * 2;
    if (natural.width() > 200)
        return natural * 3 / 4;
    return natural;
}

void renderClips(const QDir& out) {
    using namespace tarvex::deco;
    const std::vector<int> clips = clipNumbers();
    constexpr int kColumns = 3;
    // Blocks of one clip each: a label row above its three frames.
    int blockWidth = 0;
    int blockHeight = 0;
    for (int clip : clips) {
        const QSize cell = cellSize(clip);
        blockWidth = std::max(blockWidth, kFramesShown * cell.width() + (kFramesShown - 1) * 4);
        blockHeight = std::max(blockHeight, cell.height() + kLabelHeight);
    }
    const int rows = (static_cast<int>(clips.size()) + kColumns - 1) / kColumns;
    const QSize sheet(kColumns * (blockWidth + kGap) + kGap, rows * (blockHeight + kGap) + kGap);
    QImage image(sheet * kSheetDensity, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kSheetDensity);
    image.fill(QColor(242, 246, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const int clip = clips[i];
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const QPoint origin(kGap + column * (blockWidth + kGap), kGap + row * (blockHeight + kGap));
        p.setFont(font);
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRect(origin, QSize(blockWidth, kLabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("clip %1").arg(clip));
        const QSize cell = cellSize(clip);
        const auto frames = framesToShow(clipFormat(clip)->frameCount);
        for (int f = 0; f < kFramesShown; ++f) {
            const QRect box(origin + QPoint(f * (cell.width() + 4), kLabelHeight), cell);
            p.fillRect(box, clip >= kAriesClip && clip <= kCapricornusClip ? Qt::black : Qt::white);
            drawClipFrame(p, clip, frames[static_cast<std::size_t>(f)], box);
            p.setPen(QColor(190, 200, 215));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(box).adjusted(-0.5, -0.5, 0.5, 0.5));
        }
    }
    p.end();
    image.save(out.filePath(QStringLiteral("clips.png")));
}

tarvex::shots::Registration clipsShot{"clips", renderClips};

}  // namespace
