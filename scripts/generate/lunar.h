// The lunar model: the Moon's geocentric place by the main periodic terms of ELP-2000/82 as Meeus
// truncates them (Astronomical Algorithms, 2nd ed., ch. 47), and the new moons it gives with the
// solar model.
#pragma once

namespace tarvex::generate {

// Geocentric ecliptic longitude and latitude (degrees, mean equinox of date, without nutation)
// and the distance between the centres of the Earth and the Moon (km).
struct MoonPlace {
    double longitude;
    double latitude;
    double distance;
};
MoonPlace moonGeometric(double jde);

// The Julian ephemeris day of new moon number k (0 is the new moon of 6 January 2000, Meeus's
// count): the instant when the Moon's apparent longitude equals the Sun's.
double newMoonJde(int k);

}  // namespace tarvex::generate
