// Executing a view over a large application: a date-range filter and ten result columns into a
// repository, against the engine's own filtered scan of the same records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/RecordSelection.h"
#include "select/ViewState.h"

namespace {

constexpr int64_t kRecords = 1000000;

// Peak resident memory of the process in kilobytes.
double PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Date, Time, five numeric and three text fields.
const std::string& Application() {
    static const std::string base = jxbench::WriteApplication("jx_select_bench", kRecords, 5, 3);
    return base;
}

// Seconds to read the application's data file once, in large blocks: the least any execution
// over its records can take.
double ReadBytesSeconds() {
    std::vector<char> block(256 * 1024);
    const auto start = std::chrono::steady_clock::now();
    std::ifstream in(Application() + ".jxd", std::ios::binary);
    size_t total = 0;
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
        total += static_cast<size_t>(in.gcount());
    benchmark::DoNotOptimize(total);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The best of a few reads, so that a cold cache does not flatter the ratio.
double BestReadBytesSeconds() {
    double best = ReadBytesSeconds();
    for (int i = 0; i < 4; ++i) best = std::min(best, ReadBytesSeconds());
    return best;
}

void BM_ReadBytes(benchmark::State& state) {
    Application();
    for (auto _ : state) benchmark::DoNotOptimize(ReadBytesSeconds());
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["peak_kB"] = PeakKilobytes();
}
BENCHMARK(BM_ReadBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr const char* kBegin = "2020-03-01 00:00:00";
constexpr const char* kEnd = "2021-12-31 23:59:59";

void BM_EngineFilteredScan(benchmark::State& state) {
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Application()));
    jxselect::RecordSelection& selection = jxselect::Selection();
    selection.SetFilter(a, {{0, "(", 0, ">=", kBegin, ""}, {1, "", 0, "<=", kEnd, ")"}});
    for (auto _ : state) {
        double total = 0;
        int64_t kept = 0;
        for (int32_t r = 1; r <= a.RecordCount(); ++r) {
            a.GetRecord(vb::Variant(r));
            if (a.Deleted() || !selection.Filtered(a)) continue;
            ++kept;
            for (int f = 3; f <= 10; ++f) benchmark::DoNotOptimize(a.GetTypedValue(f));
            total += 1;
        }
        benchmark::DoNotOptimize(total);
        state.counters["selected"] = static_cast<double>(kept);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["peak_kB"] = PeakKilobytes();
}
BENCHMARK(BM_EngineFilteredScan)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ExecuteView(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    auto select = jxselect::JXselect::Create();
    select->setFilename(Application());
    select->Initialize(false);
    jxselect::ViewState& view = jxselect::CurrentView();
    auto repository = std::make_shared<jxrep::JxRepository>();
    const double readBytes = BestReadBytesSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        view.FromType = 0;
        view.ToType = 0;
        view.BegDateTimeText = kBegin;
        view.EndDateTimeText = kEnd;
        select->Refresh(repository, false);
        state.counters["rows"] = repository->RecordCount();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["read_bytes_ms"] = readBytes * 1e3;
    state.counters["x_read_bytes"] = elapsed.count() / static_cast<double>(state.iterations()) / readBytes;
    state.counters["peak_kB"] = PeakKilobytes();
}
BENCHMARK(BM_ExecuteView)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
