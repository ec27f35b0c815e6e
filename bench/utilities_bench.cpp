// The export targets of the data utilities against the same view's export-mode run with handlers
// that write nothing (a target type outside the targets), on one application of a million records;
// and the peak memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/ExportClass.h"

namespace {

constexpr int64_t kRecords = 1000000;
constexpr const char* kView = "ALL";
constexpr int kNumeric = 2;
constexpr int kText = 1;
constexpr int32_t kNoTarget = 7;

const std::string& Source() {
    static const std::string base = [] {
        ui::headless::SetQuiet(true);
        const std::string b = jxbench::WriteApplication("jx_utilities_bench", kRecords, kNumeric, kText);
        jxbench::WriteAllRecordsView(b, kView, 2 + kNumeric + kText);
        jxselect::ResetViewStateForTesting();
        return b;
    }();
    return base;
}

int32_t ExportTo(int32_t type, const std::string& database) {
    jxutil::ExportClass exporter;
    exporter.Template = Source() + ".jxt";
    exporter.View = kView;
    exporter.DBtype = type;
    exporter.Database = database;
    exporter.Table = "Data";
    exporter.Execute();
    const int32_t exported = exporter.RecordsExported();
    exporter.ClearView();
    jxselect::ResetViewStateForTesting();
    return exported;
}

void BM_Export(benchmark::State& state, int32_t type, const char* extension) {
    const std::string out = Source() + "_out" + extension;
    double baseline = 0, measured = 0;
    for (auto _ : state) {
        baseline += jxbench::Seconds([] { benchmark::DoNotOptimize(ExportTo(kNoTarget, "")); });
        std::filesystem::remove(out);
        measured += jxbench::Seconds([&] {
            if (ExportTo(type, out) != kRecords) state.SkipWithError("records missing");
        });
    }
    std::filesystem::remove(out);
    state.counters["baseline_s"] = baseline / static_cast<double>(state.iterations());
    state.counters["subject_s"] = measured / static_cast<double>(state.iterations());
    state.counters["ratio"] = measured / baseline;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK_CAPTURE(BM_Export, csv_within_2x, jxutil::kTargetCsv, ".csv")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Export, log_within_2x, jxutil::kTargetTransactions, ".log")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Export, workbook_within_3x, jxutil::kTargetWorkbook, ".xls")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Export, database_within_3x, jxutil::kTargetDatabase, ".mdb")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
