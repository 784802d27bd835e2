// The benchmark groups, each registered on the dates main prepared before any timing; the dates
// must outlive the run.
#pragma once

#include <vector>

#include "bench/sample.h"

namespace tarvex::bench {

// The value core, the text operations, the search baseline and snprintf alone.
void RegisterEngineBenchmarks(const std::vector<SampleDay>& sample,
                              const std::vector<SampleDay>& searchSample,
                              const std::vector<SampleDay>& iranTableSample,
                              const std::vector<SampleDay>& computedTableSample);

// QCalendar and ICU4C on the same days.
void RegisterLibraryBenchmarks(const std::vector<SampleDay>& sample);

}  // namespace tarvex::bench
