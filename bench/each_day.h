// The timing loop every conversion benchmark shares: one iteration converts one day of the
// sample, walking through the sample and round again, so a figure is the time per conversion.
#pragma once

#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/sample.h"

namespace tarvex::bench {

template <typename Convert>
void EachDay(benchmark::State& state, const std::vector<SampleDay>& sample, Convert convert) {
    std::size_t next = 0;
    for (auto _ : state) {
        auto converted = convert(sample[next]);
        benchmark::DoNotOptimize(converted);
        if (++next == sample.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace tarvex::bench
