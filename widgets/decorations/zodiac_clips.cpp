// The zodiac clips: the main stars of each constellation at their real right ascension and
// declination, projected onto the picture, on a black sky; the stars twinkle and the figure's
// lines draw themselves in, stay a while and fade before the next round.
#include <QFont>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "widgets/decorations/clip_drawing.h"
#include "widgets/decorations/clips.h"

namespace tarvex::deco::clipart {

namespace {
constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kHourAngle = 15.0 * kDegree;

// The colour of a star's glow by its kind: the cool red giants glow orange, the hot ones blue.
enum class Glow { White, Orange, Red, Blue };

struct Star {
    double raHours;  // right ascension, J2000, in hours
    double decDegrees;
    double magnitude;
    Glow glow = Glow::White;
};

struct Figure {
    int clip;
    const char* name;
    std::vector<Star> stars;
    std::vector<std::pair<int, int>> lines;  // indexes into stars
};

const std::vector<Figure>& figures() {
    static const std::vector<Figure> all{
        {kAriesClip,
         "Aries",
         {
             {2.119, 23.46, 2.0, Glow::Orange},  // 0 Hamal
             {1.911, 20.81, 2.6},                // 1 Sheratan
             {1.892, 19.29, 3.9},                // 2 Mesarthim
             {2.833, 27.26, 3.6},                // 3 41 Arietis
         },
         {{2, 1}, {1, 0}, {0, 3}}},
        {kTaurusClip,
         "Taurus",
         {
             {4.599, 16.51, 0.9, Glow::Orange},  // 0 Aldebaran
             {5.438, 28.61, 1.7, Glow::Blue},    // 1 Elnath
             {5.627, 21.14, 3.0},                // 2 zeta
             {4.330, 15.63, 3.7},                // 3 gamma
             {4.382, 17.54, 3.8},                // 4 delta
             {4.477, 19.18, 3.5},                // 5 epsilon
             {4.478, 15.87, 3.4},                // 6 theta
             {4.011, 12.49, 3.5},                // 7 lambda
             {3.413, 9.03, 3.6},                 // 8 omicron
             {3.452, 9.73, 3.7},                 // 9 xi
             {3.791, 24.11, 2.9, Glow::Blue},    // 10 Alcyone (Pleiades)
             {3.819, 24.05, 3.6},                // 11 Atlas
             {3.749, 24.11, 3.7},                // 12 Electra
             {3.763, 24.37, 3.9},                // 13 Maia
             {3.772, 23.95, 4.2},                // 14 Merope
             {3.753, 24.47, 4.3},                // 15 Taygeta
         },
         {{2, 0}, {0, 6}, {6, 3}, {3, 4}, {4, 5}, {5, 1}, {3, 7}, {7, 9}, {9, 8}}},
        {kGeminiClip,
         "Gemini",
         {
             {7.577, 31.89, 1.6, Glow::Blue},    // 0 Castor
             {7.755, 28.03, 1.1, Glow::Orange},  // 1 Pollux
             {6.629, 16.40, 1.9},                // 2 Alhena
             {6.732, 25.13, 3.0},                // 3 Mebsuta
             {6.383, 22.51, 2.9},                // 4 Tejat
             {6.248, 22.51, 3.3},                // 5 Propus
             {7.335, 21.98, 3.5},                // 6 Wasat
             {7.068, 20.57, 3.9},                // 7 Mekbuda
             {7.185, 30.25, 4.4},                // 8 tau
             {6.880, 33.96, 3.6},                // 9 theta
             {7.428, 27.80, 3.8},                // 10 iota
             {7.598, 26.90, 4.1},                // 11 upsilon
             {7.740, 24.40, 3.6},                // 12 kappa
             {6.755, 12.90, 3.4},                // 13 xi
             {7.302, 16.54, 3.6},                // 14 lambda
         },
         {{0, 8},
          {8, 3},
          {3, 4},
          {4, 5},
          {8, 9},
          {8, 10},
          {10, 11},
          {11, 1},
          {11, 6},
          {6, 7},
          {7, 2},
          {6, 14},
          {14, 13},
          {1, 12}}},
        {kCancerClip,
         "Cancer",
         {
             {8.275, 9.19, 3.5, Glow::Orange},  // 0 Tarf
             {8.745, 18.15, 3.9},               // 1 Asellus Australis
             {8.721, 21.47, 4.7},               // 2 Asellus Borealis
             {8.778, 28.76, 4.0},               // 3 iota
             {8.975, 11.86, 4.3},               // 4 Acubens
             {8.667, 19.67, 6.3},               // 5 Praesepe
             {8.690, 19.95, 6.6},               // 6 Praesepe
             {8.650, 19.45, 6.5},               // 7 Praesepe
             {8.676, 19.30, 6.7},               // 8 Praesepe
         },
         {{0, 1}, {1, 2}, {2, 3}, {1, 4}}},
        {kLeoClip,
         "Leo",
         {
             {10.139, 11.97, 1.4, Glow::Blue},    // 0 Regulus
             {10.122, 16.76, 3.5},                // 1 eta
             {10.333, 19.84, 2.1, Glow::Orange},  // 2 Algieba
             {10.278, 23.42, 3.4},                // 3 Adhafera
             {9.880, 26.01, 3.9},                 // 4 Rasalas
             {9.764, 23.77, 3.0},                 // 5 epsilon
             {11.235, 20.52, 2.6},                // 6 Zosma
             {11.237, 15.43, 3.3},                // 7 Chertan
             {11.818, 14.57, 2.1},                // 8 Denebola
         },
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 6}, {6, 8}, {8, 7}, {7, 0}, {6, 7}}},
        {kVirgoClip,
         "Virgo",
         {
             {13.420, -11.16, 1.0, Glow::Blue},  // 0 Spica
             {12.694, -1.45, 2.7},               // 1 Porrima
             {12.332, -0.67, 3.9},               // 2 Zaniah
             {11.845, 1.76, 3.6},                // 3 Zavijava
             {12.927, 3.40, 3.4},                // 4 Minelauva
             {13.036, 10.96, 2.8},               // 5 Vindemiatrix
             {13.578, -0.60, 3.4},               // 6 Heze
             {13.165, -5.54, 4.4},               // 7 theta
             {14.267, -6.00, 4.1},               // 8 iota
             {14.718, -5.66, 3.9},               // 9 mu
             {14.027, 1.54, 4.3},                // 10 tau
             {14.771, 1.89, 3.7},                // 11 109 Virginis
         },
         {{3, 2},
          {2, 1},
          {1, 4},
          {4, 5},
          {1, 7},
          {7, 0},
          {4, 6},
          {6, 0},
          {6, 10},
          {10, 11},
          {0, 8},
          {8, 9}}},
        {kLibraScorpiusClip,
         "Libra  \u00B7  Scorpius",
         {
             {14.848, -16.04, 2.8},                // 0 Zubenelgenubi
             {15.283, -9.38, 2.6},                 // 1 Zubeneschamali
             {15.592, -14.79, 3.9},                // 2 gamma Librae
             {15.068, -25.28, 3.3},                // 3 sigma Librae
             {15.617, -28.14, 3.6},                // 4 upsilon Librae
             {15.644, -29.78, 3.7},                // 5 tau Librae
             {16.490, -26.43, 1.0, Glow::Red},     // 6 Antares
             {16.091, -19.81, 2.6, Glow::Blue},    // 7 Acrab
             {16.006, -22.62, 2.3, Glow::Blue},    // 8 Dschubba
             {15.981, -26.11, 2.9},                // 9 pi Scorpii
             {15.948, -29.21, 3.9},                // 10 rho Scorpii
             {16.353, -25.59, 2.9},                // 11 sigma Scorpii
             {16.598, -28.22, 2.8},                // 12 tau Scorpii
             {16.836, -34.29, 2.3},                // 13 epsilon Scorpii
             {16.865, -38.05, 3.0},                // 14 mu Scorpii
             {16.910, -42.36, 3.6},                // 15 zeta Scorpii
             {17.203, -43.24, 3.3},                // 16 eta Scorpii
             {17.622, -43.00, 1.9, Glow::Orange},  // 17 Sargas
             {17.793, -40.13, 3.0},                // 18 iota Scorpii
             {17.708, -39.03, 2.4},                // 19 kappa Scorpii
             {17.560, -37.10, 1.6, Glow::Blue},    // 20 Shaula
             {17.513, -37.30, 2.7},                // 21 Lesath
         },
         {{3, 0},   {0, 1},   {1, 2},   {2, 0},   {2, 4},   {4, 5},   {7, 8},
          {8, 9},   {9, 10},  {8, 11},  {11, 6},  {6, 12},  {12, 13}, {13, 14},
          {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20}, {20, 21}}},
        {kSagittariusClip,
         "Sagittarius",
         {
             {18.403, -34.38, 1.8, Glow::Blue},  // 0 Kaus Australis
             {18.350, -29.83, 2.7},              // 1 Kaus Media
             {18.466, -25.42, 2.8},              // 2 Kaus Borealis
             {18.761, -26.99, 3.2},              // 3 phi
             {18.921, -26.30, 2.0, Glow::Blue},  // 4 Nunki
             {19.115, -27.67, 3.3},              // 5 tau
             {19.044, -29.88, 2.6},              // 6 Ascella
             {18.097, -30.42, 3.0},              // 7 Alnasl
             {18.229, -21.06, 3.8},              // 8 mu
             {18.294, -36.76, 3.1},              // 9 eta
         },
         {{7, 1},
          {1, 0},
          {0, 7},
          {1, 2},
          {2, 3},
          {3, 1},
          {3, 4},
          {4, 5},
          {5, 6},
          {6, 3},
          {6, 0},
          {2, 8},
          {0, 9}}},
        {kCapricornusClip,
         "Capricornus",
         {
             {20.300, -12.54, 3.6},                // 0 Algedi
             {20.350, -14.78, 3.1, Glow::Orange},  // 1 Dabih
             {20.768, -25.27, 4.1},                // 2 psi
             {20.864, -26.92, 4.1},                // 3 omega
             {21.444, -22.41, 3.7},                // 4 zeta
             {21.784, -16.13, 2.9},                // 5 Deneb Algedi
             {21.668, -16.66, 3.7},                // 6 Nashira
             {21.371, -16.83, 4.3},                // 7 iota
             {21.099, -17.23, 4.1},                // 8 theta
         },
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}}},
        {kAquariusClip,
         "Aquarius",
         {
             {22.097, -0.32, 3.0, Glow::Orange},  // 0 Sadalmelik
             {21.526, -5.57, 2.9, Glow::Orange},  // 1 Sadalsuud
             {20.795, -9.50, 3.8},                // 2 Albali
             {22.361, -1.39, 3.8},                // 3 gamma
             {22.481, -0.02, 3.7},                // 4 zeta
             {22.589, -0.12, 4.0},                // 5 eta
             {22.421, 1.38, 4.7},                 // 6 pi
             {22.281, -7.78, 4.2},                // 7 theta
             {22.877, -7.58, 3.7},                // 8 lambda
             {22.911, -15.82, 3.3},               // 9 Skat
             {22.827, -13.59, 4.0},               // 10 tau
             {23.238, -6.05, 4.2},                // 11 phi
             {23.265, -9.09, 4.4},                // 12 psi
             {23.157, -21.17, 3.7},               // 13 88 Aquarii
             {23.382, -20.10, 3.9},               // 14 98 Aquarii
         },
         {{2, 1},
          {1, 0},
          {0, 3},
          {3, 4},
          {4, 5},
          {4, 6},
          {6, 0},
          {0, 7},
          {7, 8},
          {8, 10},
          {10, 9},
          {8, 11},
          {11, 12},
          {12, 14},
          {14, 13}}},
        {kPiscesClip,
         "Pisces",
         {
             {2.034, 2.76, 3.8},   // 0 Alrescha
             {1.757, 9.16, 4.3},   // 1 omicron
             {1.525, 15.35, 3.6},  // 2 eta
             {1.190, 21.03, 4.7},  // 3 chi
             {1.229, 24.58, 4.7},  // 4 phi
             {1.194, 30.09, 4.5},  // 5 tau
             {1.325, 27.26, 4.8},  // 6 upsilon
             {1.690, 5.49, 4.4},   // 7 nu
             {1.503, 6.14, 4.8},   // 8 mu
             {1.049, 7.89, 4.3},   // 9 epsilon
             {0.811, 7.59, 4.4},   // 10 delta
             {23.988, 6.86, 4.0},  // 11 omega
             {23.666, 5.63, 4.1},  // 12 iota
             {23.466, 6.38, 4.3},  // 13 theta
             {23.286, 3.28, 3.7},  // 14 gamma
             {23.449, 1.26, 4.9},  // 15 kappa
             {23.700, 1.78, 4.5},  // 16 lambda
         },
         {{0, 1},
          {1, 2},
          {2, 3},
          {3, 4},
          {4, 5},
          {5, 6},
          {6, 4},
          {0, 7},
          {7, 8},
          {8, 9},
          {9, 10},
          {10, 11},
          {11, 12},
          {12, 13},
          {13, 14},
          {14, 15},
          {15, 16},
          {16, 12}}},
    };
    return all;
}

