// A histogram's Refresh over a large field, against reading the field's cells once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

#include "charts/histogram/qt/Histogram.h"
#include "charts/surface/RecordingSurface.h"

namespace {

constexpr int32_t kRecords = 100000;

jxrep::JxRepositoryPtr LargeField() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= kRecords; ++row) {
        jxrep::DataValueType cell;
        // Values repeat every 997 rows and run from 0 to 99.6: row 996 gives 99.6, row 997 gives 0
        // and row 1000 gives 0.3.
        cell.Value = vb::Variant(static_cast<double>(row % 997) / 10);
        repository->SetValue(row, 1, cell);
    }
    jxrep::jxChartLimits& limits = *repository->Fields()->Item(vb::Variant(1))->Limits();
    // The fixed limit of 90 falls inside the data, so remainders 901 to 996 (90.1 to 99.6) lie
    // above it.
    limits.setUSLType(jxrep::JXLT_FIXED);
    limits.setUSL(90);
    repository->CalcStatistics(1, 1);
    repository->CalcStatistics(1, 2);
    return repository;
}

// Times one pass of GetValue over the column, reusing one cell; the count of non-empty cells goes
// to DoNotOptimize so that the compiler can't drop the loop.
double ReadingSeconds(const jxrep::JxRepository& repository) {
    const auto start = std::chrono::steady_clock::now();
    jxrep::DataValueType cell;
    double sum = 0;
    for (int32_t row = 1; row <= kRecords; ++row) {
        repository.GetValue(row, 1, cell);
        sum += cell.Value.IsEmpty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(sum);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The drawing pass onto a recording page, and how many times the cells' one reading it takes,
// measured in the same run.
void BM_HistogramRefresh(benchmark::State& state) {
    const jxrep::JxRepositoryPtr repository = LargeField();
    jxcharts::qt::Histogram chart;
    chart.InitNew();
    chart.resize(400, 300);
    chart.setRepository(repository);
    jxcharts::FixedFontMetrics metrics;
    jxcharts::RecordingSurface page(metrics, {400, 300});
    // The baseline is the mean of five passes, taken before the benchmark loop so that it adds
    // nothing to the refresh time.
    double reading = 0;
    constexpr int kReadings = 5;
    for (int i = 0; i < kReadings; ++i) reading += ReadingSeconds(*repository);
    reading /= kReadings;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        page.ClearCalls();
        chart.PrintControl(page, 0, 0);
    }
    // Spans the whole loop, ClearCalls included: 2 s over 100 iterations is 20 ms a refresh, and
    // against a 5 ms reading the ratio is 4.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double perRefresh = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["reading_ms"] = reading * 1e3;
    state.counters["refresh_ms"] = perRefresh * 1e3;
    state.counters["x_of_reading"] = perRefresh / reading;
}
BENCHMARK(BM_HistogramRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first;
    // the application in turn must exist before a benchmark creates the chart widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
