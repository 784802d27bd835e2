// tarvex_bench: prepares the sample days, prints how far the libraries agree with the engine on
// them, then times every conversion on the same days.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/agreement.h"
#include "bench/icu_dates.h"
#include "bench/qt_dates.h"
#include "bench/registration.h"
#include "bench/sample.h"

namespace {

// Large enough to spread over all 4000 years and defeat the branch predictor, small enough to
// stay in the first-level cache (12 bytes a date, three dates a day).
constexpr std::size_t kSampleDays = 2048;
// Each search costs milliseconds; this many keep one repetition under a second.
constexpr std::size_t kSearchDays = 64;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const auto sample = tarvex::bench::MakeSample(kSampleDays);
    const auto searchSample = tarvex::bench::MakeSearchSample(kSearchDays);
    const auto iranTableSample = tarvex::bench::MakeIranTableSample(kSampleDays);
    const auto computedTableSample = tarvex::bench::MakeComputedTableSample(kSampleDays);
    tarvex::bench::QtDates qt;
    tarvex::bench::IcuDates icu;
    if (!icu.Ready()) {
        std::fprintf(stderr, "tarvex_bench: ICU could not make its calendars\n");
        return 1;
    }
    tarvex::bench::PrintAgreement(sample, searchSample, qt, icu);

    tarvex::bench::RegisterEngineBenchmarks(sample, searchSample, iranTableSample,
                                            computedTableSample);
    tarvex::bench::RegisterLibraryBenchmarks(sample);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
