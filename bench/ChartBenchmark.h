#pragma once
// What the chart benchmarks share: a chart's drawing pass timed onto a recording page against a
// baseline measured in the same run, and a main that runs them on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <functional>

#include "charts/surface/RecordingSurface.h"

namespace jxbench {

inline double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// print draws the chart onto the page once; baseline is the least work the drawing needs. The two
// alternate, so that a machine busy with other work slows both alike. The counters give both in
// milliseconds and the drawing as a multiple of the baseline.
inline void TimeAgainstBaseline(benchmark::State& state, jxcharts::RecordingSurface& page,
                                const std::function<void()>& print, const std::function<void()>& baseline) {
    double base = 0, drawing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base += SecondsOf(baseline);
        page.ClearCalls();
        state.ResumeTiming();
        drawing += SecondsOf(print);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = base / n * 1e3;
    state.counters["refresh_ms"] = drawing / n * 1e3;
    state.counters["x_of_baseline"] = drawing / base;
}

inline int RunOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace jxbench
