// Renders the contact sheet of every clip (clips.png) and the decorations side by side
// (decorations.png), both at a high pixel density.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

#include "screenshots/shot.h"
#include "widgets/decorations/analog_clock.h"
#include "widgets/decorations/clips.h"
#include "widgets/decorations/colour_list.h"
#include "widgets/decorations/palette.h"
#include "widgets/decorations/pictures.h"
#include "widgets/decorations/super_tooltip.h"
#include "widgets/decorations/window_animation.h"
#include "widgets/window_dressing.h"

namespace {

using namespace tarvex::deco;

constexpr int kFramesShown = 3;
constexpr int kGap = 12;
constexpr int kFrameGap = 4;
constexpr int kLabelHeight = 20;
constexpr qreal kDensity = 2.0;

// Three frames spread over the loop: its first, one a third of the way and one two thirds.
std::array<int, kFramesShown> framesToShow(int frameCount) {
    return {1, 1 + (frameCount - 1) / 3, 1 + 2 * (frameCount - 1) / 3};
}

bool isZodiac(int clip) {
    return clip >= kAriesClip && clip <= kCapricornusClip;
}

// The small emblem is shown at twice its size, the zodiac pictures at three quarters.
QSize cellSize(int clip) {
    const QSize natural = clipFormat(clip)->size;
    if (clip == kMainWindowClip)
        return natural * 2;
    if (isZodiac(clip))
        return natural * 3 / 4;
    return natural;
}

QImage sheetImage(QSize size) {
    QImage image(size * kDensity, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kDensity);
    image.fill(tarvex::widgets::kWindowBackground);
    return image;
}

// Lays out one group of clips in rows of blocks, each block the clip's number above its three
// frames; returns the height used.
int drawClipGroup(QPainter& p, const std::vector<int>& clips, int columns, int top) {
    QSize cell;
    for (int clip : clips) cell = cell.expandedTo(cellSize(clip));
    const QSize block(kFramesShown * cell.width() + (kFramesShown - 1) * kFrameGap,
                      cell.height() + kLabelHeight);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const int clip = clips[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QPoint origin(kGap + column * (block.width() + kGap),
                            top + row * (block.height() + kGap));
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRect(origin, QSize(block.width(), kLabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("clip %1").arg(clip));
        const auto frames = framesToShow(clipFormat(clip)->frameCount);
        for (int f = 0; f < kFramesShown; ++f) {
            const QRect box(origin + QPoint(f * (cell.width() + kFrameGap), kLabelHeight), cell);
            p.fillRect(box, isZodiac(clip) ? Qt::black : Qt::white);
            drawClipFrame(p, clip, frames[static_cast<std::size_t>(f)], box);
            p.setPen(QColor(190, 200, 215));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(box).adjusted(-0.5, -0.5, 0.5, 0.5));
        }
    }
    const int rows = (static_cast<int>(clips.size()) + columns - 1) / columns;
    return rows * (block.height() + kGap);
}

void renderClips(const QDir& out) {
    std::vector<int> small;
    std::vector<int> zodiac;
    for (int clip : clipNumbers()) (isZodiac(clip) ? zodiac : small).push_back(clip);
    constexpr int kSmallColumns = 4;
    constexpr int kZodiacColumns = 2;
    const QSize zodiacCell = cellSize(kAriesClip);
    const int width =
        kGap + kZodiacColumns * (kFramesShown * (zodiacCell.width() + kFrameGap) + kGap);
    const int smallRows = (static_cast<int>(small.size()) + kSmallColumns - 1) / kSmallColumns;
    const int zodiacRows = (static_cast<int>(zodiac.size()) + kZodiacColumns - 1) / kZodiacColumns;
    const int height = kGap + smallRows * (cellSize(kHorseClip).height() + kLabelHeight + kGap) +
                       kGap + zodiacRows * (zodiacCell.height() + kLabelHeight + kGap);
    QImage image = sheetImage(QSize(width, height));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int used = drawClipGroup(p, small, kSmallColumns, kGap);
    drawClipGroup(p, zodiac, kZodiacColumns, kGap + used + kGap);
    p.end();
    image.save(out.filePath(QStringLiteral("clips.png")));
}

// Draws widget as it shows on a screen of the sheet's density, at its place on the sheet.
void drawWidget(QPainter& p, QWidget& widget, QPoint at, qreal opacity = 1.0) {
    QImage picture(widget.size() * kDensity, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(kDensity);
    picture.fill(Qt::transparent);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    p.save();
    p.setOpacity(opacity);
    p.drawImage(at, picture);
    p.restore();
}

void drawCaption(QPainter& p, QPoint at, const QString& text) {
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 255));
    p.drawText(at, text);
}

