// The seam between the value core and the rules that place the Shamsi and Qamari years: the core
// reaches year starts, leap years and Qamari months only through the rules in force, which the
// program or tarvex-cli chooses at start-up in one place (setRulesInForce).
#pragma once

#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "calendar/qamari_crescent.h"
#include "calendar/qamari_cycle.h"
#include "calendar/qamari_iran.h"
#include "calendar/qamari_umm_al_qura.h"
#include "calendar/shamsi_cycle.h"
#include "calendar/shamsi_official.h"

namespace tarvex::cal {

struct ShamsiRule {
    // Absolute day of 1 Farvardin of a year.
    std::int64_t (*yearStart)(std::int64_t year);
    // The year an absolute day falls in, and its day of that year.
    YearAndDay (*yearOfDay)(std::int64_t absolute);
    // The leap list: the years that have a 30 Esfand.
    bool (*isLeap)(std::int64_t year);
    // How many years of the leap list lie in 1..year.
    std::int64_t (*leapsThrough)(std::int64_t year);
};

struct QamariRule {
    // Days before the first day of a month (1..12) of a year.
    std::int64_t (*monthStart)(std::int64_t year, std::int64_t month);
    // The date of an absolute day.
    Ymd (*dateOfDay)(std::int64_t absolute);
    // The leap years: in the tabular cycle those whose last month has 30 days, under Umm al-Qura
    // and in Iran's calendars those of 355 days.
    bool (*isLeap)(std::int64_t year);
};

// The 2820-year cycle, with the leap list for the leap years: the program's own rule.
inline constexpr ShamsiRule kShamsiCycleRule = {shamsiCycleYearStart, shamsiCycleYearOfDay,
                                                isShamsiLeapListYear, shamsiLeapListYearsThrough};
// The official rule: year starts by the equinox at apparent noon, leap years the years of 366
// days.
inline constexpr ShamsiRule kShamsiOfficialRule = {shamsiOfficialYearStart, shamsiOfficialYearOfDay,
                                                   isShamsiOfficialLeap,
                                                   shamsiOfficialLeapsThrough};
// The 30-year tabular cycle.
inline constexpr QamariRule kQamariCycleRule = {qamariCycleMonthStart, qamariCycleDateOfDay,
                                                isQamariCycleLeap};
// Umm al-Qura for 1300 to 1600, the tabular cycle outside.
inline constexpr QamariRule kUmmAlQuraRule = {ummAlQuraMonthStart, ummAlQuraDateOfDay,
                                              isUmmAlQuraLeap};
// Iran's announced months (1265/1 to the last month of its table), then the computed ones (to
// 3199/12), the tabular calendar outside.
inline constexpr QamariRule kQamariIranRule = {IranQamari::monthStart, IranQamari::dateOfDay,
                                               IranQamari::isLeap};
// The computed months alone (1265/1 to 3199/12), the tabular calendar outside.
inline constexpr QamariRule kQamariIranComputedRule = {
    CrescentQamari::monthStart, CrescentQamari::dateOfDay, CrescentQamari::isLeap};

// The largest Qamari day offset either way.
constexpr int kQamariDayOffsetLimit = 2;

struct Rules {
    const ShamsiRule* shamsi;
    const QamariRule* qamari;
    // Days added to every Qamari date (-2..2): with +1 the day that was 1446/09/01 reads
    // 1446/09/02, each month beginning a day earlier.
    int qamariDayOffset;
};

inline constexpr Rules kDefaultRules = {&kShamsiCycleRule, &kQamariCycleRule, 0};

namespace detail {
// Where the rules in force are kept; written only by setRulesInForce.
inline constinit const Rules* rulesInForce = &kDefaultRules;
}  // namespace detail

// The rules in force.
inline const Rules& rulesInForce() {
    return *detail::rulesInForce;
}

// Makes rules the rules in force (copied) and the valid range theirs. The offset is clamped to
// -2..2. Called at start-up, before any conversion; not for use while another thread converts.
void setRulesInForce(const Rules& rules);

// Sets rules for a scope and puts the earlier ones back at its end (tarvex-cli's run, tests).
class ScopedRules {
  public:
    explicit ScopedRules(const Rules& rules) : earlier_(rulesInForce()) { setRulesInForce(rules); }
    ~ScopedRules() { setRulesInForce(earlier_); }
    ScopedRules(const ScopedRules&) = delete;
    ScopedRules& operator=(const ScopedRules&) = delete;

  private:
    Rules earlier_;
};

}  // namespace tarvex::cal
