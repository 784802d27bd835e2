// The span of days the program serves: Shamsi years 1 to 4000, and the Miladi and Qamari dates
// that the same days carry, each bound computed from the epochs and the rules.
#pragma once

#include <cstdint>

#include "calendar/day_count.h"

namespace tarvex::cal {

constexpr int kFirstShamsiYear = 1;
constexpr int kLastShamsiYear = 4000;

// 1 Farvardin 1 and 29 Esfand 4000.
constexpr std::int64_t kFirstDay = daysFromShamsi(kFirstShamsiYear, 1, 1);
constexpr std::int64_t kLastDay = daysFromShamsi(kLastShamsiYear + 1, 1, 1) - 1;
static_assert(kFirstDay == kShamsiEpoch);

// 22 March 622 and 19 March 4622.
constexpr Ymd kFirstMiladiDate = miladiFromDays(kFirstDay);
constexpr Ymd kLastMiladiDate = miladiFromDays(kLastDay);
constexpr int kFirstMiladiYear = static_cast<int>(kFirstMiladiDate.year);
constexpr int kLastMiladiYear = static_cast<int>(kLastMiladiDate.year);

// The Qamari calendar starts later, on 1 Muharram 1: 18 July 622, 26 Tir of Shamsi year 1.
constexpr std::int64_t kFirstQamariDay = kQamariEpoch;
constexpr Ymd kFirstQamariMiladiDate = miladiFromDays(kFirstQamariDay);
constexpr Ymd kFirstQamariShamsiDate = shamsiFromDays(kFirstQamariDay);
constexpr int kFirstQamariYear = static_cast<int>(qamariFromDays(kFirstQamariDay).year);
// 3 Jumada al-Thani 4123, the Qamari date of the last day.
constexpr Ymd kLastQamariDate = qamariFromDays(kLastDay);
constexpr int kLastQamariYear = static_cast<int>(kLastQamariDate.year);

static_assert(kFirstMiladiDate == Ymd{622, 3, 22} && kLastMiladiDate == Ymd{4622, 3, 19});
static_assert(kFirstQamariMiladiDate == Ymd{622, 7, 18} && kFirstQamariShamsiDate == Ymd{1, 4, 26});
static_assert(kFirstQamariYear == 1 && kLastQamariDate == Ymd{4123, 6, 3});

}  // namespace tarvex::cal
