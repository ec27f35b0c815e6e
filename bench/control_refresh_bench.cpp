// The viewer watching a long history: the refresh after one record was appended, on the Control
// screen of the main window, as the watch calls it when the data file changed, against the
// viewer's open of the same application, measured in the same run (offscreen). Goal: 0.1x.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/RatioCompare.h"
#include "bench/Seconds.h"
#include "bench/ViewerWindow.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/RefreshTrigger.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace {

constexpr int kNumericFields = 20;
constexpr int kTextFields = 2;

// What is queued after a call (the deferred drawing of the charts shown) is part of it.
void Settle() {
    QCoreApplication::processEvents();
}

void BM_ControlRefreshAfterOneAppendedRecord(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string base = jxbench::WriteWholeHistoryApplication("jx_control_refresh_bench", state.range(0),
                                                                   kNumericFields, kTextFields);
    jxbench::IsolateViewerSettings(std::filesystem::path(base).parent_path());
    jxbench::OffscreenApp();
    const jxbench::ViewerWindow made = jxbench::MakeViewerWindow();
    viewer::qt::frmMain* const window = made.window.get();
    const std::shared_ptr<viewer::Application>& application = made.application;
    window->show();
    viewer::MainFrame& frame = window->Frame();
    frame.window.isActive = [] { return true; };
    const int controlTab = *viewer::TabIndexOfKey("Control");
    double open = 1e300, refresh = 1e300, openProcessor = 1e300, refreshProcessor = 1e300;
    int64_t appended = 0;
    for (auto _ : state) {
        bool failed = false;
        const jxbench::Timing opened = jxbench::Timed([&] {
            failed = application->OpenApplication(base + ".jxt");
            Settle();
        });
        open = std::min(open, opened.seconds);
        openProcessor = std::min(openProcessor, opened.processorSeconds);
        if (failed) {
            state.SkipWithError("the application did not open");
            return;
        }
        frame.SelectTab(controlTab);
        Settle();
        if (frame.viewer.currentScreen != jxselect::scrControl) {
            state.SkipWithError("the Control screen was not shown");
            return;
        }
        jxbench::AppendRecord(base, ++appended, kNumericFields);
        const jxbench::Timing refreshed = jxbench::Timed([&] {
            frame.refreshWatch->FileChanged.Raise();
            Settle();
        });
        refresh = std::min(refresh, refreshed.seconds);
        refreshProcessor = std::min(refreshProcessor, refreshed.processorSeconds);
    }
    state.counters["records"] = static_cast<double>(viewer::TheViewerState().repository->RecordCount());
    state.counters["open_s"] = open;
    state.counters["refresh_s"] = refresh;
    state.counters["refresh_x_open"] = refresh / open;  // goal: at most 0.1
    state.counters["open_cpu_s"] = openProcessor;
    state.counters["refresh_cpu_s"] = refreshProcessor;
    state.counters["refresh_x_open_cpu"] = refreshProcessor / openProcessor;
    window->close();
}
BENCHMARK(BM_ControlRefreshAfterOneAppendedRecord)->Arg(1000000)->Apply(jxbench::TwiceInSeconds);

}  // namespace

BENCHMARK_MAIN();
