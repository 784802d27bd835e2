// The twelve animal clips: each animal, from the colour emoji font, moves as it does in life
// (the horse gallops, the rabbit hops, the whale swims, the monkey swings...) over a little
// scene drawn around it.
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "widgets/decorations/clip_drawing.h"
#include "widgets/decorations/clips.h"

namespace tarvex::deco::clipart {

namespace {
constexpr double kTurn = 2.0 * std::numbers::pi;

enum class Motion { Gallop, Walk, Scurry, Hop, Swim, Slither, Swing, Peck };

struct Animal {
    int clip;
    char32_t emoji;
    Motion motion;
};

constexpr std::array<Animal, 12> kAnimals{{
    {kRatClip, U'\U0001F400', Motion::Scurry},
    {kOxClip, U'\U0001F402', Motion::Walk},
    {kLeopardClip, U'\U0001F406', Motion::Gallop},
    {kRabbitClip, U'\U0001F407', Motion::Hop},
    {kWhaleClip, U'\U0001F40B', Motion::Swim},
    {kSnakeClip, U'\U0001F40D', Motion::Slither},
    {kHorseClip, U'\U0001F40E', Motion::Gallop},
    {kSheepClip, U'\U0001F411', Motion::Walk},
    {kMonkeyClip, U'\U0001F412', Motion::Swing},
    {kHenClip, U'\U0001F414', Motion::Peck},
    {kDogClip, U'\U0001F415', Motion::Gallop},
    {kPigClip, U'\U0001F416', Motion::Walk},
}};

const Animal* findAnimal(int clip) {
    const auto it = std::find_if(kAnimals.begin(), kAnimals.end(),
                                 [clip](const Animal& a) { return a.clip == clip; });
    return it == kAnimals.end() ? nullptr : &*it;
}

// The emoji drawn once into an image of pixels × pixels, kept for the next frames.
QImage emojiImage(char32_t emoji, int pixels) {
    static QHash<quint64, QImage> cache;
    const quint64 key = (static_cast<quint64>(emoji) << 16) | static_cast<quint64>(pixels);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // A few sizes serve a player at a time; a resized player starts the collection afresh.
    constexpr qsizetype kCachedImages = 96;
    if (cache.size() >= kCachedImages)
        cache.clear();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The font's glyphs fill about four fifths of their em square.
    font.setPixelSize(static_cast<int>(pixels * 0.82));
    p.setFont(font);
    p.drawText(QRect(0, 0, pixels, pixels), Qt::AlignCenter, QString::fromUcs4(&emoji, 1));
    p.end();
    cache.insert(key, image);
    return image;
}

// The device pixels one unit of the painter's current drawing covers, the screen's pixel
// density included.
double deviceScale(const QPainter& p) {
    const QTransform t = p.combinedTransform();
    const double density = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return std::max(1.0, std::hypot(t.m11(), t.m12()) * density);
}

// Draws the animal in the square of the given centre and side, as an image sharp at the
// painter's resolution.
void drawEmoji(QPainter& p, char32_t emoji, QPointF centre, double side) {
    const int pixels = std::clamp(static_cast<int>(std::ceil(side * deviceScale(p))), 8, 512);
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                emojiImage(emoji, pixels));
}

void drawShadow(QPainter& p, QPointF centre, double width, double darkness) {
    QRadialGradient shade(centre, width / 2);
    shade.setColorAt(0.0, QColor(40, 50, 70, static_cast<int>(110 * darkness)));
    shade.setColorAt(1.0, QColor(40, 50, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.save();
    p.translate(centre);
    p.scale(1.0, 0.22);
    p.drawEllipse(QPointF(0, 0), width / 2, width / 2);
    p.restore();
}

// Grass tufts and pebbles passing under a running animal; speed is in widths per loop.
void drawPassingGround(QPainter& p, QSizeF size, double groundY, double phase, int speed) {
    p.setPen(QPen(QColor(150, 170, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, groundY), QPointF(size.width() - 4, groundY));
    constexpr int kMarks = 4;
    for (int mark = 0; mark < kMarks; ++mark) {
        double x = std::fmod((mark + phase * speed) / kMarks, 1.0) * (size.width() + 16) - 8;
        p.setPen(QPen(QColor(110, 160, 80), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, groundY), QPointF(x - 2, groundY - 5));
        p.drawLine(QPointF(x, groundY), QPointF(x + 1, groundY - 6));
        p.drawLine(QPointF(x, groundY), QPointF(x + 3, groundY - 4));
        const double pebble = std::fmod(x + size.width() / 2 + 8, size.width() + 16) - 8;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 160, 140));
        p.drawEllipse(QPointF(pebble, groundY + 3), 1.6, 1.1);
    }
}

void drawWater(QPainter& p, QSizeF size, double level, double phase) {
    QPainterPath sea;
    sea.moveTo(0, size.height());
    for (double x = 0; x <= size.width(); x += 2) {
        sea.lineTo(x, level + 2.5 * std::sin(x / size.width() * 2 * kTurn - phase * kTurn));
    }
    sea.lineTo(size.width(), size.height());
    sea.closeSubpath();
    QLinearGradient deep(0, level, 0, size.height());
    deep.setColorAt(0.0, QColor(70, 160, 230, 210));
    deep.setColorAt(1.0, QColor(20, 80, 170, 230));
    p.setPen(QPen(QColor(220, 240, 255), 1.2));
    p.setBrush(deep);
    p.drawPath(sea);
}

void drawGallop(QPainter& p, const Animal& a, QSizeF size, double phase, int strides, double lift,
                double speed) {
    const double groundY = size.height() * 0.84;
    const double up = std::abs(std::sin(phase * strides * std::numbers::pi)) * lift;
    const double side = size.width() * 0.74;
    drawPassingGround(p, size, groundY, phase, static_cast<int>(speed));
    drawShadow(p, QPointF(size.width() / 2, groundY), side * (0.8 - up / size.height()), 1.0);
    p.save();
    const QPointF centre(size.width() / 2, groundY - side * 0.42 - up);
    p.translate(centre);
    p.rotate(4.0 * std::sin(phase * strides * kTurn));
    drawEmoji(p, a.emoji, QPointF(0, 0), side);
    p.restore();
}

void drawHop(QPainter& p, const Animal& a, QSizeF size, double phase) {
    constexpr int kHops = 2;
    const double groundY = size.height() * 0.86;
    const double hop = std::fmod(phase * kHops, 1.0);
    // Up and down along a parabola for most of each hop, then a short squat on landing.
    constexpr double kAir = 0.75;
    const double height = hop < kAir ? 4.0 * (hop / kAir) * (1.0 - hop / kAir) * 24.0 : 0.0;
    const double squash =
        hop < kAir ? 1.0 : 1.0 - 0.12 * std::sin((hop - kAir) / (1 - kAir) * std::numbers::pi);
    const double side = size.width() * 0.66;
    p.setPen(QPen(QColor(150, 170, 120), 1.2));
    p.drawLine(QPointF(6, groundY), QPointF(size.width() - 6, groundY));
    drawShadow(p, QPointF(size.width() / 2, groundY), side * (0.85 - height / 60.0), 1.0);
    p.save();
    p.translate(size.width() / 2, groundY - height);
    p.scale(1.0 + (1.0 - squash) * 0.6, squash);
    p.rotate(hop < kAir ? -10.0 * std::cos(hop / kAir * std::numbers::pi) : 0.0);
    drawEmoji(p, a.emoji, QPointF(0, -side * 0.45), side);
    p.restore();
}

void drawSwim(QPainter& p, const Animal& a, QSizeF size, double phase) {
    const double side = size.width() * 0.72;
    const double rise = 5.0 * std::sin(phase * kTurn);
    const double level = size.height() * 0.68;
    // The spout rises while the whale is near the surface.
    const double spout = std::max(0.0, std::sin(phase * kTurn));
    if (spout > 0.05) {
        p.setPen(Qt::NoPen);
        const QPointF top(size.width() * 0.42, level - side * 0.5 - rise);
        for (int drop = 0; drop < 5; ++drop) {
            const double spread = (drop - 2) * 4.0 * spout;
            const double height = spout * (14 + 3 * (2 - std::abs(drop - 2)));
            p.setBrush(QColor(160, 210, 255, static_cast<int>(200 * spout)));
            p.drawEllipse(top + QPointF(spread, -height), 2.2, 2.8);
        }
    }
    p.save();
    p.translate(size.width() / 2, level - side * 0.22 - rise);
    p.rotate(-6.0 * std::cos(phase * kTurn));
    drawEmoji(p, a.emoji, QPointF(0, 0), side);
    p.restore();
    drawWater(p, size, level + 6, phase);
}

void drawSlither(QPainter& p, const Animal& a, QSizeF size, double phase) {
    const double side = size.width() * 0.8;
    const int pixels = std::clamp(static_cast<int>(std::ceil(side * deviceScale(p))), 8, 512);
    const QImage snake = emojiImage(a.emoji, pixels);
    const double groundY = size.height() * 0.9;
    drawShadow(p, QPointF(size.width() / 2, groundY), side * 0.8, 0.8);
    // Each band of the picture sways sideways, the wave running up the body.
    constexpr int kBands = 24;
    const QRectF box(size.width() / 2 - side / 2, groundY - side * 0.95, side, side);
    for (int band = 0; band < kBands; ++band) {
        const double top = static_cast<double>(band) / kBands;
        const double sway = 3.5 * (1.0 - top) * std::sin(top * 1.5 * kTurn + phase * kTurn);
        const QRectF source(0, top * pixels, pixels, static_cast<double>(pixels) / kBands + 1);
        const QRectF target(box.x() + sway, box.y() + top * side, side,
                            side / kBands + 1.0 / deviceScale(p));
        p.drawImage(target, snake, source);
    }
}

void drawSwing(QPainter& p, const Animal& a, QSizeF size, double phase) {
    const double branchY = size.height() * 0.12;
    QLinearGradient bark(0, branchY - 4, 0, branchY + 4);
    bark.setColorAt(0.0, QColor(150, 100, 60));
    bark.setColorAt(1.0, QColor(96, 60, 30));
    p.setPen(QPen(QColor(80, 50, 25), 1.0));
    p.setBrush(bark);
    p.drawRoundedRect(QRectF(2, branchY - 4, size.width() - 4, 8), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 170, 70));
    p.drawEllipse(QPointF(size.width() * 0.18, branchY - 5), 7, 3.5);
    p.drawEllipse(QPointF(size.width() * 0.84, branchY - 4), 6, 3);

    const QPointF pivot(size.width() / 2, branchY + 2);
    const double angle = 22.0 * std::sin(phase * kTurn);
    const double side = size.width() * 0.6;
    const double vine = size.height() * 0.3;
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(QPen(QColor(70, 130, 50), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, vine));
    drawEmoji(p, a.emoji, QPointF(0, vine + side * 0.38), side);
    p.restore();
}

void drawPeck(QPainter& p, const Animal& a, QSizeF size, double phase) {
    constexpr int kPecks = 2;
    const double groundY = size.height() * 0.86;
    const double side = size.width() * 0.7;
    // A quick dip of the body each half loop, resting upright in between.
    const double beat = std::fmod(phase * kPecks, 1.0);
    const double dip = beat < 0.35 ? std::sin(beat / 0.35 * std::numbers::pi) : 0.0;
    p.setPen(QPen(QColor(150, 170, 120), 1.2));
    p.drawLine(QPointF(6, groundY), QPointF(size.width() - 6, groundY));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 60));
    constexpr std::array<double, 5> kGrains{0.12, 0.2, 0.27, 0.8, 0.88};
    for (std::size_t i = 0; i < kGrains.size(); ++i) {
        p.drawEllipse(QPointF(size.width() * kGrains[i], groundY + 2 - (i % 2)), 1.5, 1.1);
    }
    drawShadow(p, QPointF(size.width() / 2, groundY), side * 0.8, 1.0);
    // Between the pecks the hen shuffles to and fro.
    const double shuffle = 3.0 * std::sin(phase * kTurn);
    p.save();
    p.translate(size.width() / 2 + side * 0.1 + shuffle, groundY);
    p.rotate(-28.0 * dip);
    drawEmoji(p, a.emoji, QPointF(-side * 0.1, -side * 0.47), side);
    p.restore();
}
}  // namespace

bool isAnimalClip(int clip) {
    return findAnimal(clip) != nullptr;
}

void drawAnimalClip(QPainter& p, int clip, double phase, QSizeF size) {
    const Animal* animal = findAnimal(clip);
    if (!animal)
        return;
    constexpr int kGallopStrides = 4;
    constexpr int kWalkSteps = 4;
    constexpr int kScurrySteps = 8;
    switch (animal->motion) {
        case Motion::Gallop:
            drawGallop(p, *animal, size, phase, kGallopStrides, 9.0, 3);
            break;
        case Motion::Walk:
            drawGallop(p, *animal, size, phase, kWalkSteps, 2.5, 1);
            break;
        case Motion::Scurry:
            drawGallop(p, *animal, size, phase, kScurrySteps, 2.0, 2);
            break;
        case Motion::Hop:
            drawHop(p, *animal, size, phase);
            break;
        case Motion::Swim:
            drawSwim(p, *animal, size, phase);
            break;
        case Motion::Slither:
            drawSlither(p, *animal, size, phase);
            break;
        case Motion::Swing:
            drawSwing(p, *animal, size, phase);
            break;
        case Motion::Peck:
            drawPeck(p, *animal, size, phase);
            break;
    }
}

}  // namespace tarvex::deco::clipart
