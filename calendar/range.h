// The span of days the program serves: Shamsi years 1 to 4000, and the Miladi and Qamari dates
// that the same days carry, each bound computed from the epochs and the rules in force.
#pragma once

#include <cstdint>

#include "calendar/day_count.h"

namespace tarvex::cal {

constexpr int kFirstShamsiYear = 1;
constexpr int kLastShamsiYear = 4000;

struct Range {
    // 1 Farvardin 1 and 29 (or 30) Esfand 4000, and their Miladi dates.
    std::int64_t firstDay;
    std::int64_t lastDay;
    Ymd firstMiladiDate;
    Ymd lastMiladiDate;
    int firstMiladiYear;
    int lastMiladiYear;
    // The Qamari calendar starts later, on 1 Muharram 1, and ends on the Qamari date of the last
    // day.
    std::int64_t firstQamariDay;
    Ymd firstQamariMiladiDate;
    Ymd firstQamariShamsiDate;
    int firstQamariYear;
    Ymd lastQamariDate;
    int lastQamariYear;
};

// The range under a set of rules.
constexpr Range rangeOf(const Rules& rules) {
    Range r{};
    r.firstDay = daysFromShamsi(rules, kFirstShamsiYear, 1, 1);
    r.lastDay = daysFromShamsi(rules, kLastShamsiYear + 1, 1, 1) - 1;
    r.firstMiladiDate = miladiFromDays(r.firstDay);
    r.lastMiladiDate = miladiFromDays(r.lastDay);
    r.firstMiladiYear = static_cast<int>(r.firstMiladiDate.year);
    r.lastMiladiYear = static_cast<int>(r.lastMiladiDate.year);
    r.firstQamariDay = daysFromQamari(rules, 1, 1, 1);
    r.firstQamariMiladiDate = miladiFromDays(r.firstQamariDay);
    r.firstQamariShamsiDate = shamsiFromDays(rules, r.firstQamariDay);
    r.firstQamariYear = static_cast<int>(qamariFromDays(rules, r.firstQamariDay).year);
    r.lastQamariDate = qamariFromDays(rules, r.lastDay);
    r.lastQamariYear = static_cast<int>(r.lastQamariDate.year);
    return r;
}

inline constexpr Range kDefaultRange = rangeOf(kDefaultRules);

// 22 March 622 to 19 March 4622; Qamari from 18 July 622 (26 Tir of Shamsi year 1) to
// 3 Jumada al-Thani 4123.
static_assert(kDefaultRange.firstDay == kShamsiEpoch);
static_assert(kDefaultRange.firstMiladiDate == Ymd{622, 3, 22} &&
              kDefaultRange.lastMiladiDate == Ymd{4622, 3, 19});
static_assert(kDefaultRange.firstQamariDay == kQamariEpoch &&
              kDefaultRange.firstQamariMiladiDate == Ymd{622, 7, 18} &&
              kDefaultRange.firstQamariShamsiDate == Ymd{1, 4, 26});
static_assert(kDefaultRange.firstQamariYear == 1 &&
              kDefaultRange.lastQamariDate == Ymd{4123, 6, 3});

namespace detail {
// The range of the rules in force; written only by setRulesInForce.
inline constinit const Range* rangeInForce = &kDefaultRange;
}  // namespace detail

// The range under the rules in force.
inline const Range& range() {
    return *detail::rangeInForce;
}

}  // namespace tarvex::cal
