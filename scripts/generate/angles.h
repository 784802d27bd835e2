// The units the astronomical models share: degrees and radians, Julian centuries from J2000.0,
// seconds of a day and of a degree.
#pragma once

#include <cmath>

namespace tarvex::generate {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;
constexpr double kArcsecondsPerDegree = 3600;
constexpr double kArcminutesPerDegree = 60;

constexpr double radians(double degrees) {
    return degrees * kPi / 180.0;
}

constexpr double degrees(double radians) {
    return radians * 180.0 / kPi;
}

// Julian centuries from J2000.0 to a Julian day.
constexpr double julianCenturies(double julianDay) {
    return (julianDay - kJ2000) / kDaysPerJulianCentury;
}

// An angle brought into 0 <= a < 360.
inline double normalizedDegrees(double a) {
    const double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360.0 : r;
}

// An angle brought into -180 <= a < 180.
inline double signedDegrees(double a) {
    return normalizedDegrees(a + 180.0) - 180.0;
}

}  // namespace tarvex::generate
