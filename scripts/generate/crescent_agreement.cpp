// Measures the crescent month starts against Iran's announced ones
// (scripts/generate/data/iran_hijri_months.tsv, or the file named first): for each choice of the
// zones that count, how many months come out on the day, a day early, a day late or further off,
// over the Calendar Center era (1423 on) and the whole table; then each miss of the chosen rule
// with how far the deciding evening's V stood from the zone boundary.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/day_count.h"
#include "calendar/qamari_cycle.h"
#include "scripts/generate/angles.h"
#include "scripts/generate/crescent.h"

namespace {

using tarvex::generate::CrescentZone;
using tarvex::generate::MonthEvenings;

// The first year of the Calendar Center's calendars in the table.
constexpr int kCalendarCenterFirstYear = 1423;
constexpr double kIranStandardHours = 3.5;
constexpr int kLastYear = 1 << 30;
// The table's eras by what it rests on (docs/iran-hijri-months.md): almanacs, gazettes and
// newspapers of the Qajar years; Ettela'at and a university conversion table; the Calendar
// Center's calendars.
struct Era {
    const char* name;
    int from, to;
};
constexpr Era kEras[] = {
    {"1265 to 1343", 1265, 1343},
    {"1344 to 1422", 1344, 1422},
    {"1423 to the end", kCalendarCenterFirstYear, kLastYear},
};
constexpr double kNearMargins[] = {0.5, 1.0};

struct AnnouncedMonth {
    int year;
    int month;
    std::int64_t day1;
};

struct Reckoned {
    AnnouncedMonth announced;
    MonthEvenings evenings;
};

std::vector<AnnouncedMonth> readTable(const char* path) {
    std::vector<AnnouncedMonth> months;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        AnnouncedMonth m{};
        int y = 0, mo = 0, d = 0;
        if (std::sscanf(line.c_str(), "%d\t%d\t%d-%d-%d", &m.year, &m.month, &y, &mo, &d) != 5)
            continue;
        m.day1 = tarvex::cal::daysFromMiladi(y, mo, d);
        months.push_back(m);
    }
    return months;
}

struct Tally {
    int exact = 0, early = 0, late = 0, further = 0;
    int total() const { return exact + early + late + further; }
};

// Years [from, to] of the table, by a rule that gives a month's start.
template <typename Start>
Tally tally(const std::vector<Reckoned>& months, Start start, int from, int to) {
    Tally t;
    for (const Reckoned& r : months) {
        if (r.announced.year < from || r.announced.year > to)
            continue;
        const std::int64_t off = start(r) - r.announced.day1;
        (off == 0 ? t.exact : off == -1 ? t.early : off == 1 ? t.late : t.further) += 1;
    }
    return t;
}

Tally tally(const std::vector<Reckoned>& months, CrescentZone faintest, int from,
            int to = kLastYear) {
    return tally(
        months,
        [&](const Reckoned& r) { return tarvex::generate::monthStartFrom(r.evenings, faintest); },
        from, to);
}

// Months with an evening whose V stood within a margin of the boundary, at its best city: there
// a small change of the criterion or of the sky decides the day.
int nearTheBoundary(const std::vector<Reckoned>& months, CrescentZone faintest, double margin,
                    int from) {
    const double threshold = tarvex::generate::zoneThreshold(faintest);
    int near = 0;
    for (const Reckoned& r : months) {
        if (r.announced.year < from)
            continue;
        bool any = false;
        for (const auto& e : r.evenings.evenings)
            any = any || (e.best && std::fabs(e.best->v - threshold) < margin);
        near += any;
    }
    return near;
}

// Consecutive computed starts that are not 29 or 30 days apart: the rule, unlike the sighting,
// does not count the month's days, so this shows where it would need the 30-day completion.
int oddLengths(const std::vector<Reckoned>& months, CrescentZone faintest, int fromYear) {
    constexpr int kShortestMonth = 29;
    constexpr int kLongestMonth = 30;
    int odd = 0;
    for (std::size_t i = 1; i < months.size(); ++i) {
        if (months[i].announced.year < fromYear)
            continue;
        const std::int64_t length =
            tarvex::generate::monthStartFrom(months[i].evenings, faintest) -
            tarvex::generate::monthStartFrom(months[i - 1].evenings, faintest);
        if (length < kShortestMonth || length > kLongestMonth)
            ++odd;
    }
    return odd;
}

void printTally(const char* what, const Tally& t) {
    std::printf(
        "  %-22s %5d months: %5d exact (%.1f %%), %4d a day early, %4d a day late, %3d "
        "further off\n",
        what, t.total(), t.exact, 100.0 * t.exact / t.total(), t.early, t.late, t.further);
}

std::string miladiText(std::int64_t day) {
    const auto d = tarvex::cal::miladiFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(d.year),
                  static_cast<int>(d.month), static_cast<int>(d.day));
    return text;
}

