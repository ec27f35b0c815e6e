// The viewer over a long history: the Control screen shown after the open, and printed, against
// the open alone (no screen), each run as the program runs (JX --exit), measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "platform/fs/File.h"
#include "platform/process/Process.h"

namespace {

constexpr int kNumericFields = 20;
constexpr int kTextFields = 2;

// The application with its template's history set to every record (the generated one keeps 100).
std::string WriteApplication(int64_t records) {
    const std::string base =
        jxbench::WriteApplication("jx_control_screen_bench", records, kNumericFields, kTextFields);
    std::string text = files::ReadAllBytes(base + ".jxt");
    const std::string kept = "HISTORY      = 100";
    text.replace(text.find(kept), kept.size(), "HISTORY      = -1");
    files::WriteAllBytes(base + ".jxt", text);
    return base;
}

// The viewer's settings in folders of the benchmark's own.
void IsolateSettings(const std::filesystem::path& folder) {
    for (const char* name : {"system", "program"}) std::filesystem::create_directories(folder / name);
    setenv("JX_SYSTEM_DIR", (folder / "system").c_str(), 1);
    setenv("JX_PROGRAM_DIR", (folder / "program").c_str(), 1);
    setenv("JX_REGISTRY", (folder / "registry.txt").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

double RunViewer(const std::vector<std::string>& arguments) {
    int status = 0;
    const double seconds = jxbench::Seconds([&] {
        const auto viewer = process::Start(JX_PROGRAM, arguments);
        viewer->Wait();
        status = viewer->ExitCode();
    });
    if (status != 0) throw std::runtime_error("JX ended with status " + std::to_string(status));
    return seconds;
}

void BM_ControlScreenAgainstOpen(benchmark::State& state) {
    const std::string base = WriteApplication(state.range(0));
    const std::filesystem::path folder = std::filesystem::path(base).parent_path();
    IsolateSettings(folder);
    const std::string app = base + ".jxt", pdf = (folder / "control.pdf").string();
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
BENCHMARK(BM_ControlScreenAgainstOpen)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