void renderDecorations(const QDir& out) {
    constexpr std::array<const char*, kPaletteSize> kColourNames{
        "black",  "white", "maroon", "green", "olive",  "navy", "purple",  "teal",
        "silver", "gray",  "red",    "lime",  "yellow", "blue", "fuchsia", "aqua"};
    ColourList palette;
    palette.resize(220, 250);
    for (int i = 0; i < kPaletteSize; ++i) {
        const bool light = i == 1 || i == 8 || i == 11 || i == 12 || i == 15;
        palette.addLine(i, light ? 0 : 1, QStringLiteral("%1  %2").arg(i).arg(kColourNames[i]));
    }
    palette.addLine(16, 12, QStringLiteral("16 counts as black, on yellow"));
    palette.addLine(1, 10, QStringLiteral("white on red,\r\nCR LF as a blank"));

    ColourList columns;
    columns.resize(300, 250);
    columns.setColumnWidth(48);
    for (int year = 1; year <= 4622; ++year) {
        if ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) {
            columns.addLine(13, 1, QString::number(year));
        }
    }
    columns.scrollToTop();

    const QDateTime fixed(QDate(2024, 3, 20), QTime(10, 8, 36));
    AnalogClock clock(nullptr, [fixed] { return fixed; });
    clock.setAutoFillBackground(false);
    clock.setPictures(bitmap(kClockFaceBitmap, kDensity), bitmap(kDateWindowBitmap, kDensity));
    clock.resize(clock.naturalSize());
    clock.start();

    QWidget owner;
    SuperTooltip tip(&owner);
    tip.setHeader(QStringLiteral("Tarvex"));
    tip.setBody(QStringLiteral("The leap years of the Miladi calendar, from year 1 to 4622."));
    tip.setFooter(QStringLiteral("<a msg=F1>Save</a>\n"));
    tip.setSeparators(true, true);
    tip.setFooterPicture(bitmap(kSavePictureBitmap, kDensity));
    tip.setTipWidth(350);
    tip.setGradient(QColor(255, 254, 207), QColor(254, 248, 125), QColor(225, 119, 24));
    tip.setTextColour(Qt::black);
    tip.setShadow({QPoint(20, 20), 50, true, QSize(15, 15)});
    tip.setBorder(QColor(255, 0, 0), QSize(3, 3));
    constexpr int kTipTransparency = 30;
    tip.setTransparency(kTipTransparency);
    tip.setComposited(true);
    tip.ensurePolished();

    constexpr int kTop = 32;
    const QSize sheet(kGap * 5 + 220 + 300 + 170 + 40, kTop + 250 + kGap * 3 + tip.height() + 30);
    QImage image = sheetImage(sheet);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    int x = kGap;
    drawCaption(p, QPoint(x, 22), QStringLiteral("colour list"));
    drawWidget(p, palette, QPoint(x, kTop));
    x += 220 + kGap;
    drawCaption(p, QPoint(x, 22), QStringLiteral("colour list in columns"));
    drawWidget(p, columns, QPoint(x, kTop));
    x += 300 + kGap * 2;
    drawCaption(p, QPoint(x, 22), QStringLiteral("analog clock"));
    drawWidget(p, clock, QPoint(x, kTop));

    const int lowerTop = kTop + 250 + kGap * 3;
    drawCaption(p, QPoint(kGap, lowerTop - 8), QStringLiteral("super tooltip"));
    drawWidget(p, tip, QPoint(kGap, lowerTop), 1.0 - kTipTransparency / 100.0);

    const QRect window(kGap + 420, lowerTop, 280, tip.height() - 20);
    drawCaption(p, QPoint(window.x(), lowerTop - 8), QStringLiteral("window animation"));
    p.setPen(QPen(QColor(40, 80, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    for (const QRect& outline : WindowAnimation::outlines(window, 0.55, true)) {
        p.drawRect(QRectF(outline).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setPen(QPen(QColor(150, 160, 180), 1.0, Qt::DashLine));
    p.drawRect(QRectF(window).adjusted(0.5, 0.5, -0.5, -0.5));
    p.end();
    image.save(out.filePath(QStringLiteral("decorations.png")));
}

tarvex::shots::Registration clipsShot{"clips", renderClips};
tarvex::shots::Registration decorationsShot{"decorations", renderDecorations};

}  // namespace