// The evening before a day 1: V at its best city against the boundary, or why there was none.
std::string eveningBefore(const MonthEvenings& m, std::int64_t day1, double threshold) {
    const std::int64_t index = day1 - 1 - m.conjunctionDay;
    if (index < 0)
        return "before the conjunction's day";
    if (index >= tarvex::generate::kEveningsLooked)
        return "past the evenings looked at";
    const auto& e = m.evenings[static_cast<std::size_t>(index)];
    if (!e.best)
        return "Moon before conjunction or set before the Sun everywhere";
    char text[160];
    std::snprintf(text, sizeof text, "V %+.2f (%+.2f from the boundary) at %s, lag %.0f min",
                  e.best->v, e.best->v - threshold, std::string(e.city->name).c_str(),
                  e.best->lagMinutes);
    return text;
}

void printMisses(const std::vector<Reckoned>& months, CrescentZone faintest) {
    const double threshold = tarvex::generate::zoneThreshold(faintest);
    for (const Reckoned& r : months) {
        const std::int64_t computed = tarvex::generate::monthStartFrom(r.evenings, faintest);
        const std::int64_t off = computed - r.announced.day1;
        if (off == 0)
            continue;
        const double conjunctionLocal =
            r.evenings.conjunction - tarvex::cal::kJulianDayOfDayZero + kIranStandardHours / 24;
        const auto conjunctionDay = static_cast<std::int64_t>(std::floor(conjunctionLocal));
        const double hours = (conjunctionLocal - static_cast<double>(conjunctionDay)) * 24;
        // Early: the rule saw the crescent on an evening Iran did not; late: Iran saw it on an
        // evening the rule did not. Either way the evening before the earlier start decided.
        const std::int64_t decidingStart = off < 0 ? computed : r.announced.day1;
        std::printf(
            "  %d/%02d announced %s computed %s (%+lld); conjunction %s %05.2f h Iran "
            "time; evening before %s: %s\n",
            r.announced.year, r.announced.month, miladiText(r.announced.day1).c_str(),
            miladiText(computed).c_str(), static_cast<long long>(off),
            miladiText(conjunctionDay).c_str(), hours, miladiText(decidingStart - 1).c_str(),
            eveningBefore(r.evenings, decidingStart, threshold).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : TARVEX_IRAN_MONTHS;
    const std::vector<AnnouncedMonth> table = readTable(path);
    if (table.empty()) {
        std::fprintf(stderr, "crescent_agreement: no months read from %s\n", path);
        return 1;
    }
    std::vector<Reckoned> months;
    for (const AnnouncedMonth& m : table) {
        const auto evenings = tarvex::generate::monthEvenings(m.year, m.month);
        if (evenings)
            months.push_back({m, *evenings});
    }

    struct Choice {
        const char* name;
        CrescentZone faintest;
    };
    constexpr Choice kChoices[] = {
        {"naked eye (A)", CrescentZone::kNakedEye},
        {"naked eye likely (A+B)", CrescentZone::kOpticalMaybeEye},
        {"optical aid (A+B+C)", CrescentZone::kOpticalOnly},
    };
    for (const Choice& choice : kChoices) {
        std::printf("%s:\n", choice.name);
        printTally("1423/1 to the end", tally(months, choice.faintest, kCalendarCenterFirstYear));
        printTally("whole table", tally(months, choice.faintest, 0));
        std::printf("  computed months not of 29 or 30 days: %d from 1423, %d in all\n",
                    oddLengths(months, choice.faintest, kCalendarCenterFirstYear),
                    oddLengths(months, choice.faintest, 0));
    }
    const CrescentZone chosen = tarvex::generate::kIranFaintestZone;
    std::printf("\nThe chosen rule and the tabular 30-year rule, by era:\n");
    for (const Era& era : kEras) {
        std::printf(" %s\n", era.name);
        printTally("crescent", tally(months, chosen, era.from, era.to));
        // The tabular rule as the program reckons it, and a day later (its day offset of -1).
        for (const int shift : {0, 1}) {
            const auto tabular = [shift](const Reckoned& r) {
                // The day after the days before the month.
                return tarvex::cal::qamariCycleMonthStart(r.announced.year, r.announced.month) + 1 +
                       shift;
            };
            printTally(shift == 0 ? "tabular" : "tabular, a day later",
                       tally(months, tabular, era.from, era.to));
        }
    }
    for (double margin : kNearMargins)
        std::printf("Months with an evening within %.1f of the boundary: %d from 1423, %d in all\n",
                    margin, nearTheBoundary(months, chosen, margin, kCalendarCenterFirstYear),
                    nearTheBoundary(months, chosen, margin, 0));
    std::printf(
        "\nMisses from 1423/1 of the chosen rule (V at the best city of the deciding "
        "evening):\n");
    std::vector<Reckoned> recent;
    for (const Reckoned& r : months)
        if (r.announced.year >= kCalendarCenterFirstYear)
            recent.push_back(r);
    printMisses(recent, chosen);
    if (argc > 2) {
        std::printf("\nAll misses of the chosen rule:\n");
        printMisses(months, chosen);
    }
    return 0;
}
