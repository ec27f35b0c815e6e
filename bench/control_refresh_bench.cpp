// The viewer watching a long history: the refresh after one record was appended, on the Control
// screen of the main window, as the watch calls it when the data file changed, against the
// viewer's open of the same application, measured in the same run (offscreen). Goal: 0.1x. Also
// with a script file holding procedures that take no part in reading the view, and with a
// transaction file that each add appends its line to, the record added as the add program adds it;
// goal for those: 0.15x of the open's processor time. And the memory the viewer holds over many
// refreshes, each after one appended record: flat.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/RatioCompare.h"
#include "bench/Seconds.h"
#include "bench/ViewerWindow.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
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

// What the application holds beside its records.
enum Beside : int64_t { kNothing = 0, kScripts = 1, kTransactions = 2 };

constexpr const char* kTransactionFile = "bench.log";

// Procedures of the add program, the record entry and the script menu: none runs while a view is
// read.
constexpr const char* kScriptsOutsideReading =
    "Function JXADD_BeforeUpdate()\r\n    JXADD_BeforeUpdate = \"\"\r\nEnd Function\r\n"
    "Function JX_AfterDisplay()\r\n    JX_AfterDisplay = \"\"\r\nEnd Function\r\n"
    "Sub MENU_Shift_Report()\r\n    MsgBox \"Shift\"\r\nEnd Sub\r\n";

void PutBeside(const std::string& base, Beside beside) {
    if (beside == kScripts) files::WriteAllBytes(base + ".jxx", kScriptsOutsideReading);
    if (beside != kTransactions) return;
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base));
    a.setLogFile(kTransactionFile);
    a.UpdateJXT();
    a.CloseFile();
}

// One more record, as the add program adds it when the template names a transaction file: noted
// beside the data file until its transaction line is in.
void AddRecordWithItsLine(const std::string& base, int64_t n, int numeric) {
    jxbench::AppendRecord(base, n, numeric,
                          (std::filesystem::path(base).parent_path() / kTransactionFile).string());
}

// What is queued after a call (the deferred drawing of the charts shown) is part of it.
void Settle() {
    QCoreApplication::processEvents();
}

void BM_ControlRefreshAfterOneAppendedRecord(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string base = jxbench::WriteWholeHistoryApplication("jx_control_refresh_bench", state.range(0),
                                                                   kNumericFields, kTextFields);
    const auto beside = static_cast<Beside>(state.range(1));
    PutBeside(base, beside);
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
        if (beside == kTransactions)
            AddRecordWithItsLine(base, ++appended, kNumericFields);
        else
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
    state.counters["refresh_x_open_cpu"] = refreshProcessor / openProcessor;  // goal beside: at most 0.15
    window->close();
}
// The process's resident size.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Bytes the allocator has handed out and not had back.
double LiveMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

// The live bytes and the resident size after the first refreshes and after all of them, each
// refresh after one appended record, as the watch makes them in a production-line run.
void BM_ControlRefreshMemory(benchmark::State& state) {
    constexpr int kFirst = 50, kRefreshes = 500;
    ui::headless::SetQuiet(true);
    const std::string base = jxbench::WriteWholeHistoryApplication("jx_control_refresh_memory", 100000,
                                                                   kNumericFields, kTextFields);
    jxbench::IsolateViewerSettings(std::filesystem::path(base).parent_path());
    jxbench::OffscreenApp();
    const jxbench::ViewerWindow made = jxbench::MakeViewerWindow();
    viewer::qt::frmMain* const window = made.window.get();
    window->show();
    viewer::MainFrame& frame = window->Frame();
    frame.window.isActive = [] { return true; };
    if (made.application->OpenApplication(base + ".jxt")) {
        state.SkipWithError("the application did not open");
        return;
    }
    frame.SelectTab(*viewer::TabIndexOfKey("Control"));
    Settle();
    double liveFirst = 0, residentFirst = 0, live = 0, resident = 0;
    int64_t appended = 0;
    for (auto _ : state) {
        for (int i = 1; i <= kRefreshes; ++i) {
            jxbench::AppendRecord(base, ++appended, kNumericFields);
            frame.refreshWatch->FileChanged.Raise();
            Settle();
            if (i != kFirst) continue;
            malloc_trim(0);
            liveFirst = LiveMegabytes();
            residentFirst = ResidentMegabytes();
        }
        malloc_trim(0);
        live = LiveMegabytes();
        resident = ResidentMegabytes();
    }
    const double later = kRefreshes - kFirst;
    state.counters["records"] = static_cast<double>(viewer::TheViewerState().repository->RecordCount());
    state.counters["live_MB_at_50"] = liveFirst;
    state.counters["live_MB_at_500"] = live;
    state.counters["live_KB_per_refresh"] = (live - liveFirst) * 1e3 / later;
    state.counters["resident_MB_at_50"] = residentFirst;
    state.counters["resident_MB_at_500"] = resident;
    state.counters["resident_KB_per_refresh"] = (resident - residentFirst) * 1e3 / later;
    window->close();
}
BENCHMARK(BM_ControlRefreshMemory)
    ->Name("control_refresh_memory_flat")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_ControlRefreshAfterOneAppendedRecord)
    ->ArgNames({"records", "beside"})
    ->Args({1000000, kNothing})
    ->Args({1000000, kScripts})
    ->Args({1000000, kTransactions})
    ->Apply(jxbench::TwiceInSeconds);

}  // namespace

BENCHMARK_MAIN();
