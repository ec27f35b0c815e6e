// A refresh after records were appended to a long history: the view executed over the new records
// alone and the statistics of every numeric field worked out again, against executing the whole
// view with the same statistics, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace {

constexpr int kNumericFields = 20;
constexpr int kTextFields = 2;

void Statistics(jxrep::JxRepository& repository) {
    for (int16_t f = 3; f < 3 + kNumericFields; ++f) repository.CalcStatistics(f, 2);
}

void BM_RefreshAfterOneAppendedRecord(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string base = jxbench::WriteWholeHistoryApplication(
        "jx_appended_refresh_bench", state.range(0), kNumericFields, kTextFields);
    auto select = jxselect::JXselect::Create();
    select->setFilename(base);
    select->Initialize(false);
    auto shown = std::make_shared<jxrep::JxRepository>();
    select->Refresh(shown);
    Statistics(*shown);
    double whole = 1e300, appended = 1e300, execution = 1e300, statistics = 1e300, wholeStatistics = 1e300;
    int64_t added = 0, refused = 0;
    for (auto _ : state) {
        jxbench::AppendRecord(base, ++added, kNumericFields);
        double executed = 0, calculated = 0;
        appended = std::min(appended, jxbench::Seconds([&] {
                                executed = jxbench::Seconds([&] {
                                    if (!select->RefreshAppended(shown)) {
                                        ++refused;
                                        select->Refresh(shown);
                                    }
                                });
                                calculated = jxbench::Seconds([&] { Statistics(*shown); });
                            }));
        execution = std::min(execution, executed);
        statistics = std::min(statistics, calculated);
        auto fresh = std::make_shared<jxrep::JxRepository>();
        double freshStatistics = 0;
        whole = std::min(whole, jxbench::Seconds([&] {
                             select->Refresh(fresh);
                             freshStatistics = jxbench::Seconds([&] { Statistics(*fresh); });
                         }));
        wholeStatistics = std::min(wholeStatistics, freshStatistics);
        // The next append goes on from the repository shown, with its statistics as the viewer
        // leaves them after an execution.
        select->Refresh(shown);
        Statistics(*shown);
    }
    state.counters["whole_ms"] = whole * 1e3;
    state.counters["appended_ms"] = appended * 1e3;
    state.counters["appended_x_whole"] = appended / whole;
    // What bounds the refresh: the execution over the new records, and the statistics over all.
    state.counters["appended_execution_ms"] = execution * 1e3;
    state.counters["statistics_ms"] = statistics * 1e3;
    // The statistics of the whole execution, over every row.
    state.counters["whole_statistics_ms"] = wholeStatistics * 1e3;
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["rows"] = shown->RecordCount();
}
BENCHMARK(BM_RefreshAfterOneAppendedRecord)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
