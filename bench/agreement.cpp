// Where the calendars part ways: the engine's Shamsi years follow the 2820-year arithmetic and its
// Qamari years the 30-year cycle with leap years 2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29; a
// library with another leap rule disagrees on some days, and these counts show on which.
#include "bench/agreement.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/counting_reporter.h"
#include "bench/search_baseline.h"
#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"

namespace tarvex::bench {

namespace {

constexpr int kListedYears = 12;

using Conversion = std::function<Date(const Date&)>;

// A library's two directions between one calendar and the Miladi calendar.
struct CalendarPair {
    const char* label;
    Conversion toMiladi;
    Conversion fromMiladi;
};

// Years of the days a comparison found different: how many, the first and last, the first few.
class Differences {
  public:
    void Add(int year) {
        if (count_ == 0 || year < first_)
            first_ = year;
        if (count_ == 0 || year > last_)
            last_ = year;
        if (count_ < kListedYears)
            listed_ += " " + std::to_string(year);
        ++count_;
    }
    int count() const { return count_; }
    std::string Describe() const {
        if (count_ == 0)
            return "none";
        return "years " + std::to_string(first_) + ".." + std::to_string(last_) +
               (count_ > kListedYears ? "; first listed:" : "; all:") + listed_;
    }

  private:
    int count_ = 0;
    int first_ = 0;
    int last_ = 0;
    std::string listed_;
};

Date ToDate(const cal::Ymd& ymd) {
    return {static_cast<int>(ymd.year), ymd.month, ymd.day};
}

// How one library's calendar is laid against the engine's: which engine date it should give for
// a day, and how many days later its epoch falls than the engine's (the civil Qamari epoch is
// Friday 19 July 622, the engine's the Thursday before).
struct Expectation {
    Date SampleDay::*other;
    cal::Ymd (*engineFromDays)(std::int64_t);
    int epochLater;
    int cycle;  // years of the leap cycle, to show where in it the differing days fall; 0: none
};

void CompareSample(const CalendarPair& pair, const std::vector<SampleDay>& sample,
                   const Expectation& expected) {
    int toMiladi = 0;
    int fromMiladi = 0;
    Differences differences;
    std::string cyclePositions;
    for (const SampleDay& day : sample) {
        const std::int64_t absolute =
            cal::daysFromMiladi(day.miladi.year, day.miladi.month, day.miladi.day);
        const Date& date = day.*expected.other;
        const Date miladi = ToDate(cal::miladiFromDays(absolute + expected.epochLater));
        const Date other = ToDate(expected.engineFromDays(absolute - expected.epochLater));
        const bool toAgrees = pair.toMiladi(date) == miladi;
        const bool fromAgrees = pair.fromMiladi(day.miladi) == other;
        toMiladi += toAgrees ? 1 : 0;
        fromMiladi += fromAgrees ? 1 : 0;
        if (toAgrees && fromAgrees)
            continue;
        differences.Add(date.year);
        if (expected.cycle == 0)
            continue;
        const std::string position = " " + std::to_string(cal::floorMod(date.year, expected.cycle));
        if ((cyclePositions + " ").find(position + " ") == std::string::npos) {
            cyclePositions += position;
        }
    }
    std::printf("  %-42s to Miladi %4d/%zu  from Miladi %4d/%zu  differing days: %s\n", pair.label,
                toMiladi, sample.size(), fromMiladi, sample.size(), differences.Describe().c_str());
    if (!cyclePositions.empty()) {
        std::printf("  %-42s differing days fall in years%s of the %d-year cycle\n", "",
                    cyclePositions.c_str(), expected.cycle);
    }
}

// The first day of every year, both ways: where all year starts agree, all days agree too, as
// long as the months have the same lengths.
void CompareYearStarts(const CalendarPair& pair, int lastYear,
                       std::int64_t (*engineFirstDay)(std::int64_t)) {
    constexpr int kFirstMonth = 1;
    constexpr int kFirstDay = 1;
    Differences differences;
    for (int year = 1; year <= lastYear; ++year) {
        const Date first = {year, kFirstMonth, kFirstDay};
        const Date miladi = ToDate(cal::miladiFromDays(engineFirstDay(year)));
        if (pair.toMiladi(first) != miladi || pair.fromMiladi(miladi) != first) {
            differences.Add(year);
        }
    }
    std::printf("  %-42s %d of years 1..%d begin on the same day; differing: %s\n", pair.label,
                lastYear - differences.count(), lastYear, differences.Describe().c_str());
}

std::int64_t ShamsiFirstDay(std::int64_t year) {
    return cal::daysFromShamsi(year, 1, 1);
}
std::int64_t QamariFirstDay(std::int64_t year) {
    return cal::daysFromQamari(year, 1, 1);
}

// The text operations on the sample give the value core's dates, written as text; a refusal
// would show as a difference.
void CompareTextOperations(const std::vector<SampleDay>& sample) {
    CountingReporter reporter;
    CShamsi engine(reporter);
    std::size_t agreed = 0;
    for (const SampleDay& day : sample) {
        const Date& s = day.shamsi;
        const Date& m = day.miladi;
        const Date& q = day.qamari;
        const bool all = engine.ShamsiToMiladi(s.year, s.month, s.day) ==
                             cal::formatDate(m.year, m.month, m.day) &&
                         engine.MiladiToShamsi(m.year, m.month, m.day) ==
                             cal::formatDate(s.year, s.month, s.day) &&
                         engine.QamariToMiladi(q.year, q.month, q.day) ==
                             cal::formatDate(m.year, m.month, m.day) &&
                         engine.MiladiToQamari(m.year, m.month, m.day) ==
                             cal::formatDate(q.year, q.month, q.day) &&
                         engine.ShamsiToQamari(s.year, s.month, s.day) ==
                             cal::formatDate(q.year, q.month, q.day) &&
                         engine.QamariToShamsi(q.year, q.month, q.day) ==
                             cal::formatDate(s.year, s.month, s.day);
        agreed += all ? 1 : 0;
    }
    std::printf(
        "  text operations: %zu/%zu days give the value core's dates in all six, "
        "%d refusals\n",
        agreed, sample.size(), reporter.count());
}

void CompareSearch(const std::vector<SampleDay>& searchSample) {
    CountingReporter reporter;
    CShamsi engine(reporter);
    std::size_t agreed = 0;
    for (const SampleDay& day : searchSample) {
        const Date& m = day.miladi;
        agreed += SearchMiladiToShamsi(m.year, m.month, m.day) ==
                          engine.MiladiToShamsi(m.year, m.month, m.day)
                      ? 1
                      : 0;
    }
    std::printf("  search baseline: %zu/%zu Miladi days of 622..1096 give MiladiToShamsi's text\n",
                agreed, searchSample.size());
}

}  // namespace

void PrintAgreement(const std::vector<SampleDay>& sample,
                    const std::vector<SampleDay>& searchSample, QtDates& qt, IcuDates& icu) {
    const CalendarPair qtJalali = {"QCalendar Jalali",
                                   [&qt](const Date& d) { return qt.ShamsiToMiladi(d); },
                                   [&qt](const Date& d) { return qt.MiladiToShamsi(d); }};
    const CalendarPair qtCivil = {"QCalendar IslamicCivil",
                                  [&qt](const Date& d) { return qt.QamariToMiladi(d); },
                                  [&qt](const Date& d) { return qt.MiladiToQamari(d); }};
    const CalendarPair icuPersian = {"ICU persian",
                                     [&icu](const Date& d) { return icu.ShamsiToMiladi(d); },
                                     [&icu](const Date& d) { return icu.MiladiToShamsi(d); }};
    const CalendarPair icuCivil = {"ICU islamic-civil",
                                   [&icu](const Date& d) { return icu.QamariToMiladi(d); },
                                   [&icu](const Date& d) { return icu.MiladiToQamari(d); }};
    IcuDates tabular("@calendar=islamic-tbla");
    const CalendarPair icuTabular = {
        "ICU islamic-tbla", [&tabular](const Date& d) { return tabular.QamariToMiladi(d); },
        [&tabular](const Date& d) { return tabular.MiladiToQamari(d); }};
    const CalendarPair qtCivilShifted = {"QCalendar IslamicCivil, epoch a day later",
                                         qtCivil.toMiladi, qtCivil.fromMiladi};
    const CalendarPair icuCivilShifted = {"ICU islamic-civil, epoch a day later", icuCivil.toMiladi,
                                          icuCivil.fromMiladi};
    constexpr int kNoShift = 0;
    constexpr int kCivilEpochLater = 1;
    constexpr int kNoCycle = 0;
    const Expectation shamsi = {&SampleDay::shamsi, cal::shamsiFromDays, kNoShift, kNoCycle};
    const Expectation qamari = {&SampleDay::qamari, cal::qamariFromDays, kNoShift,
                                static_cast<int>(cal::kQamariCycleYears)};
    const Expectation civilQamari = {&SampleDay::qamari, cal::qamariFromDays, kCivilEpochLater,
                                     static_cast<int>(cal::kQamariCycleYears)};

    std::printf(
        "Agreement with the engine on the %zu sample days (Shamsi years 1..4000, "
        "Qamari years 1..4123):\n",
        sample.size());
    CompareSample(qtJalali, sample, shamsi);
    CompareSample(icuPersian, sample, shamsi);
    CompareSample(qtCivil, sample, qamari);
    CompareSample(qtCivilShifted, sample, civilQamari);
    CompareSample(icuCivil, sample, qamari);
    CompareSample(icuCivilShifted, sample, civilQamari);
    CompareSample(icuTabular, sample, qamari);
    std::printf("First day of every year:\n");
    CompareYearStarts(qtJalali, cal::kLastShamsiYear, ShamsiFirstDay);
    CompareYearStarts(icuPersian, cal::kLastShamsiYear, ShamsiFirstDay);
    CompareYearStarts(qtCivil, cal::range().lastQamariYear, QamariFirstDay);
    CompareYearStarts(icuCivil, cal::range().lastQamariYear, QamariFirstDay);
    CompareYearStarts(icuTabular, cal::range().lastQamariYear, QamariFirstDay);
    std::printf("The engine itself:\n");
    CompareTextOperations(sample);
    CompareSearch(searchSample);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace tarvex::bench