const Figure* findFigure(int clip) {
    const auto& all = figures();
    const auto it =
        std::find_if(all.begin(), all.end(), [clip](const Figure& f) { return f.clip == clip; });
    return it == all.end() ? nullptr : &*it;
}

// Gnomonic projection about the figure's centre, east to the left as the sky is seen, fitted
// into the picture with a margin; the same scale on both axes keeps the shape true.
std::vector<QPointF> project(const Figure& figure, QSizeF size) {
    const double ra0 = figure.stars.front().raHours;
    std::vector<std::pair<double, double>> sky;  // unwrapped right ascension, declination
    double raSum = 0;
    double decSum = 0;
    for (const Star& star : figure.stars) {
        double ra = star.raHours;
        if (ra - ra0 > 12)
            ra -= 24;
        if (ra0 - ra > 12)
            ra += 24;
        sky.emplace_back(ra, star.decDegrees);
        raSum += ra;
        decSum += star.decDegrees;
    }
    const double raCentre = raSum / static_cast<double>(sky.size()) * kHourAngle;
    const double decCentre = decSum / static_cast<double>(sky.size()) * kDegree;
    std::vector<QPointF> plane;
    for (const auto& [raHours, decDegrees] : sky) {
        const double ra = raHours * kHourAngle;
        const double dec = decDegrees * kDegree;
        const double cosC = std::sin(decCentre) * std::sin(dec) +
                            std::cos(decCentre) * std::cos(dec) * std::cos(ra - raCentre);
        const double x = std::cos(dec) * std::sin(ra - raCentre) / cosC;
        const double y = (std::cos(decCentre) * std::sin(dec) -
                          std::sin(decCentre) * std::cos(dec) * std::cos(ra - raCentre)) /
                         cosC;
        plane.emplace_back(-x, -y);
    }
    double left = plane.front().x(), right = left, top = plane.front().y(), bottom = top;
    for (const QPointF& point : plane) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    constexpr double kMargin = 30.0;
    constexpr double kNameRoom = 14.0;
    const double width = size.width() - 2 * kMargin;
    const double height = size.height() - 2 * kMargin - kNameRoom;
    const double scale =
        std::min(width / std::max(right - left, 1e-6), height / std::max(bottom - top, 1e-6));
    const QPointF offset(kMargin + (width - (right - left) * scale) / 2,
                         kMargin + (height - (bottom - top) * scale) / 2);
    for (QPointF& point : plane) {
        point = offset + QPointF((point.x() - left) * scale, (point.y() - top) * scale);
    }
    return plane;
}

