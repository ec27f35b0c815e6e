#pragma once
// The wall-clock seconds one piece of work takes, for figures a benchmark compares in one run.
#include <benchmark/benchmark.h>

#include <chrono>

namespace jxbench {

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// For a benchmark whose one iteration takes seconds: the best of two, in seconds of the clock.
inline void TwiceInSeconds(benchmark::internal::Benchmark* b) {
    b->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);
}

}  // namespace jxbench
