// Moving the records a view does not select (half of a million-record application) into a new
// archive, against copying the application's files, both in the same iterations; peak memory of
// the run alongside.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/BenchView.h"
#include "bench/Seconds.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/MoveClass.h"

namespace {

constexpr int64_t kRecords = 1000000;
constexpr int kNumeric = 2;
constexpr int kText = 1;
constexpr const char* kView = "HALF";
constexpr int32_t kSpecificDateTime = 15;

// The generated records come one a minute: the view starts at the middle record.
void WriteSecondHalfView(const std::string& base) {
    jxbench::WriteAllRecordsView(base, kView, 2 + kNumeric + kText);
    auto select = jxselect::JXselect::Create();
    select->setFilename(base);
    select->Initialize(false);
    select->LoadView(kView);
    constexpr int64_t kMiddle = kRecords / 2;
    select->setFromType(kSpecificDateTime);
    select->setFromDateTime(
        vb::DateSerial(2020, 1, 1) + static_cast<double>(kMiddle / 1440) +
        vb::TimeSerial(static_cast<int>(kMiddle % 1440 / 60), static_cast<int>(kMiddle % 60), 0));
    select->SaveView(kView);
    select.reset();
    jxselect::ResetViewStateForTesting();
}

void CopyApplication(const std::string& from, const std::string& to) {
    for (const char* extension : {".jxt", ".jxd", ".jxi", ".yvm", ".V1"})
        if (std::filesystem::exists(from + extension))
            std::filesystem::copy_file(from + extension, to + extension,
                                       std::filesystem::copy_options::overwrite_existing);
}

// The seconds of one move that keeps the view's records; false when the records did not split in half.
bool TimedMove(const std::string& templatePath, const std::string& archive, double& seconds) {
    jxutil::MoveClass move;
    move.Template = templatePath;
    move.View = kView;
    move.Archive = archive;
    move.KeepSelected = true;
    move.Action = 0;
    seconds += jxbench::Seconds([&] { move.Execute(); });
    const bool split = move.RecordsMoved() == kRecords / 2 && move.RecordsKept() == kRecords / 2;
    move.ClearView();
    jxselect::ResetViewStateForTesting();
    return split;
}

void BM_MoveHalf(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string source =
        jxbench::WriteApplication("jx_utilities_move_bench", kRecords, kNumeric, kText);
    WriteSecondHalfView(source);
    const std::string work = source + "_work";
    double copying = 0, moving = 0;
    for (auto _ : state) {
        copying += jxbench::Seconds([&] { CopyApplication(source, work); });
        if (!TimedMove(work + ".jxt", source + "_archive.jxt", moving))
            state.SkipWithError("the records did not split in half");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["copy_s"] = copying / iterations;
    state.counters["move_s"] = moving / iterations;
    state.counters["ratio"] = moving / copying;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(std::filesystem::path(source).parent_path());
}

BENCHMARK(BM_MoveHalf)->Name("move_half_within_150x_copy")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
