// Where a body stands in an observer's sky: nutation and the obliquity (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 22), ecliptic to equatorial (ch. 13), sidereal time (ch. 12) and the
// topocentric place with parallax (ch. 11 and 40). Angles in degrees, times as Julian days.
#pragma once

namespace tarvex::generate {

// Julian ephemeris day (dynamical time) of a Julian day in universal time, by the solar model's
// Delta T.
double dynamicalTime(double julianDayUt);

struct Nutation {
    double longitude;  // delta psi
    double obliquity;  // delta epsilon
};

// Nutation by the short series of ch. 22 (good to 0.5" in longitude, 0.1" in obliquity).
Nutation nutation(double jde);

// The true obliquity of the ecliptic: the mean one (22.2) plus the nutation in obliquity.
double trueObliquity(double jde, const Nutation& n);

struct Equatorial {
    double rightAscension;
    double declination;
};

Equatorial eclipticToEquatorial(double longitude, double latitude, double obliquity);

// Apparent sidereal time at Greenwich (12.4 plus the equation of the equinoxes).
double apparentSiderealTime(double julianDayUt, const Nutation& n, double obliquity);

// A place on the Earth: latitude north, longitude east, height above the sea in metres.
struct Place {
    double latitude;
    double longitude;
    double height;
};

// A body as seen from a place, without refraction: altitude, azimuth from north through east,
// and the distance from the place in Earth radii.
struct Horizontal {
    double altitude;
    double azimuth;
    double distance;
};

// The topocentric place of a body given geocentrically (distance in Earth radii), at a
// Greenwich apparent sidereal time: the place's offset from the Earth's centre is taken off the
// body's position as vectors, which is the parallax of ch. 40 without its series.
Horizontal topocentric(const Equatorial& geocentric, double distance, const Place& place,
                       double siderealTime);

// The angle between two directions in the sky.
double angularSeparation(const Horizontal& a, const Horizontal& b);

}  // namespace tarvex::generate
