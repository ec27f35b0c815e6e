// The export targets of the data utilities against the same view's export-mode run with handlers
// that write nothing (a target type outside the targets), on one application of a million records;
// reorganising that application (a tenth of its records deleted), with and without a calculated
// variable, and moving the half of its records a view selects, each against copying its files (the
// best of a few copies); the exchange of its file set against that of a thousand-record set; and
// the peak memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/ExportClass.h"
#include "utilities/FileExchange.h"
#include "utilities/MoveClass.h"
#include "utilities/ReorgClass.h"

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
    // The generated application goes when the run ends.
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(base).parent_path(), ignored);
        }
    } cleanup;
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

// The generated application with every tenth record marked deleted, copied into its own folder.
std::string DeletedTenth(const std::string& folderName, int64_t records) {
    const std::string base = jxbench::WriteApplication(folderName, records, kNumeric, kText);
    size_t length = 0;
    {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(base));
        length = static_cast<size_t>(a.RecordLen());
    }
    std::string bytes = files::ReadAllBytes(base + ".jxd");
    for (size_t at = 9 * length; at < bytes.size(); at += 10 * length) bytes[at] = '*';
    files::WriteAllBytes(base + ".jxd", bytes);
    return base;
}

// Copies the set of `from` to the base name `to`.
void CopySet(const std::string& from, const std::string& to) {
    for (const char* extension : {".jxt", ".jxd", ".jxi"})
        if (std::filesystem::exists(from + extension))
            std::filesystem::copy_file(from + extension, to + extension,
                                       std::filesystem::copy_options::overwrite_existing);
}

// Copying the set, the best of a few copies: a single copy varies with the machine's load.
double CopySeconds(const std::string& from, const std::string& to) {
    constexpr int kCopies = 3;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kCopies; ++i) best = std::min(best, jxbench::Seconds([&] { CopySet(from, to); }));
    return best;
}

void Report(benchmark::State& state, double baseline, double measured) {
    state.counters["baseline_s"] = baseline / static_cast<double>(state.iterations());
    state.counters["subject_s"] = measured / static_cast<double>(state.iterations());
    state.counters["ratio"] = measured / baseline;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The second numeric variable made calculated (twice the first): its bytes stay where they are.
void MakeCalculated(const std::string& base) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base));
    const jxaccess::FieldPtr field = a.Fields()->Item(4);
    field->setFieldType("C");
    field->setCalculation("V3*2");
    a.UpdateJXT();
    a.CloseFile();
}

void BM_Reorganise(benchmark::State& state, bool calculated) {
    const std::string source = DeletedTenth("jx_utilities_reorg_bench", kRecords);
    if (calculated) MakeCalculated(source);
    const std::string work = source + "_work";
    double baseline = 0, measured = 0;
    for (auto _ : state) {
        baseline += CopySeconds(source, work);
        jxutil::ReorgClass reorg;
        reorg.Template = work + ".jxt";
        measured += jxbench::Seconds([&] { reorg.Execute(); });
        if (reorg.RecordsReorgedOut() != kRecords - kRecords / 10) state.SkipWithError("records missing");
    }
    Report(state, baseline, measured);
    std::filesystem::remove_all(std::filesystem::path(source).parent_path());
}

// A view of every field whose records have a first value below the middle of its range.
void WriteHalfView(const std::string& base, const char* view) {
    jxbench::WriteAllRecordsView(base, view, 2 + kNumeric + kText);
    std::string text = files::ReadAllBytes(base + ".V1");
    text.insert(text.find("[OPTIONS]"),
                "[FILTERING]\r\n   WHERE        = \"AND\",\"\",3,\"<\",\"50\",\"\"\r\n\r\n");
    files::WriteAllBytes(base + ".V1", text);
    jxselect::ResetViewStateForTesting();
}

void BM_Move(benchmark::State& state) {
    constexpr const char* kHalf = "HALF";
    const std::string source =
        jxbench::WriteApplication("jx_utilities_move_bench", kRecords, kNumeric, kText);
    const std::string work = source + "_work";
    double baseline = 0, measured = 0;
    for (auto _ : state) {
        baseline += CopySeconds(source, work);
        WriteHalfView(work, kHalf);
        jxutil::MoveClass move;
        move.Template = work + ".jxt";
        move.View = kHalf;
        move.Archive = source + "_archive.jxt";
        measured += jxbench::Seconds([&] { move.Execute(); });
        if (move.RecordsMoved() + move.RecordsKept() != kRecords || move.RecordsMoved() == 0)
            state.SkipWithError("records missing");
        state.counters["moved"] = move.RecordsMoved();
        move.ClearView();
        jxselect::ResetViewStateForTesting();
    }
    Report(state, baseline, measured);
    std::filesystem::remove_all(std::filesystem::path(source).parent_path());
}

void BM_Exchange(benchmark::State& state) {
    constexpr int64_t kSmall = 1000;
    const std::string large =
        jxbench::WriteApplication("jx_utilities_exchange_large", kRecords, kNumeric, kText);
    const std::string small =
        jxbench::WriteApplication("jx_utilities_exchange_small", kSmall, kNumeric, kText);
    const auto exchange = [](const std::string& base) {
        const std::string temporary = base.substr(0, base.rfind('/') + 1) + "$TEMP$";
        CopySet(base, temporary);
        return jxbench::Seconds([&] { jxutil::SwapApplicationFiles(base, temporary, [] {}); });
    };
    double baseline = 0, measured = 0;
    for (auto _ : state) {
        baseline += exchange(small);
        measured += exchange(large);
    }
    Report(state, baseline, measured);
    for (const std::string& base : {large, small})
        std::filesystem::remove_all(std::filesystem::path(base).parent_path());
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
    Report(state, baseline, measured);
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
BENCHMARK_CAPTURE(BM_Reorganise, within_100x_copy, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Reorganise, calculated, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Move)->Name("move_half_within_150x_copy")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Exchange)->Name("exchange_within_2x_small_set")->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
