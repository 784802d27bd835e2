// The search walks years, months and days in the order the older method did and pays, as it did,
// for one Miladi text per candidate.
#include "bench/search_baseline.h"

#include <cstdio>
#include <cstring>

#include "calendar/day_count.h"

namespace tarvex::bench {

namespace {

constexpr int kLastSearchedYear = 475;
constexpr int kMonths = 12;
constexpr int kDateTextSize = 32;

}  // namespace

std::string SearchMiladiToShamsi(int year, int month, int day) {
    char wanted[kDateTextSize];
    std::snprintf(wanted, sizeof wanted, "%d/%.2d/%.2d", year, month, day);
    char candidate[kDateTextSize];
    for (int y = 1; y <= kLastSearchedYear; ++y) {
        for (int m = 1; m <= kMonths; ++m) {
            for (int d = 1, last = cal::shamsiMonthLength(y, m); d <= last; ++d) {
                const cal::Ymd miladi = cal::miladiFromDays(cal::daysFromShamsi(y, m, d));
                std::snprintf(candidate, sizeof candidate, "%d/%.2d/%.2d",
                              static_cast<int>(miladi.year), miladi.month, miladi.day);
                if (std::strcmp(candidate, wanted) == 0) {
                    std::snprintf(candidate, sizeof candidate, "%d/%.2d/%.2d", y, m, d);
                    return candidate;
                }
            }
        }
    }
    return {};
}

}  // namespace tarvex::bench
