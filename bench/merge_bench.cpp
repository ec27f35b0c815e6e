// Merging two sources read through views of all their records, exports included, against executing
// the same two views into a repository, with the engine's writing of the merge's records alone as
// the floor under that figure; the whole save sequence (template, data, the exchange into the target,
// the merge file) against its two writers alone; and the merge's peak memory at two record counts.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "merge/BlankRecord.h"
#include "merge/DataWriter.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/SaveSequence.h"
#include "merge/TemplateWriter.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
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
// export pass the merge's export runs through, as the floor under its figure.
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

// An application's records as the texts a writer hands the engine, field by field: the stored
// text without its blanks (the date with its century), an empty text for a blank field.
struct RecordTexts {
    int32_t fields = 0;
    std::string text;
    std::vector<uint32_t> ends;  // where each field's text ends in `text`, record after record

    std::string_view Field(size_t record, int32_t field) const {
        const size_t cell = record * static_cast<size_t>(fields) + static_cast<size_t>(field - 1);
        const uint32_t begin = cell == 0 ? 0 : ends[cell - 1];
        return std::string_view(text).substr(begin, ends[cell] - begin);
    }
    size_t Records() const { return fields > 0 ? ends.size() / static_cast<size_t>(fields) : 0; }
};

RecordTexts ReadRecordTexts(const std::string& application) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(application));
    RecordTexts texts;
    texts.fields = a.Fields()->Count();
    for (int32_t r = 1; r <= a.RecordCount(); ++r) {
        a.GetRecord(vb::Variant(r));
        for (int f = 1; f <= texts.fields; ++f) {
            texts.text += vb::Trim(vb::CStr(a.GetFieldText(f)));
            texts.ends.push_back(static_cast<uint32_t>(texts.text.size()));
        }
    }
    a.CloseFile();
    return texts;
}

// Appends the records to an application through the engine calls the merge's writers make: each
// new record from the blank record, its texts that are not empty, PutRecord(0), in one append
// run; the export's temporary applications also check their dates and flush at the close.
void WriteRecordTexts(const std::string& application, const RecordTexts& texts, bool asExport) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(application));
    a.setCheckDatesBeforeWrite(asExport);
    a.BeginAppendRun();
    jxmerge::BlankRecord blank;
    for (size_t r = 0; r < texts.Records(); ++r) {
        blank.Start(a);
        for (int32_t f = 1; f <= texts.fields; ++f)
            if (const std::string_view text = texts.Field(r, f); !text.empty())
                a.setValue(vb::Variant(f), vb::Variant(std::string(text)));
        a.PutRecord(vb::Variant(int32_t{0}));
    }
    a.EndAppendRun();
    a.setFlushBuffers(asExport);
    a.CloseFile();
}

// The floor under the merge's figure: the engine writing the records the merge writes, the two
// exports' and the target's, from their texts prepared beforehand, without reading, merging or
// recalculating. The files are made empty before the clock starts.
double WriteFloorSeconds(const std::vector<RecordTexts>& exported, const RecordTexts& merged) {
    std::vector<std::string> exports;
    for (size_t s = 0; s < exported.size(); ++s)
        exports.push_back(
            jxbench::WriteApplication("jx_merge_floor_" + std::to_string(s + 1), 0, kNumeric, 0));
    jxmerge::WriteNewTemplate();
    return jxbench::Seconds([&] {
        for (size_t s = 0; s < exported.size(); ++s) WriteRecordTexts(exports[s], exported[s], true);
        WriteRecordTexts(jxmerge::Merge().TemplateFile, merged, false);
    });
}

void BM_MergeTwoViews(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string first = Source("jx_merge_bench_1", kRecords),
                      second = Source("jx_merge_bench_2", kRecords);
    const std::string target = first + "_target";
    PrepareMerge(first, second, target);
    // Every view holds all of its source's records and fields: its export writes them as they are.
    const std::vector<RecordTexts> exported = {ReadRecordTexts(first), ReadRecordTexts(second)};
    RecordTexts merged;
    int32_t mergedRecords = 0;
    double merge = 0, views = 0, events = 0, floor = 0;
    for (auto _ : state) {
        jxmerge::WriteNewTemplate();
        merge += jxbench::Seconds([] { jxmerge::WriteNewDataFile(); });
        mergedRecords = MergedRecords();
        if (merged.Records() == 0) merged = ReadRecordTexts(jxmerge::Merge().TemplateFile);
        views += ExecuteViewsSeconds(first, second, false);
        events += ExecuteViewsSeconds(first, second, true);
        floor += WriteFloorSeconds(exported, merged);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 2 * kRecords);
    state.counters["merged_records"] = mergedRecords;
    state.counters["merge_ms"] = merge * 1e3 / n;
    state.counters["views_ms"] = views * 1e3 / n;
    state.counters["x_views"] = merge / views;
    state.counters["events_x_views"] = events / views;
    // The merge's own work: what it takes beyond the export pass it must go through.
    state.counters["own_x_views"] = (merge - events) / views;
    // What no merge of this design goes under: the engine writing its records (a measurement,
    // not the baseline).
    state.counters["write_floor_ms"] = floor * 1e3 / n;
    state.counters["write_floor_x_views"] = floor / views;
}
BENCHMARK(BM_MergeTwoViews)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The save sequence as the window's save and the command line run it, into an existing target,
// against the template and data writers alone writing the same records.
void BM_MergeSaveAgainstWriters(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const int64_t records = kRecords / 5;
    const std::string first = Source("jx_merge_save_1", records), second = Source("jx_merge_save_2", records);
    const std::string target = first + "_target";
    PrepareMerge(first, second, target);
    jxmerge::Merge().MergeFile = target + ".mrg";
    double save = 0, writers = 0;
    for (auto _ : state) {
        writers += jxbench::Seconds([] {
            jxmerge::WriteNewTemplate();
            jxmerge::WriteNewDataFile();
        });
        bool saved = false;
        save += jxbench::Seconds([&] { saved = jxmerge::WriteNEwMErgeApplication(); });
        if (!saved) state.SkipWithError("the save did not go through");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = save * 1e3 / n;
    state.counters["writers_ms"] = writers * 1e3 / n;
    state.counters["save_x_writers"] = save / writers;
}
BENCHMARK(BM_MergeSaveAgainstWriters)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
