// Confidence bounds: a row of the table worked out the first time it is read, and read again once
// it is kept.
#include <benchmark/benchmark.h>

#include "mathtables/UciTable.h"

namespace {

// Each iteration takes a row no earlier iteration touched, so every read computes.
void BM_UciFirstRow(benchmark::State& state) {
    int32_t n = jxmath::kUciFirstSize;
    for (auto _ : state) {
        for (int32_t index = 0; index <= jxmath::kUciLastIndex; index += 60)
            benchmark::DoNotOptimize(jxmath::UciEntry(n, index));
        if (++n > jxmath::kUciLastSize) n = jxmath::kUciFirstSize;
    }
}
BENCHMARK(BM_UciFirstRow)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_UciCachedRow(benchmark::State& state) {
    const int32_t n = 500;
    for (int32_t index = 0; index <= jxmath::kUciLastIndex; index += 60) jxmath::UciEntry(n, index);
    for (auto _ : state) {
        for (int32_t index = 0; index <= jxmath::kUciLastIndex; index += 60)
            benchmark::DoNotOptimize(jxmath::UciEntry(n, index));
    }
}
BENCHMARK(BM_UciCachedRow)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
