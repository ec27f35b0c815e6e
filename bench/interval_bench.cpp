// The Trieto screen's interval analysis over 100,000 records one minute apart (hourly, about
// 1,700 intervals, every value counted), against two passes that read the same records' time and
// breakdown cells, measured in the same run. A search from the first interval for every record
// would make the ratio grow with the interval count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "bench/Seconds.h"
#include "repository/JxRepository.h"
#include "viewer/screens/IntervalRepository.h"

namespace {

constexpr int32_t kRecords = 100000;
constexpr int32_t kBreakdownField = 2;

std::shared_ptr<jxrep::JxRepository> MinuteRecords() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->setDateFormat("YYYY-MM-DD");
    repository->setTimeFormat("HH:MM:SS");
    repository->Fields()->Add("Date", jxrep::jxDateTime, 8)->setFormatString("YYYY-MM-DD HH:MM:SS");
    repository->Fields()->Add("Cause", jxrep::jxText, 12);
    for (int32_t row = 1; row <= kRecords; ++row) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant::FromDate(45000 + row / 1440.0);
        repository->SetValue(row, 1, cell);
        cell.Value = vb::Variant("C" + std::to_string(row % 7));
        repository->SetValue(row, kBreakdownField, cell);
    }
    return repository;
}

void ReadTwice(const jxrep::JxRepository& repository) {
    jxrep::DataValueType cell;
    size_t seen = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t row = 1; row <= kRecords; ++row) {
            repository.GetValue(row, 1, cell);
            seen += cell.Value.IsEmpty() ? 0 : 1;
            repository.GetValue(row, kBreakdownField, cell);
            seen += cell.Value.IsEmpty() ? 0 : 1;
        }
    }
    benchmark::DoNotOptimize(seen);
}

void BM_IntervalAnalysisAgainstTwoReads(benchmark::State& state) {
    const std::shared_ptr<jxrep::JxRepository> repository = MinuteRecords();
    viewer::IntervalRequest request;
    request.Kind = viewer::IntervalKind::Hourly;
    request.Value = vb::Variant("");
    request.DataFieldIndex = kBreakdownField;
    ui::Progress progress;
    double bestBuild = std::numeric_limits<double>::max();
    double bestRead = std::numeric_limits<double>::max();
    int32_t intervals = 0;
    for (auto _ : state) {
        bestRead = std::min(bestRead, jxbench::Seconds([&] { ReadTwice(*repository); }));
        bestBuild = std::min(
            bestBuild, jxbench::Seconds([&] {
                intervals = viewer::BuildIntervalRepository(*repository, request, progress)->RecordCount();
            }));
    }
    state.counters["build_vs_two_reads"] = bestBuild / bestRead;
    state.counters["intervals"] = intervals;
}
BENCHMARK(BM_IntervalAnalysisAgainstTwoReads)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