// A twinkle factor between 1 - depth and 1 that repeats exactly once per loop.
double twinkle(double phase, int seed, double depth) {
    const int beats = 2 + seed % 3;
    const double offset = (seed * 0.6180339887) - std::floor(seed * 0.6180339887);
    return 1.0 - depth * 0.5 * (1.0 + std::sin((phase * beats + offset) * kTurn));
}

QColor glowColour(Glow glow) {
    switch (glow) {
        case Glow::Orange:
            return QColor(255, 190, 120);
        case Glow::Red:
            return QColor(255, 120, 90);
        case Glow::Blue:
            return QColor(150, 190, 255);
        case Glow::White:
            break;
    }
    return QColor(200, 215, 255);
}

void drawStar(QPainter& p, QPointF at, double magnitude, double brightness, Glow glow) {
    const QColor tint = glowColour(glow);
    const double radius = std::clamp(1.0 + (5.0 - magnitude) * 0.8, 0.8, 5.5);
    QRadialGradient light(at, radius * 3.2);
    QColor halo = tint;
    halo.setAlphaF((glow == Glow::White ? 0.35 : 0.55) * brightness);
    light.setColorAt(0.0, halo);
    halo.setAlphaF(0.0);
    light.setColorAt(1.0, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(at, radius * 3.2, radius * 3.2);
    // The core is nearly white; only a hint of the star's colour shows in it.
    constexpr double kCoreTint = 0.4;
    QColor core(static_cast<int>(255 - (255 - tint.red()) * kCoreTint),
                static_cast<int>(255 - (255 - tint.green()) * kCoreTint),
                static_cast<int>(255 - (255 - tint.blue()) * kCoreTint));
    core.setAlphaF(std::clamp(0.55 + 0.45 * brightness, 0.0, 1.0));
    p.setBrush(core);
    p.drawEllipse(at, radius * 0.75, radius * 0.75);
}

void drawBackgroundStars(QPainter& p, int clip, double phase, QSizeF size) {
    constexpr int kFieldStars = 90;
    quint32 seed = static_cast<quint32>(clip) * 2654435761u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kFieldStars; ++i) {
        const QPointF at(next() * size.width(), next() * size.height());
        const double radius = 0.35 + next() * 0.6;
        QColor dim(200, 210, 255);
        dim.setAlphaF((0.25 + 0.35 * next()) * twinkle(phase, i, 0.6));
        p.setBrush(dim);
        p.drawEllipse(at, radius, radius);
    }
}

