// Nutation, the obliquity, coordinate changes and the topocentric place, each as Meeus gives it.
#include "scripts/generate/sky.h"

#include <cmath>

#include "scripts/generate/angles.h"
#include "scripts/generate/solar.h"

namespace tarvex::generate {

namespace {

// The Earth's polar to equatorial radius (ch. 11) and its equatorial radius in metres.
constexpr double kPolarOverEquatorial = 0.99664719;
constexpr double kEarthRadiusMetres = 6378140;
constexpr double kDaysPerGregorianYear = 365.2425;
constexpr double kJulianDayOf2000 = 2451544.5;  // 1 January 2000, 0h

}  // namespace

double dynamicalTime(double julianDayUt) {
    const double year = 2000 + (julianDayUt - kJulianDayOf2000) / kDaysPerGregorianYear;
    return julianDayUt + deltaTSeconds(year) / kSecondsPerDay;
}

Nutation nutation(double jde) {
    const double t = julianCenturies(jde);
    // The longitude of the Moon's ascending node, and the mean longitudes of the Sun and Moon.
    const double omega = radians(125.04452 - 1934.136261 * t);
    const double sun = radians(280.4665 + 36000.7698 * t);
    const double moon = radians(218.3165 + 481267.8813 * t);
    const double psi = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * sun) -
                       0.23 * std::sin(2 * moon) + 0.21 * std::sin(2 * omega);
    const double epsilon = 9.20 * std::cos(omega) + 0.57 * std::cos(2 * sun) +
                           0.10 * std::cos(2 * moon) - 0.09 * std::cos(2 * omega);
    return {psi / kArcsecondsPerDegree, epsilon / kArcsecondsPerDegree};
}

double trueObliquity(double jde, const Nutation& n) {
    const double t = julianCenturies(jde);
    // 23 deg 26' 21.448", less its secular decrease (22.2), in arcseconds.
    const double mean = 84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t;
    return mean / kArcsecondsPerDegree + n.obliquity;
}

Equatorial eclipticToEquatorial(double longitude, double latitude, double obliquity) {
    const double l = radians(longitude);
    const double b = radians(latitude);
    const double e = radians(obliquity);
    const double alpha =
        std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    const double delta =
        std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
    return {normalizedDegrees(degrees(alpha)), degrees(delta)};
}

double apparentSiderealTime(double julianDayUt, const Nutation& n, double obliquity) {
    const double t = julianCenturies(julianDayUt);
    const double mean = 280.46061837 + 360.98564736629 * (julianDayUt - kJ2000) +
                        0.000387933 * t * t - t * t * t / 38710000;
    return normalizedDegrees(mean + n.longitude * std::cos(radians(obliquity)));
}

Horizontal topocentric(const Equatorial& geocentric, double distance, const Place& place,
                       double siderealTime) {
    // The place's distance from the Earth's axis and from the equator's plane, in Earth radii.
    const double phi = radians(place.latitude);
    const double u = std::atan(kPolarOverEquatorial * std::tan(phi));
    const double h = place.height / kEarthRadiusMetres;
    const double rhoSin = kPolarOverEquatorial * std::sin(u) + h * std::sin(phi);
    const double rhoCos = std::cos(u) + h * std::cos(phi);

    const double localSidereal = radians(siderealTime + place.longitude);
    const double alpha = radians(geocentric.rightAscension);
    const double delta = radians(geocentric.declination);
    const double x =
        distance * std::cos(delta) * std::cos(alpha) - rhoCos * std::cos(localSidereal);
    const double y =
        distance * std::cos(delta) * std::sin(alpha) - rhoCos * std::sin(localSidereal);
    const double z = distance * std::sin(delta) - rhoSin;
    const double seen = std::sqrt(x * x + y * y + z * z);

    const double declination = std::asin(z / seen);
    const double hourAngle = localSidereal - std::atan2(y, x);
    const double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                      std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
    // Meeus's azimuth counts from the south (13.5); half a turn makes it count from the north.
    const double fromSouth =
        std::atan2(std::cos(declination) * std::sin(hourAngle),
                   std::cos(declination) * std::cos(hourAngle) * std::sin(phi) -
                       std::sin(declination) * std::cos(phi));
    return {degrees(altitude), normalizedDegrees(degrees(fromSouth) + 180), seen};
}

double angularSeparation(const Horizontal& a, const Horizontal& b) {
    const double ha = radians(a.altitude);
    const double hb = radians(b.altitude);
    const double cosine = std::sin(ha) * std::sin(hb) +
                          std::cos(ha) * std::cos(hb) * std::cos(radians(a.azimuth - b.azimuth));
    return degrees(std::acos(std::fmin(1.0, std::fmax(-1.0, cosine))));
}

}  // namespace tarvex::generate
