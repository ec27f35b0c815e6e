// The export pass of the data utilities (the view's export-mode run with handlers that write
// nothing, a target type outside the targets) against executing the same view into a repository,
// and each export target against that pass, the text targets also against writing the same bytes
// to the same kind of file, on one application of a million records; reorganising that application
// (a tenth of its records deleted) against copying its files (the best of a few copies), and with a
// calculated variable against the plain reorganise plus the compiled recalculation of the same
// records; moving the half of its records a view selects against copying its files; the exchange
// of its file set against that of a thousand-record set; the peak memory of the run and of an
// export at two record counts; and a comma-separated export of a million records of 24 fields
// against sqlite3 -csv writing the same rows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/ProgramRun.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/ExportClass.h"
#include "utilities/FileExchange.h"
#include "utilities/MoveClass.h"
#include "utilities/ReorgClass.h"
#include "utilities/StagedFile.h"

namespace {

constexpr int64_t kRecords = 1000000;
constexpr const char* kView = "ALL";
constexpr int kNumeric = 2;
constexpr int kText = 1;
constexpr int32_t kNoTarget = 7;
constexpr const char* kSqlite = "/usr/bin/sqlite3";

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

int32_t ExportTo(int32_t type, const std::string& database, const std::string& source = Source()) {
    jxutil::ExportClass exporter;
    exporter.Template = source + ".jxt";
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

// Executing the exported view into a repository, as the viewer does, from the engine's creation on.
double ExecuteViewSeconds() {
    return jxbench::Seconds([] {
        auto select = jxselect::JXselect::Create();
        select->setFilename(Source());
        select->Initialize(false);
        select->LoadView(kView);
        auto repository = std::make_shared<jxrep::JxRepository>();
        select->Refresh(repository, false);
        benchmark::DoNotOptimize(repository->RecordCount());
        jxselect::ResetViewStateForTesting();
    });
}

// Writing `bytes` in blocks into a new file put in place of `path` when whole, as the text
// targets write a new file: what no export of those bytes goes under.
double WriteFloorSeconds(const std::string& bytes, const std::string& path) {
    constexpr size_t kBlock = 64 * 1024;
    return jxbench::Seconds([&] {
        jxutil::StagedFile file(path);
        for (size_t at = 0; at < bytes.size(); at += kBlock)
            file.file().Write(std::string_view(bytes).substr(at, kBlock));
        file.Commit();
    });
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

// Reorganises a copy of `source`; its seconds, the copy left out.
double ReorganiseSeconds(benchmark::State& state, const std::string& source) {
    const std::string work = source + "_work";
    CopySet(source, work);
    jxutil::ReorgClass reorg;
    reorg.Template = work + ".jxt";
    const double seconds = jxbench::Seconds([&] { reorg.Execute(); });
    if (reorg.RecordsReorgedOut() != kRecords - kRecords / 10) state.SkipWithError("records missing");
    return seconds;
}

// The records a reorganise keeps recalculated through the engine's compiled formulas, each put in
// the record buffer from the data file's bytes read beforehand and worked out there, not stored:
// the recalculation a reorganise with calculated variables adds, without reading or writing.
double RecalculationSeconds(const std::string& application) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(application));
    const auto length = static_cast<size_t>(a.RecordLen());
    const std::string bytes = files::ReadAllBytes(application + ".jxd");
    a.GetRecord(vb::Variant(1));
    a.SetupReCalc(1);
    return jxbench::Seconds([&] {
        for (size_t at = 0; at + length <= bytes.size(); at += length) {
            const auto* record = reinterpret_cast<const uint8_t*>(bytes.data() + at);
            if (jxaccess::IsDeletedRecord(jxaccess::RecordBytes(record, length))) continue;
            a.setRecBuffer(std::vector<uint8_t>(record, record + length));
            a.ReCalcRecord(1);
        }
    });
}

void BM_Reorganise(benchmark::State& state) {
    const std::string source = DeletedTenth("jx_utilities_reorg_bench", kRecords);
    const std::string work = source + "_work";
    double baseline = 0, measured = 0;
    for (auto _ : state) {
        baseline += CopySeconds(source, work);
        measured += ReorganiseSeconds(state, source);
    }
    Report(state, baseline, measured);
    std::filesystem::remove_all(std::filesystem::path(source).parent_path());
}

// With a calculated variable against the plain reorganise of the same records plus their compiled
// recalculation.
void BM_ReorganiseCalculated(benchmark::State& state) {
    const std::string plain = DeletedTenth("jx_utilities_reorg_plain_bench", kRecords);
    const std::string calculated = DeletedTenth("jx_utilities_reorg_calc_bench", kRecords);
    MakeCalculated(calculated);
    double plainSeconds = 0, recalculation = 0, measured = 0;
    for (auto _ : state) {
        plainSeconds += ReorganiseSeconds(state, plain);
        recalculation += RecalculationSeconds(calculated);
        measured += ReorganiseSeconds(state, calculated);
    }
    Report(state, plainSeconds + recalculation, measured);
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_reorganise_s"] = plainSeconds / n;
    state.counters["recalculation_s"] = recalculation / n;
    for (const std::string& base : {plain, calculated})
        std::filesystem::remove_all(std::filesystem::path(base).parent_path());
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
        jxaccess::RewriteLocks held;
        held.Hold(base);
        return jxbench::Seconds([&] { jxutil::SwapApplicationFiles(held, base, temporary, [] {}); });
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

// `ratio` is the target's export against the pass with no target; `pass_x_view` the pass against
// executing the view; `x_write_floor`, for the text targets, the export against writing its bytes.
void BM_Export(benchmark::State& state, int32_t type, const char* extension) {
    const std::string out = Source() + "_out" + extension;
    const std::string floorOut = Source() + "_floor" + extension;
    const bool text = type == jxutil::kTargetCsv || type == jxutil::kTargetTransactions;
    double view = 0, baseline = 0, measured = 0, floor = 0;
    for (auto _ : state) {
        view += ExecuteViewSeconds();
        baseline += jxbench::Seconds([] { benchmark::DoNotOptimize(ExportTo(kNoTarget, "")); });
        std::filesystem::remove(out);
        measured += jxbench::Seconds([&] {
            if (ExportTo(type, out) != kRecords) state.SkipWithError("records missing");
        });
        if (text) floor += WriteFloorSeconds(files::ReadAllBytes(out), floorOut);
    }
    std::filesystem::remove(out);
    std::filesystem::remove(floorOut);
    Report(state, baseline, measured);
    const double n = static_cast<double>(state.iterations());
    state.counters["view_s"] = view / n;
    state.counters["pass_x_view"] = baseline / view;
    if (!text) return;
    state.counters["write_floor_s"] = floor / n;
    state.counters["x_write_floor"] = measured / floor;
    // What bounds that figure from below, whatever the target does: the pass it runs in.
    state.counters["pass_x_write_floor"] = baseline / floor;
}

// A figure of /proc/self/status in megabytes: "VmRSS:" now, "VmHWM:" the peak.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

// How far the peak resident size grows over its start while a comma-separated export of `source`
// runs, in a child process so that the peak is the export's own.
double ExportGrowthMegabytes(const std::string& source) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const double start = StatusMegabytes("VmRSS:");
        ExportTo(jxutil::kTargetCsv, source + "_out.csv", source);
        const double growth = StatusMegabytes("VmHWM:") - start;
        const ssize_t written = write(channel[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(channel[1]);
    double growth = -1;
    if (read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    std::filesystem::remove(source + "_out.csv");
    return growth;
}

// The export's peak growth at a million records against that at a tenth of them: flat is 1.
void BM_ExportPeakMemory(benchmark::State& state) {
    const std::string small =
        jxbench::WriteApplication("jx_utilities_memory_bench", kRecords / 10, kNumeric, kText);
    jxbench::WriteAllRecordsView(small, kView, 2 + kNumeric + kText);
    jxselect::ResetViewStateForTesting();
    double smallGrowth = 0, largeGrowth = 0;
    for (auto _ : state) {
        smallGrowth = ExportGrowthMegabytes(small);
        largeGrowth = ExportGrowthMegabytes(Source());
    }
    if (smallGrowth < 0 || largeGrowth < 0) state.SkipWithError("no figure from the child");
    state.counters["growth_100k_MB"] = smallGrowth;
    state.counters["growth_1M_MB"] = largeGrowth;
    state.counters["extra_MB"] = largeGrowth - smallGrowth;
    state.counters["ratio"] = largeGrowth / std::max(smallGrowth, 1.0);
    std::filesystem::remove_all(std::filesystem::path(small).parent_path());
}

// The rows of `base` (fields Date, Time, `numeric` numbers, `text` texts) in the table "Data" of a
// new SQLite database, from their comma-separated export, the numbers as REAL.
std::string SqliteCopy(const std::string& base, const std::string& csv, int numeric, int text) {
    std::string columns = "Date TEXT, Time TEXT";
    for (int i = 1; i <= numeric; ++i) columns += ", Value" + std::to_string(i) + " REAL";
    for (int i = 1; i <= text; ++i) columns += ", Text" + std::to_string(i) + " TEXT";
    const std::string database = base + ".sqlite";
    std::filesystem::remove(database);
    jxbench::RunProgram(kSqlite, {database, "CREATE TABLE Data(" + columns + ");",
                                  ".import --csv --skip 1 " + csv + " Data"});
    return database;
}

// A comma-separated export of a million records of 24 fields against sqlite3 -csv writing the same
// rows, with their header, from a table of those columns into a file; each the best of two runs.
void BM_CsvAgainstSqlite(benchmark::State& state) {
    constexpr int kWideNumeric = 20, kWideText = 2;
    if (!std::filesystem::exists(kSqlite)) {
        state.SkipWithError("no sqlite3 program");
        return;
    }
    const std::string base =
        jxbench::WriteApplication("jx_utilities_sqlite_bench", kRecords, kWideNumeric, kWideText);
    jxbench::WriteAllRecordsView(base, kView, 2 + kWideNumeric + kWideText);
    jxselect::ResetViewStateForTesting();
    const std::string out = base + "_out.csv", sqliteOut = base + "_sqlite.csv";
    ExportTo(jxutil::kTargetCsv, out, base);
    const std::string database = SqliteCopy(base, out, kWideNumeric, kWideText);
    double exported = 1e300;
    jxbench::ProgramRun sqlite = jxbench::kNoRunYet;
    for (auto _ : state) {
        for (int run = 0; run < 2; ++run) {
            std::filesystem::remove(out);
            exported = std::min(exported, jxbench::Seconds([&] {
                                    if (ExportTo(jxutil::kTargetCsv, out, base) != kRecords)
                                        state.SkipWithError("records missing");
                                }));
            sqlite = jxbench::Best(
                sqlite, jxbench::RunProgram(kSqlite, {"-csv", "-header", database, ".once " + sqliteOut,
                                                      "SELECT * FROM Data"}));
        }
    }
    state.counters["export_s"] = exported;
    state.counters["sqlite_s"] = sqlite.seconds;
    state.counters["sqlite_cpu_s"] = sqlite.processorSeconds;
    state.counters["export_MB"] = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
    state.counters["sqlite_MB"] = static_cast<double>(std::filesystem::file_size(sqliteOut)) / 1e6;
    state.counters["ratio"] = exported / sqlite.seconds;  // goal: at most 0.4
    std::filesystem::remove_all(std::filesystem::path(base).parent_path());
}

BENCHMARK(BM_CsvAgainstSqlite)
    ->Name("csv_export_24_fields_within_0.4x_sqlite3")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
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
BENCHMARK(BM_ExportPeakMemory)->Name("export_peak_memory_flat")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Reorganise)->Name("BM_Reorganise/within_100x_copy")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ReorganiseCalculated)
    ->Name("BM_Reorganise/calculated_within_1.5x_plain_and_recalculation")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Move)->Name("move_half_within_150x_copy")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Exchange)->Name("exchange_within_2x_small_set")->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
