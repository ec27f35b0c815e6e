// Opening an application in the viewer up to its statistics (the open, the view's execution and
// the statistics of every numeric field), against executing the view and computing the same
// statistics directly, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/MainWindow.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ViewerState.h"

namespace {

constexpr int64_t kRecords = 100000;
constexpr int kNumericFields = 20;

// The application with its template's history set to every record (the generated one keeps 100).
std::string WriteApplication() {
    const std::string base = jxbench::WriteApplication("jx_viewer_bench", kRecords, kNumericFields, 0);
    std::string text = files::ReadAllBytes(base + ".jxt");
    const std::string kept = "HISTORY      = 100";
    text.replace(text.find(kept), kept.size(), "HISTORY      = -1");
    files::WriteAllBytes(base + ".jxt", text);
    return base;
}

const std::string& Application() {
    static const std::string base = WriteApplication();
    return base;
}

class BenchWindow : public viewer::MainWindow {
public:
    void Load() override {}
    void setApplicationObject(std::shared_ptr<viewer::Application> application) override {
        held = std::move(application);
    }
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }
    void PlaceHidden(int, int, int, int) override {}
    void Show() override {}
    bool IsNormal() const override { return true; }
    void Maximize() override {}
    void setEnabled(bool) override {}
    std::shared_ptr<viewer::Application> held;
};

// The main window's part of an open: the shared objects taken over and the statistics computed.
void TakeOverOpenedApplication(const viewer::Application& app) {
    viewer::ViewerState& g = viewer::TheViewerState();
    g.repository = app.RepositoryObject();
    g.select = app.SelectObject();
    g.appTitle = g.repository->Title();
    g.appFile = app.filename();
    viewer::RefreshRepository(viewer::TheViewerState());
}

// The engine of a closed application must go before the next one opens.
void ReleaseSharedObjects() {
    viewer::TheViewerState().select.reset();
    viewer::TheViewerState().repository.reset();
}

// Into a new repository, as the open executes its view.
void DirectRefresh(jxselect::JXselect& select) {
    const auto repository = std::make_shared<jxrep::JxRepository>();
    select.Refresh(repository, false);
    for (int16_t f = 3; f < 3 + kNumericFields; ++f) repository->CalcStatistics(f, 2);
}

void BM_OpenApplicationAgainstViewAndStatistics(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string path = Application() + ".jxt";
    BenchWindow window;
    std::shared_ptr<viewer::Application> app = viewer::Application::Create(window);
    app->OnOpenApplication.Connect([&app] { TakeOverOpenedApplication(*app); });
    app->OnCloseApplication.Connect(ReleaseSharedObjects);
    // The best of each, so that one slow pass does not decide the ratio.
    double bestOpen = 1e300, bestDirect = 1e300;
    for (auto _ : state) {
        bestOpen = std::min(bestOpen, jxbench::Seconds([&] { app->OpenApplication(path); }));
        bestDirect = std::min(bestDirect, jxbench::Seconds([&] { DirectRefresh(*app->SelectObject()); }));
        benchmark::DoNotOptimize(viewer::TheViewerState().numericFieldCount);
    }
    state.counters["open_vs_direct"] = bestOpen / bestDirect;
    state.counters["numeric_fields"] = viewer::TheViewerState().numericFieldCount;
    state.counters["records"] = app->RepositoryObject()->RecordCount();
    app->CloseApplication();
    viewer::ResetViewerState();
    window.held.reset();
}
BENCHMARK(BM_OpenApplicationAgainstViewAndStatistics)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
