// Merging two sources read through views of all their records, exports included, against executing
// the same two views into a repository; and the merge's peak memory at two record counts.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "merge/DataWriter.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/TemplateWriter.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"

namespace {

constexpr int64_t kRecords = 100000;
constexpr const char* kView = "ALL";
constexpr int kNumeric = 8;  // with Date and Time, ten columns
constexpr int kTargetVariables = 20;

std::string Source(const std::string& name, int64_t records) {
    const std::string base = jxbench::WriteApplication(name, records, kNumeric, 0);
    jxbench::WriteAllRecordsView(base, kView, 2 + kNumeric);
    jxselect::ResetViewStateForTesting();
    return base;
}

// Two sources through their views; Date, Time, Source, the eight values fed by both, and
// variables without a source up to twenty.
void PrepareMerge(const std::string& first, const std::string& second, const std::string& target) {
    using namespace jxmerge;
    ResetMergeForTesting();
    MergeState& m = Merge();
    for (const auto& [path, alias] : {std::pair{first, "L1"}, std::pair{second, "L2"}}) {
        AccessInfoPtr source = m.Sources.Add(path + ".jxt", "");
        source->TemplateAlias = alias;
        source->ViewName = kView;
        LoadAccessInfo(*source);
    }
    CreateNewTemplate();
    m.TemplateFile = target + ".jxt";
    auto add = [&m](const std::string& name, const std::string& type, const std::string& xref) {
        jxaccess::Field& f = *m.TargetFields(++m.TargetCount);
        f.setName(name);
        f.setFieldType(type);
        f.setLength(type == "T" ? 8 : 7);
        f.setDecimals(type == "T" ? 0 : 2);
        f.setXRef(xref);
    };
    add("Source", "T", "0V0");
    for (int k = 3; k <= 2 + kNumeric; ++k)
        add("Value" + std::to_string(k), "N", "1V" + std::to_string(k) + ",2V" + std::to_string(k));
    while (m.TargetCount < kTargetVariables)
        add("Blank" + std::to_string(m.TargetCount + 1), "N", "0C" + std::to_string(m.TargetCount + 1));
}

// Executing the two views into a repository; with export events (no handler takes them), the
// record-by-record pass the merge's export runs through, as the floor under its figure.
double ExecuteViewsSeconds(const std::string& first, const std::string& second, bool exportEvents) {
    return jxbench::Seconds([&] {
        for (const std::string& base : {first, second}) {
            auto select = jxselect::JXselect::Create();
            select->setFilename(base);
            select->Initialize(false);
            select->LoadView(kView);
            auto repository = std::make_shared<jxrep::JxRepository>();
            select->Refresh(repository, exportEvents);
            benchmark::DoNotOptimize(repository->RecordCount());
        }
        jxselect::ResetViewStateForTesting();
    });
}

int32_t MergedRecords() {
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(jxmerge::Merge().TemplateFile));
    return a.RecordCount();
}

void BM_MergeTwoViews(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string first = Source("jx_merge_bench_1", kRecords),
                      second = Source("jx_merge_bench_2", kRecords);
    const std::string target = first + "_target";
    PrepareMerge(first, second, target);
    double merge = 0, views = 0, events = 0;
    for (auto _ : state) {
        jxmerge::WriteNewTemplate();
        merge += jxbench::Seconds([] { jxmerge::WriteNewDataFile(); });
        views += ExecuteViewsSeconds(first, second, false);
        events += ExecuteViewsSeconds(first, second, true);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 2 * kRecords);
    state.counters["merged_records"] = MergedRecords();
    state.counters["merge_ms"] = merge * 1e3 / n;
    state.counters["views_ms"] = views * 1e3 / n;
    state.counters["x_views"] = merge / views;
    state.counters["events_x_views"] = events / views;
    // The merge's own work: what it takes beyond the export pass it must go through.
    state.counters["own_x_views"] = (merge - events) / views;
}
BENCHMARK(BM_MergeTwoViews)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A figure of /proc/self/status in megabytes: "VmRSS:" now, "VmHWM:" the peak.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

// The merge runs in a child process, so that its peak is its own and not the benchmark's earlier
// work: the resident size when it starts and the peak it reaches.
std::pair<double, double> MergeInChild() {
    int channel[2];
    if (pipe(channel) != 0) return {0, 0};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        jxmerge::WriteNewTemplate();
        const double start = StatusMegabytes("VmRSS:");
        jxmerge::WriteNewDataFile();
        const double figures[2] = {start, StatusMegabytes("VmHWM:")};
        const ssize_t written = write(channel[1], figures, sizeof figures);
        _exit(written == sizeof figures ? 0 : 1);
    }
    close(channel[1]);
    double figures[2] = {0, 0};
    const ssize_t got = read(channel[0], figures, sizeof figures);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return got == sizeof figures ? std::pair{figures[0], figures[1]} : std::pair{0.0, 0.0};
}

void BM_MergePeakMemory(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const int64_t records = state.range(0);
    const std::string first = Source("jx_merge_mem_1", records), second = Source("jx_merge_mem_2", records);
    PrepareMerge(first, second, first + "_target");
    std::pair<double, double> figures;
    for (auto _ : state) figures = MergeInChild();
    state.counters["records_per_source"] = static_cast<double>(records);
    state.counters["start_MB"] = figures.first;
    state.counters["peak_MB"] = figures.second;
    state.counters["growth_MB"] = figures.second - figures.first;
}
BENCHMARK(BM_MergePeakMemory)
    ->Arg(20000)
    ->Arg(200000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
