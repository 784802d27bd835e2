// The solar model behind the official Shamsi year starts: the instant of the March equinox
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 27 with its periodic terms), Delta T
// (Espenak and Meeus's polynomials) and the equation of time (Smart's formula, Meeus ch. 28).
#pragma once

namespace tarvex::generate {

// Julian ephemeris day (dynamical time) of the March equinox of a Miladi year.
double marchEquinoxJde(int miladiYear);

// Dynamical time minus universal time, in seconds, for a moment of a Miladi year (fractional).
double deltaTSeconds(double miladiYear);

// Apparent minus mean solar time, in days, at a Julian day.
double equationOfTimeDays(double julianDay);

}  // namespace tarvex::generate
