// The solar model: the March equinox, Delta T, the equation of time and the Sun's place, each as
// its source gives it, in the source's own units.
#include "scripts/generate/solar.h"

#include <array>
#include <cmath>

#include "scripts/generate/angles.h"

namespace tarvex::generate {

namespace {

// Polynomial with coefficients from the constant term up.
template <std::size_t N>
double polynomial(const std::array<double, N>& c, double x) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// The mean March equinox: Meeus table 27.A for years -1000..1000 (in thousands of years from
// year 0), table 27.B for 1000..3000 (from 2000), taken on past 3000.
double meanMarchEquinoxJde(int year) {
    if (year < 1000) {
        constexpr std::array<double, 5> kA = {1721139.29189, 365242.13740, 0.06134, 0.00111,
                                              -0.00071};
        return polynomial(kA, year / 1000.0);
    }
    constexpr std::array<double, 5> kB = {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057};
    return polynomial(kB, (year - 2000) / 1000.0);
}

// Meeus table 27.C: amplitude (1e-5 day), phase (degrees), rate (degrees per Julian century).
struct PeriodicTerm {
    double a, b, c;
};
constexpr PeriodicTerm kPeriodicTerms[] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

}  // namespace

double marchEquinoxJde(int miladiYear) {
    const double jde0 = meanMarchEquinoxJde(miladiYear);
    const double t = (jde0 - kJ2000) / kDaysPerJulianCentury;
    const double w = radians(35999.373 * t - 2.47);
    const double deltaLambda = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const PeriodicTerm& term : kPeriodicTerms)
        s += term.a * std::cos(radians(term.b + term.c * t));
    return jde0 + 0.00001 * s / deltaLambda;
}

// Espenak and Meeus (NASA, 2006), fitted to Morrison and Stephenson's values before 1600 and to
// observations after; past 2050 the parabola of the long-term tidal trend.
double deltaTSeconds(double y) {
    if (y < 500) {
        const double u = y / 100;
        return polynomial(std::array<double, 7>{10583.6, -1014.41, 33.78311, -5.952053, -0.1798452,
                                                0.022174192, 0.0090316521},
                          u);
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return polynomial(std::array<double, 7>{1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                                -0.005050998, 0.0083572073},
                          u);
    }
    if (y < 1700) {
        const double t = y - 1600;
        return polynomial(std::array<double, 4>{120, -0.9808, -0.01532, 1.0 / 7129}, t);
    }
    if (y < 1800) {
        const double t = y - 1700;
        return polynomial(
            std::array<double, 5>{8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000}, t);
    }
    if (y < 1860) {
        const double t = y - 1800;
        return polynomial(std::array<double, 8>{13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                                0.0000121272, -0.0000001699, 0.000000000875},
                          t);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return polynomial(
            std::array<double, 6>{7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174},
            t);
    }
    if (y < 1920) {
        const double t = y - 1900;
        return polynomial(std::array<double, 5>{-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197},
                          t);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return polynomial(std::array<double, 4>{21.20, 0.84493, -0.076100, 0.0020936}, t);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return polynomial(std::array<double, 4>{29.07, 0.407, -1.0 / 233, 1.0 / 2547}, t);
    }
    if (y < 1986) {
        const double t = y - 1975;
        return polynomial(std::array<double, 4>{45.45, 1.067, -1.0 / 260, -1.0 / 718}, t);
    }
    if (y < 2005) {
        const double t = y - 2000;
        return polynomial(
            std::array<double, 6>{63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
            t);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return polynomial(std::array<double, 3>{62.92, 0.32217, 0.005589}, t);
    }
    const double u = (y - 1820) / 100;
    const double trend = -20 + 32 * u * u;
    return y < 2150 ? trend - 0.5628 * (2150 - y) : trend;
}

// Smart's series: the mean longitude L0, the mean anomaly M, the eccentricity e and the
// obliquity through y = tan^2(eps / 2).
double equationOfTimeDays(double julianDay) {
    const double t = (julianDay - kJ2000) / kDaysPerJulianCentury;
    const double l0 = radians(280.46646 + 36000.76983 * t + 0.0003032 * t * t);
    const double m = radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double epsilon = radians(23.439291111 - 0.0130041667 * t);
    const double y = std::pow(std::tan(epsilon / 2), 2);
    const double radiansOfTime = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                                 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                                 0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    return radiansOfTime / (2 * kPi);
}

// Meeus ch. 25, the lower accuracy: the geometric mean longitude L0 and mean anomaly M, the
// equation of the centre C, and the radius vector from the true anomaly. Good to 0.01 degree.
SunPlace sunGeometric(double jde) {
    const double t = julianCenturies(jde);
    const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double m = radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double trueAnomaly = m + radians(c);
    const double distance = 1.000001018 * (1 - e * e) / (1 + e * std::cos(trueAnomaly));
    return {normalizedDegrees(l0 + c), distance};
}

double sunAberration(double distance) {
    // The constant of aberration, 20.4898", shrinks with the distance (25.10).
    return -20.4898 / kArcsecondsPerDegree / distance;
}

}  // namespace tarvex::generate