// The figure's lines appear one after another in the first part of the loop, stay, and fade
// out at its end, so the repeat starts again from an empty sky.
constexpr double kDrawStart = 0.05;
constexpr double kDrawEnd = 0.5;
constexpr double kFadeStart = 0.85;

void drawLines(QPainter& p, const Figure& figure, const std::vector<QPointF>& at, double phase) {
    const double fade =
        phase < kFadeStart ? 1.0 : std::max(0.0, 1.0 - (phase - kFadeStart) / (1.0 - kFadeStart));
    const double drawn = std::clamp((phase - kDrawStart) / (kDrawEnd - kDrawStart), 0.0, 1.0) *
                         static_cast<double>(figure.lines.size());
    QColor colour(120, 170, 255);
    colour.setAlphaF(0.75 * fade);
    p.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (std::size_t i = 0; i < figure.lines.size(); ++i) {
        const double share = std::clamp(drawn - static_cast<double>(i), 0.0, 1.0);
        if (share <= 0.0)
            break;
        const QPointF from = at[static_cast<std::size_t>(figure.lines[i].first)];
        const QPointF to = at[static_cast<std::size_t>(figure.lines[i].second)];
        p.drawLine(from, from + (to - from) * share);
    }
}
}  // namespace

bool isZodiacClip(int clip) {
    return findFigure(clip) != nullptr;
}

void drawZodiacClip(QPainter& p, int clip, double phase, QSizeF size) {
    const Figure* figure = findFigure(clip);
    if (!figure)
        return;
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    drawBackgroundStars(p, clip, phase, size);
    const std::vector<QPointF> at = project(*figure, size);
    drawLines(p, *figure, at, phase);
    for (std::size_t i = 0; i < figure->stars.size(); ++i) {
        const double brightness = twinkle(phase, static_cast<int>(i) + clip, 0.45);
        drawStar(p, at[i], figure->stars[i].magnitude, brightness, figure->stars[i].glow);
    }
    QFont font;
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(QColor(150, 160, 190));
    p.drawText(QRectF(0, size.height() - 22, size.width(), 16), Qt::AlignCenter,
               QString::fromUtf8(figure->name));
}

}  // namespace tarvex::deco::clipart
