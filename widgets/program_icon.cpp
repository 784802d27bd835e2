// The icons: a calendar leaf with a blue band, a golden sun and a crescent moon, the three
// calendars the program converts between. The tray's icon is the same leaf, bolder and without
// the rings, to read well at 16 to 32 pixels.
#include "widgets/program_icon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "widgets/icon_colours.h"

namespace tarvex::widgets {

namespace {

using namespace icon_colours;

// The sizes a window's icon offers the window manager, which are all drawn as the window maps;
// the desktop's launchers take the shipped icon files, and any other size is drawn on demand.
constexpr std::array<int, 7> kListedSizes = {16, 22, 24, 32, 48, 64, 128};
constexpr int kSunRays = 12;

const QColor kSunInner(255, 222, 89);
const QColor kSunOuter(242, 148, 20);
const QColor kMoon(28, 62, 140);
const QColor kRing(112, 126, 150);

void drawLeaf(QPainter& p, double s, bool tray) {
    const double margin = tray ? s * 0.04 : s * 0.08;
    const QRectF leaf(margin, tray ? margin : s * 0.14, s - 2 * margin,
                      s - margin - (tray ? margin : s * 0.14));
    const double radius = s * 0.12;
    QPainterPath outline;
    outline.addRoundedRect(leaf, radius, radius);

    QLinearGradient body(leaf.topLeft(), leaf.bottomLeft());
    body.setColorAt(0, kLeafTop);
    body.setColorAt(1, kLeafBottom);
    p.fillPath(outline, body);

    // The band across the top of the leaf.
    const QRectF bandRect(leaf.left(), leaf.top(), leaf.width(), leaf.height() * 0.3);
    QPainterPath band;
    band.addRect(bandRect);
    QLinearGradient bandFill(bandRect.topLeft(), bandRect.bottomLeft());
    bandFill.setColorAt(0, kBandTop);
    bandFill.setColorAt(1, kBandBottom);
    p.fillPath(band.intersected(outline), bandFill);

    p.setPen(QPen(kOutline, std::max(1.0, s * (tray ? 0.06 : 0.035))));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    if (!tray && s >= 32) {
        // Two binding rings over the band's upper edge.
        p.setPen(QPen(kRing, s * 0.045, Qt::SolidLine, Qt::RoundCap));
        for (double x : {0.32, 0.68}) {
            p.drawLine(QPointF(s * x, s * 0.07), QPointF(s * x, leaf.top() + s * 0.09));
        }
    }
}

void drawSun(QPainter& p, QPointF centre, double r, bool rays) {
    if (rays) {
        p.setPen(QPen(kSunOuter, std::max(1.0, r * 0.22), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < kSunRays; ++i) {
            const double a = 2 * std::numbers::pi * i / kSunRays;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(centre + dir * r * 1.25, centre + dir * r * 1.6);
        }
    }
    QRadialGradient fill(centre, r);
    fill.setColorAt(0, kSunInner);
    fill.setColorAt(1, kSunOuter);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, r, r);
}

void drawMoon(QPainter& p, QPointF centre, double r) {
    QPainterPath disk;
    disk.addEllipse(centre, r, r);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(r * 0.55, -r * 0.3), r * 0.92, r * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(kMoon);
    p.drawPath(disk.subtracted(bite));
}

}  // namespace

void PaintProgramIcon(QPainter& p, IconId id, int size) {
    const bool tray = id == IconId::Tray;
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    drawLeaf(p, s, tray);
    const double bodyTop = tray ? s * 0.34 : s * 0.42;
    const double bodyMid = (bodyTop + s * 0.92) / 2;
    const bool small = size < 32;
    drawSun(p, QPointF(s * 0.36, bodyMid), s * (small ? 0.15 : 0.13), !small);
    drawMoon(p, QPointF(s * 0.68, bodyMid), s * (small ? 0.17 : 0.15));
}

QPixmap DrawProgramIcon(IconId id, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintProgramIcon(p, id, size);
    return pixmap;
}

namespace {

// Draws each size the first time something asks for it and keeps it: a window's icon is handed
// to the window manager at the sizes listed, the tray asks for its own, and the About box's
// large picture is drawn when it opens, not at the program's start.
class ProgramIconEngine final : public QIconEngine {
  public:
    explicit ProgramIconEngine(IconId id) : id_(id) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        auto drawn = drawn_.find(side);
        if (drawn == drawn_.end())
            drawn = drawn_.emplace(side, DrawProgramIcon(id_, side)).first;
        return drawn->second;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kListedSizes) sizes.push_back(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("tarvex-program-icon"); }

  private:
    IconId id_;
    std::map<int, QPixmap> drawn_;
};

}  // namespace

const QIcon& ProgramIcon(IconId id) {
    // Each is kept to the end of the program, past the application object, so never destroyed.
    if (id == IconId::Tray) {
        static const QIcon* const tray = new QIcon(new ProgramIconEngine(IconId::Tray));
        return *tray;
    }
    static const QIcon* const window = new QIcon(new ProgramIconEngine(IconId::Window));
    return *window;
}

}  // namespace tarvex::widgets
