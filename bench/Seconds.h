#pragma once
// The wall-clock seconds one piece of work takes, for figures a benchmark compares in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace jxbench {

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The wall-clock and processor seconds (every thread's) of one piece of work: the processor's
// figure moves less with other work on the machine.
struct Timing {
    double seconds = 0;
    double processorSeconds = 0;
};

inline double ProcessorNow() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Work>
Timing Timed(Work&& work) {
    const double processorStart = ProcessorNow();
    Timing timing;
    timing.seconds = Seconds(work);
    timing.processorSeconds = ProcessorNow() - processorStart;
    return timing;
}

// For a benchmark whose one iteration takes seconds: the best of two, in seconds of the clock.
inline void TwiceInSeconds(benchmark::internal::Benchmark* b) {
    b->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);
}

}  // namespace jxbench
