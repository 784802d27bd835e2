// The solar model behind the official Shamsi year starts: the instant of the March equinox
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 27 with its periodic terms), Delta T
// (Espenak and Meeus's polynomials), the equation of time (Smart's formula, Meeus ch. 28) and the
// Sun's place in the sky (Meeus ch. 25).
#pragma once

namespace tarvex::generate {

// Julian ephemeris day (dynamical time) of the March equinox of a Miladi year.
double marchEquinoxJde(int miladiYear);

// Dynamical time minus universal time, in seconds, for a moment of a Miladi year (fractional).
double deltaTSeconds(double miladiYear);

// Apparent minus mean solar time, in days, at a Julian day.
double equationOfTimeDays(double julianDay);

// The Sun's geometric ecliptic longitude (degrees, mean equinox of date) and its distance (AU).
struct SunPlace {
    double longitude;
    double distance;
};
SunPlace sunGeometric(double jde);

// The aberration the Sun's apparent longitude carries at a distance, in degrees; the apparent
// longitude is the geometric one plus this and the nutation in longitude.
double sunAberration(double distance);

}  // namespace tarvex::generate
