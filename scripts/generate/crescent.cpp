// The crescent on an evening after a new moon, Odeh's criterion on it, and the month start that
// the first sighting over Iran gives.
#include "scripts/generate/crescent.h"

#include <array>
#include <cmath>

#include "calendar/day_count.h"
#include "calendar/qamari_cycle.h"
#include "scripts/generate/angles.h"
#include "scripts/generate/lunar.h"
#include "scripts/generate/solar.h"

namespace tarvex::generate {

namespace {

// Rounded from the cities' gazetteer entries (latitude N, longitude E, height in metres); the
// list spans Iran from its western border cities to Zahedan, and from Tabriz to Bandar Abbas.
constexpr std::array<City, 10> kCities = {{
    {"Tabriz", {38.08, 46.29, 1350}},
    {"Kermanshah", {34.31, 47.07, 1320}},
    {"Ahvaz", {31.32, 48.67, 20}},
    {"Bushehr", {28.97, 50.84, 10}},
    {"Tehran", {35.69, 51.39, 1190}},
    {"Isfahan", {32.65, 51.67, 1570}},
    {"Shiraz", {29.61, 52.53, 1500}},
    {"Bandar Abbas", {27.18, 56.27, 10}},
    {"Mashhad", {36.30, 59.60, 990}},
    {"Zahedan", {29.50, 60.86, 1380}},
}};

// Odeh's zone boundaries of V.
constexpr double kZoneA = 5.65;
constexpr double kZoneB = 2.0;
constexpr double kZoneC = -0.96;

// Kilometres in the Earth's equatorial radius, Earth radii in an astronomical unit, and the
// Moon's radius in Earth radii (Meeus ch. 11, 40 and 55).
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kEarthRadiiPerAu = 149597870.7 / kEarthRadiusKm;
constexpr double kMoonRadiusInEarthRadii = 0.272481;

// Sunset: the Sun's upper limb on the horizon, 16' of semidiameter and 34' of refraction below
// it; moonset likewise with the Moon's topocentric semidiameter.
constexpr double kRefractionAtHorizon = 34.0 / 60;
constexpr double kSunsetAltitude = -(16.0 / 60 + kRefractionAtHorizon);

// The best time to look, Yallop's, which Odeh takes up: 4/9 of the lag after sunset.
constexpr double kBestTimeShareOfLag = 4.0 / 9;

// The search steps: bisection to a second, and a young Moon looked for in ten-minute steps up
// to half a day after sunset (it sets within a few hours).
constexpr double kOneSecond = 1 / kSecondsPerDay;
constexpr double kMoonsetStep = 10 / kMinutesPerDay;
constexpr double kMoonsetSearch = 0.5;

// Iran's civil day runs on standard time, 3.5 hours ahead of universal time.
constexpr double kIranStandardTime = 3.5 / 24;

// Meeus's new moon 0 (6 January 2000) begins the lunation of Shawwal 1420.
constexpr int monthCount(int hijriYear, int hijriMonth) {
    return 12 * (hijriYear - 1) + (hijriMonth - 1);
}
constexpr int kMonthOfNewMoonZero = monthCount(1420, 10);

struct Sky {
    Horizontal sun;
    Horizontal moon;
};

Sky skyAt(const Place& place, double ut) {
    const double jde = dynamicalTime(ut);
    const Nutation n = nutation(jde);
    const double epsilon = trueObliquity(jde, n);
    const double sidereal = apparentSiderealTime(ut, n, epsilon);

    const SunPlace sun = sunGeometric(jde);
    const Equatorial sunSky =
        eclipticToEquatorial(sun.longitude + n.longitude + sunAberration(sun.distance), 0, epsilon);
    const MoonPlace moon = moonGeometric(jde);
    const Equatorial moonSky =
        eclipticToEquatorial(moon.longitude + n.longitude, moon.latitude, epsilon);
    return {topocentric(sunSky, sun.distance * kEarthRadiiPerAu, place, sidereal),
            topocentric(moonSky, moon.distance / kEarthRadiusKm, place, sidereal)};
}

// The Moon's topocentric semidiameter, in degrees.
double moonSemidiameter(const Horizontal& moon) {
    return degrees(std::asin(kMoonRadiusInEarthRadii / moon.distance));
}

// How far the Sun's upper limb stands above the apparent horizon, and the Moon's.
double sunAboveSetting(const Place& place, double ut) {
    return skyAt(place, ut).sun.altitude - kSunsetAltitude;
}
double moonAboveSetting(const Place& place, double ut) {
    const Horizontal moon = skyAt(place, ut).moon;
    return moon.altitude + kRefractionAtHorizon + moonSemidiameter(moon);
}

// The instant in [above, below] where f changes from positive to not, to a second.
template <typename F>
double crossing(F f, double above, double below) {
    while (below - above > kOneSecond) {
        const double middle = (above + below) / 2;
        (f(middle) > 0 ? above : below) = middle;
    }
    return (above + below) / 2;
}

}  // namespace

std::span<const City> iranianCities() {
    return kCities;
}

double zoneThreshold(CrescentZone zone) {
    switch (zone) {
        case CrescentZone::kNakedEye:
            return kZoneA;
        case CrescentZone::kOpticalMaybeEye:
            return kZoneB;
        case CrescentZone::kOpticalOnly:
            return kZoneC;
        case CrescentZone::kNotVisible:
            break;
    }
    return -INFINITY;
}

CrescentZone odehZone(double v) {
    return v >= kZoneA   ? CrescentZone::kNakedEye
           : v >= kZoneB ? CrescentZone::kOpticalMaybeEye
           : v >= kZoneC ? CrescentZone::kOpticalOnly
                         : CrescentZone::kNotVisible;
}

double odehV(double arcOfVision, double width) {
    // Odeh's fit of the least arc of vision at which a crescent of width W was seen.
    const double least = ((-0.1018 * width + 0.7319) * width - 6.3226) * width + 7.1651;
    return arcOfVision - least;
}

std::optional<Crescent> eveningCrescent(const Place& place, std::int64_t day, double conjunction) {
    const double midnightUt = static_cast<double>(day) + cal::kJulianDayOfDayZero;
    const double localNoon = midnightUt + 0.5 - place.longitude / 360;
    const auto sun = [&](double ut) { return sunAboveSetting(place, ut); };
    const double sunset = crossing(sun, localNoon, localNoon + 0.5);
    const auto moon = [&](double ut) { return moonAboveSetting(place, ut); };
    if (sunset <= conjunction || moon(sunset) <= 0)
        return std::nullopt;

    double after = sunset;
    while (moon(after + kMoonsetStep) > 0) {
        after += kMoonsetStep;
        if (after - sunset > kMoonsetSearch)
            return std::nullopt;
    }
    const double moonset = crossing(moon, after, after + kMoonsetStep);

    Crescent c{};
    c.sunset = sunset;
    c.moonset = moonset;
    c.lagMinutes = (moonset - sunset) * kMinutesPerDay;
    c.bestTime = sunset + kBestTimeShareOfLag * (moonset - sunset);
    const Sky sky = skyAt(place, c.bestTime);
    c.arcOfVision = sky.moon.altitude - sky.sun.altitude;
    c.relativeAzimuth = signedDegrees(sky.sun.azimuth - sky.moon.azimuth);
    c.arcOfLight = angularSeparation(sky.sun, sky.moon);
    // The lit part's width across the middle of the crescent (Odeh's W, topocentric).
    c.width =
        moonSemidiameter(sky.moon) * kArcminutesPerDegree * (1 - std::cos(radians(c.arcOfLight)));
    c.v = odehV(c.arcOfVision, c.width);
    c.zone = odehZone(c.v);
    return c;
}

EveningOverIran eveningOverIran(std::int64_t day, double conjunction) {
    EveningOverIran evening;
    for (const City& city : kCities) {
        const std::optional<Crescent> c = eveningCrescent(city.place, day, conjunction);
        if (c && (!evening.best || c->v > evening.best->v)) {
            evening.best = c;
            evening.city = &city;
        }
    }
    return evening;
}

std::optional<double> conjunctionBefore(int hijriYear, int hijriMonth) {
    if (hijriYear < kFirstCrescentYear || hijriYear > kLastCrescentYear || hijriMonth < 1 ||
        hijriMonth > 12)
        return std::nullopt;
    const double jde = newMoonJde(monthCount(hijriYear, hijriMonth) - kMonthOfNewMoonZero);
    // Delta T is read at the new moon's dynamical time: a few seconds of difference at most.
    return jde - (dynamicalTime(jde) - jde);
}

std::optional<MonthEvenings> monthEvenings(int hijriYear, int hijriMonth) {
    const std::optional<double> conjunction = conjunctionBefore(hijriYear, hijriMonth);
    if (!conjunction)
        return std::nullopt;
    MonthEvenings m{};
    m.conjunction = *conjunction;
    m.conjunctionDay = static_cast<std::int64_t>(
        std::floor(*conjunction + kIranStandardTime - cal::kJulianDayOfDayZero));
    for (int i = 0; i < kEveningsLooked; ++i)
        m.evenings[i] = eveningOverIran(m.conjunctionDay + i, *conjunction);
    return m;
}

std::int64_t monthStartFrom(const MonthEvenings& m, CrescentZone faintest) {
    const double threshold = zoneThreshold(faintest);
    int evening = 0;
    while (evening < kEveningsLooked - 1 &&
           !(m.evenings[evening].best && m.evenings[evening].best->v >= threshold))
        ++evening;
    return m.conjunctionDay + evening + 1;
}

std::optional<std::int64_t> crescentMonthStart(int hijriYear, int hijriMonth,
                                               CrescentZone faintest) {
    const std::optional<MonthEvenings> m = monthEvenings(hijriYear, hijriMonth);
    if (!m)
        return std::nullopt;
    return monthStartFrom(*m, faintest);
}

std::optional<std::int64_t> crescentMonthShift(int hijriYear, int hijriMonth) {
    const std::optional<std::int64_t> start = crescentMonthStart(hijriYear, hijriMonth);
    if (!start)
        return std::nullopt;
    // The tabular month start counts the days before the first day.
    return *start - 1 - cal::qamariCycleMonthStart(hijriYear, hijriMonth);
}

}  // namespace tarvex::generate
