// The web document's log-sheet table of a large application against reading every cell's text and
// colour, which the table cannot do without, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "bench/Seconds.h"
#include "repository/JxRepository.h"
#include "viewer/shell/WebDocument.h"

namespace {

constexpr int32_t kRecords = 100000;
constexpr int32_t kFields = 10;
constexpr int16_t kColorSelection = 2;

// Numeric fields "Value1".. with an upper and a lower spec limit, so that cells take all colours.
std::shared_ptr<jxrep::JxRepository> MakeRepository() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->setApplicationColors(std::make_shared<jxrep::jxChartColors>());
    for (int32_t f = 1; f <= kFields; ++f) {
        jxrep::jxChartLimits& limits =
            *repository->Fields()->Add("Value" + std::to_string(f), jxrep::jxNumeric, 7, 2)->Limits();
        limits.setUSLType(jxrep::JXLT_FIXED);
        limits.setUSL(90);
        limits.setLSLType(jxrep::JXLT_FIXED);
        limits.setLSL(10);
    }
    for (int32_t r = 1; r <= kRecords; ++r)
        for (int32_t f = 1; f <= kFields; ++f)
            repository->SetValue(r, f, {vb::Variant(static_cast<double>((r * 7 + f * 13) % 100) + 0.25)});
    return repository;
}

void ReadEveryCell(jxrep::JxRepository& repository, size_t& sink) {
    for (int32_t r = 1; r <= kRecords; ++r)
        for (int32_t f = 1; f <= kFields; ++f)
            sink += repository.GetFormattedData(r, f).size() +
                    static_cast<size_t>(repository.GetValueColor(r, f, kColorSelection));
}

void BM_LogSheetHtml(benchmark::State& state) {
    const std::shared_ptr<jxrep::JxRepository> repository = MakeRepository();
    size_t sink = 0;
    double bestRead = std::numeric_limits<double>::max(), bestTable = bestRead;
    for (auto _ : state) {
        bestRead = std::min(bestRead, jxbench::Seconds([&] { ReadEveryCell(*repository, sink); }));
        bestTable =
            std::min(bestTable,
                     jxbench::Seconds([&] { sink += viewer::LogSheetHtml(*repository, 800, false).size(); }));
    }
    benchmark::DoNotOptimize(sink);
    state.counters["table_vs_reads"] = bestTable / bestRead;
}
BENCHMARK(BM_LogSheetHtml)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
