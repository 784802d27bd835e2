// Checks, outside any timing, that the libraries and the search baseline give the engine's dates
// on the benchmark's days, and prints how far they agree.
#pragma once

#include <vector>

#include "bench/icu_dates.h"
#include "bench/qt_dates.h"
#include "bench/sample.h"

namespace tarvex::bench {

void PrintAgreement(const std::vector<SampleDay>& sample,
                    const std::vector<SampleDay>& searchSample, QtDates& qt, IcuDates& icu);

}  // namespace tarvex::bench
