// The Moon's place from Meeus's tables 47.A and 47.B, and the new moon found on it.
#include "scripts/generate/lunar.h"

#include <cmath>
#include <iterator>

#include "scripts/generate/angles.h"
#include "scripts/generate/solar.h"

namespace tarvex::generate {

namespace {

// One periodic term: multiples of the mean elongation D, the Sun's mean anomaly M, the Moon's
// mean anomaly M' and its argument of latitude F, and the coefficient (1e-6 degree for longitude
// and latitude, 1e-3 km for the distance).
struct LongitudeDistanceTerm {
    int d, m, mp, f;
    double longitude, distance;
};
struct LatitudeTerm {
    int d, m, mp, f;
    double latitude;
};

// Table 47.A: the longitude (sine) and distance (cosine) terms.
constexpr LongitudeDistanceTerm kLongitudeDistance[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};
static_assert(std::size(kLongitudeDistance) == 60);

// Table 47.B: the latitude terms (sine).
constexpr LatitudeTerm kLatitude[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};
static_assert(std::size(kLatitude) == 60);

// The mean distance of the Moon (km) that the distance terms vary about.
constexpr double kMeanDistanceKm = 385000.56;
constexpr double kMicrodegrees = 1e6;
constexpr double kMetresPerKm = 1e3;

// Meeus's new moon 0 (6 January 2000) and the mean synodic month (49.1), in days.
constexpr double kNewMoonZeroJde = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;
// Newton steps from the mean new moon to the true one; each step cuts the error to a small part
// of itself, and the mean one is within 15 hours.
constexpr int kNewMoonSteps = 6;
constexpr double kDerivativeStepDays = 1.0 / 24;

// Polynomial in T, coefficients from the constant term up.
double inCenturies(double t, double c0, double c1, double c2, double c3, double c4) {
    return (((c4 * t + c3) * t + c2) * t + c1) * t + c0;
}

// The factor a term carries for the Earth's decreasing eccentricity: E for |M| = 1, E^2 for 2.
double eccentricityFactor(int m, double e) {
    return m == 0 ? 1.0 : m == 1 || m == -1 ? e : e * e;
}

// Apparent Moon minus apparent Sun in longitude, -180..180 degrees: the nutation is common to
// both and drops out, the Sun's aberration does not.
double elongationInLongitude(double jde) {
    const SunPlace sun = sunGeometric(jde);
    return signedDegrees(moonGeometric(jde).longitude - sun.longitude -
                         sunAberration(sun.distance));
}

}  // namespace

MoonPlace moonGeometric(double jde) {
    const double t = julianCenturies(jde);
    // Mean longitude L', mean elongation D, the Sun's and Moon's mean anomalies M and M', and the
    // argument of latitude F (47.1 to 47.5).
    const double lp =
        inCenturies(t, 218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000);
    const double d = radians(
        inCenturies(t, 297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000));
    const double m =
        radians(inCenturies(t, 357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000, 0));
    const double mp = radians(
        inCenturies(t, 134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000));
    const double f = radians(
        inCenturies(t, 93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000));
    // Venus (A1), Jupiter (A2) and the flattening of the Earth (A3) enter through these.
    const double a1 = radians(119.75 + 131.849 * t);
    const double a2 = radians(53.09 + 479264.290 * t);
    const double a3 = radians(313.45 + 481266.484 * t);
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;

    double sumL = 0;
    double sumR = 0;
    for (const LongitudeDistanceTerm& term : kLongitudeDistance) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        const double factor = eccentricityFactor(term.m, e);
        sumL += term.longitude * factor * std::sin(argument);
        sumR += term.distance * factor * std::cos(argument);
    }
    double sumB = 0;
    for (const LatitudeTerm& term : kLatitude) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        sumB += term.latitude * eccentricityFactor(term.m, e) * std::sin(argument);
    }
    const double lpRad = radians(lp);
    // The additive terms of A1, A2, A3 and L' - F, L' - M', L' + M'.
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lpRad - f) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lpRad) + 382 * std::sin(a3) + 175 * std::sin(a1 - f) +
            175 * std::sin(a1 + f) + 127 * std::sin(lpRad - mp) - 115 * std::sin(lpRad + mp);

    return {normalizedDegrees(lp + sumL / kMicrodegrees), sumB / kMicrodegrees,
            kMeanDistanceKm + sumR / kMetresPerKm};
}

double newMoonJde(int k) {
    double jde = kNewMoonZeroJde + kSynodicMonth * k;
    for (int step = 0; step < kNewMoonSteps; ++step) {
        const double gap = elongationInLongitude(jde);
        const double rate = (elongationInLongitude(jde + kDerivativeStepDays) -
                             elongationInLongitude(jde - kDerivativeStepDays)) /
                            (2 * kDerivativeStepDays);
        jde -= gap / rate;
    }
    return jde;
}

}  // namespace tarvex::generate
