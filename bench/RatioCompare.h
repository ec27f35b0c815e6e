#pragma once
// Figures as a ratio against a baseline timed in the same iterations, and the offscreen application
// that window benchmarks need.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

namespace jxbench {

inline QApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Times `baseline` and `subject` once per iteration and reports their ratio.
template <class Baseline, class Subject>
void Compare(benchmark::State& state, Baseline baseline, Subject subject) {
    using Clock = std::chrono::steady_clock;
    double base = 0, measured = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        subject();
        const auto t2 = Clock::now();
        base += std::chrono::duration<double>(t1 - t0).count();
        measured += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = base / n * 1e3;
    state.counters["subject_ms"] = measured / n * 1e3;
    state.counters["ratio"] = measured / base;
}

}  // namespace jxbench
