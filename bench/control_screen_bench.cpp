// The viewer over a long history, each run as the program runs (JX --exit), measured in the same
// run: the Control screen shown after the open, and printed, against the open alone (no screen);
// the open's peak memory per stored cell; the open of three times the records against the open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/ProgramRun.h"
#include "platform/fs/File.h"

namespace {

constexpr int kNumericFields = 20;
constexpr int kTextFields = 2;
// With Date and Time.
constexpr int kFields = 2 + kNumericFields + kTextFields;

double RunViewer(const std::vector<std::string>& arguments) {
    return jxbench::RunProgram(JX_PROGRAM, arguments).seconds;
}

// The application's template, written with its settings' folders.
std::string PreparedApplication(int64_t records) {
    const std::string base = jxbench::WriteWholeHistoryApplication("jx_control_screen_bench", records,
                                                                   kNumericFields, kTextFields);
    jxbench::IsolateViewerSettings(std::filesystem::path(base).parent_path());
    return base + ".jxt";
}

void BM_ControlScreenAgainstOpen(benchmark::State& state) {
    const std::string app = PreparedApplication(state.range(0));
    const std::string pdf = (std::filesystem::path(app).parent_path() / "control.pdf").string();
    // The best of each, so that one slow pass does not decide the ratio.
    double open = 1e300, shown = 1e300, printed = 1e300;
    for (auto _ : state) {
        open = std::min(open, RunViewer({"--exit", app}));
        shown = std::min(shown, RunViewer({"--screen=Control", "--exit", app}));
        printed = std::min(printed, RunViewer({"--screen=Control", "--print=" + pdf, "--exit", app}));
    }
    state.counters["open_s"] = open;
    state.counters["shown_s"] = shown;
    state.counters["printed_s"] = printed;
    state.counters["shown_x_open"] = shown / open;
    state.counters["printed_x_open"] = printed / open;
}
BENCHMARK(BM_ControlScreenAgainstOpen)->Arg(100000)->Arg(1000000)->Apply(jxbench::TwiceInSeconds);

// The peak memory of the open over the cells it stores, and against a double a cell (8 bytes).
// Goal: at most 17 bytes a cell at 1,000,000 records. Beside it, the peak of an open of one record:
// what the program needs whatever it opens.
void BM_OpenMemoryPerCell(benchmark::State& state) {
    const int64_t records = state.range(0);
    const std::string app = PreparedApplication(records);
    jxbench::ProgramRun best = jxbench::kNoRunYet;
    for (auto _ : state) best = jxbench::Best(best, jxbench::RunProgram(JX_PROGRAM, {"--exit", app}));
    const double peak = best.peakBytes;
    const double program = jxbench::RunProgram(JX_PROGRAM, {"--exit", PreparedApplication(1)}).peakBytes;
    const double cells = static_cast<double>(records) * kFields;
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["one_record_peak_mb"] = program / 1e6;
    state.counters["bytes_per_cell"] = peak / cells;
    state.counters["bytes_per_cell_x_double"] = peak / cells / sizeof(double);
    state.counters["added_bytes_per_cell"] = (peak - program) / cells;
}
BENCHMARK(BM_OpenMemoryPerCell)->Arg(1000000)->Apply(jxbench::TwiceInSeconds);

// The open of three times the records against the open, best of each. Goal: at most 3.3x.
void BM_OpenOfThreeTimesTheRecords(benchmark::State& state) {
    const int64_t records = state.range(0);
    // Each application in a folder of its own, the settings of the last.
    const std::string base = jxbench::WriteWholeHistoryApplication("jx_control_screen_bench", records,
                                                                   kNumericFields, kTextFields);
    const std::string larger = jxbench::WriteWholeHistoryApplication(
        "jx_control_screen_bench_x3", 3 * records, kNumericFields, kTextFields);
    jxbench::IsolateViewerSettings(std::filesystem::path(larger).parent_path());
    jxbench::ProgramRun once = jxbench::kNoRunYet, tripled = jxbench::kNoRunYet;
    for (auto _ : state) {
        once = jxbench::Best(once, jxbench::RunProgram(JX_PROGRAM, {"--exit", base + ".jxt"}));
        tripled = jxbench::Best(tripled, jxbench::RunProgram(JX_PROGRAM, {"--exit", larger + ".jxt"}));
    }
    state.counters["open_s"] = once.seconds;
    state.counters["open_x3_s"] = tripled.seconds;
    state.counters["open_x3_x_open"] = tripled.seconds / once.seconds;
    // The same in processor seconds, for a machine busy with other work.
    state.counters["open_x3_x_open_processor"] = tripled.processorSeconds / once.processorSeconds;
}
BENCHMARK(BM_OpenOfThreeTimesTheRecords)->Arg(1000000)->Apply(jxbench::TwiceInSeconds);

}  // namespace

BENCHMARK_MAIN();
