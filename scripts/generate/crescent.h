// Iran's Qamari month starts by crescent visibility: at sunset on the evenings after a new moon,
// at cities across Iran, the crescent's arc of vision and width at the best time are weighed by
// Odeh's criterion (Experimental Astronomy 18, 2004); the month starts on the day after the first
// evening on which the crescent is visible somewhere in Iran.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "scripts/generate/sky.h"

namespace tarvex::generate {

struct City {
    std::string_view name;
    Place place;
};

// The cities the crescent is looked for from, west to east and north to south across Iran.
std::span<const City> iranianCities();

// Odeh's zones, from the easiest sighting to none.
enum class CrescentZone {
    kNakedEye,         // A: visible by naked eye
    kOpticalMaybeEye,  // B: visible by optical aid, could be seen by naked eye
    kOpticalOnly,      // C: visible by optical aid only
    kNotVisible,       // D: not visible even with optical aid
};

// The least V of a zone (zone D has none).
double zoneThreshold(CrescentZone zone);
CrescentZone odehZone(double v);

// Odeh's V: the arc of vision (degrees) less the least arc at which a crescent of that width
// (arc minutes) is seen.
double odehV(double arcOfVision, double width);

// The crescent at the best time of one evening at one place. Times are Julian days in universal
// time; angles in degrees except the width, in arc minutes.
struct Crescent {
    double sunset;
    double moonset;
    double bestTime;  // sunset + 4/9 of the lag
    double lagMinutes;
    double arcOfVision;      // ARCV: Moon's altitude less the Sun's, topocentric, airless
    double relativeAzimuth;  // DAZ: Sun's azimuth less the Moon's
    double arcOfLight;       // ARCL: the Moon's distance from the Sun, topocentric
    double width;            // W: topocentric crescent width
    double v;
    CrescentZone zone;
};

// The crescent on the evening of an absolute day at a place, after the conjunction (a Julian day
// in universal time); none when the Moon is still before the conjunction at sunset or sets
// before the Sun.
std::optional<Crescent> eveningCrescent(const Place& place, std::int64_t day, double conjunction);

// The evening over the whole of Iran: the city with the largest V, if the Moon was there to see.
struct EveningOverIran {
    std::optional<Crescent> best;
    const City* city = nullptr;
};
EveningOverIran eveningOverIran(std::int64_t day, double conjunction);

// The Hijri years the computation answers for (the program's Qamari span, with room); how far
// it can be trusted is in docs/crescent.md.
constexpr int kFirstCrescentYear = 1;
constexpr int kLastCrescentYear = 4300;

// The conjunction that a Hijri month follows, as a Julian day in universal time.
std::optional<double> conjunctionBefore(int hijriYear, int hijriMonth);

// The zones that count as a sighting in Iran: A and B, V >= 2, a crescent that could be seen by
// naked eye. Zone A alone comes out late, C counted too early: docs/crescent.md has the
// comparison with Iran's announced months that chose it.
constexpr CrescentZone kIranFaintestZone = CrescentZone::kOpticalMaybeEye;

// The evenings a month's start is decided on: from the evening of the conjunction's own day in
// Iran, four of them; by the last the crescent is days old.
constexpr int kEveningsLooked = 4;
struct MonthEvenings {
    double conjunction;
    std::int64_t conjunctionDay;  // the day of the first evening
    std::array<EveningOverIran, kEveningsLooked> evenings;
};
std::optional<MonthEvenings> monthEvenings(int hijriYear, int hijriMonth);

// The month starts on the day after the first of those evenings on which the crescent reaches
// `faintest` at some city; if none does, on the day after the last.
std::int64_t monthStartFrom(const MonthEvenings& m, CrescentZone faintest = kIranFaintestZone);

// The absolute day of day 1 of a Hijri month by the rule above.
std::optional<std::int64_t> crescentMonthStart(int hijriYear, int hijriMonth,
                                               CrescentZone faintest = kIranFaintestZone);

// The days that start lies after the tabular calendar's first day of the month: what the
// engine's table of computed months keeps (calendar/crescent_month_table.h).
std::optional<std::int64_t> crescentMonthShift(int hijriYear, int hijriMonth);

}  // namespace tarvex::generate
