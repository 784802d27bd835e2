// QCalendar (Jalali, IslamicCivil) and ICU4C (persian, islamic-civil) timed on the engine's
// sample: a date made in one calendar and read out in the other, both directions.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/each_day.h"
#include "bench/icu_dates.h"
#include "bench/qt_dates.h"
#include "bench/registration.h"

namespace tarvex::bench {

namespace {

// Each run of a benchmark makes its own library object, outside the timing loop.
template <typename Library, auto conversion>
void RegisterLibrary(const char* name, const std::vector<SampleDay>& sample,
                     Date SampleDay::*from) {
    benchmark::RegisterBenchmark(name, [&sample, from](benchmark::State& state) {
        Library library;
        EachDay(state, sample, [&library, from](const SampleDay& day) {
            return (library.*conversion)(day.*from);
        });
    });
}

}  // namespace

void RegisterLibraryBenchmarks(const std::vector<SampleDay>& sample) {
    RegisterLibrary<QtDates, &QtDates::ShamsiToMiladi>("qt/ShamsiToMiladi", sample,
                                                       &SampleDay::shamsi);
    RegisterLibrary<QtDates, &QtDates::MiladiToShamsi>("qt/MiladiToShamsi", sample,
                                                       &SampleDay::miladi);
    RegisterLibrary<QtDates, &QtDates::QamariToMiladi>("qt/QamariToMiladi", sample,
                                                       &SampleDay::qamari);
    RegisterLibrary<QtDates, &QtDates::MiladiToQamari>("qt/MiladiToQamari", sample,
                                                       &SampleDay::miladi);
    RegisterLibrary<IcuDates, &IcuDates::ShamsiToMiladi>("icu/ShamsiToMiladi", sample,
                                                         &SampleDay::shamsi);
    RegisterLibrary<IcuDates, &IcuDates::MiladiToShamsi>("icu/MiladiToShamsi", sample,
                                                         &SampleDay::miladi);
    RegisterLibrary<IcuDates, &IcuDates::QamariToMiladi>("icu/QamariToMiladi", sample,
                                                         &SampleDay::qamari);
    RegisterLibrary<IcuDates, &IcuDates::MiladiToQamari>("icu/MiladiToQamari", sample,
                                                         &SampleDay::miladi);
}

}  // namespace tarvex::bench
