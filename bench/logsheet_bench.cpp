// The viewer's log sheet over a large application: building it and painting its first page and,
// after moving to the last record, its last page, against reading the same records through the
// engine; and the last page's paint against the first's. All measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <limits>
#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "bench/ViewerWindow.h"
#include "engine/JXaccess.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "testing/QtTesting.h"
#include "viewer/screens/qt/LogSheet.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace {

constexpr int64_t kRecords = 100000;

// Every field of every record, as the engine reads them one after the other.
size_t ReadThroughTheEngine(const std::string& app) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(app));
    const int16_t fields = static_cast<int16_t>(a.Fields()->Count());
    size_t sink = 0;
    for (int32_t r = 1; r <= a.RecordCount(); ++r) {
        a.GetRecord(vb::Variant(r));
        for (int16_t f = 1; f <= fields; ++f) sink += vb::CStr(a.Value(vb::Variant(f))).size();
    }
    a.CloseFile();
    return sink;
}

// The opened application's view holds its latest records only: the sheet gets a repository of
// every record instead, read through the engine as the view would read them.
std::shared_ptr<jxrep::JxRepository> RepositoryOfEveryRecord(const std::string& app) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->setApplicationColors(std::make_shared<jxrep::jxChartColors>());
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(app));
    const int16_t fields = static_cast<int16_t>(a.Fields()->Count());
    for (int16_t f = 1; f <= fields; ++f) {
        const bool numeric = f > 2;
        repository->Fields()->Add(a.Fields()->Item(vb::Variant(f))->Name(),
                                  numeric ? jxrep::jxNumeric : jxrep::jxText, numeric ? 7 : 8,
                                  numeric ? 2 : 0);
    }
    for (int32_t r = 1; r <= a.RecordCount(); ++r) {
        a.GetRecord(vb::Variant(r));
        for (int16_t f = 1; f <= fields; ++f) repository->SetValue(r, f, {a.Value(vb::Variant(f))});
    }
    a.CloseFile();
    return repository;
}

// One paint of the grid's visible rows.
void Paint(jxgrid::Grid& grid) {
    QImage image(grid.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    grid.render(&painter);
}

void BM_LogSheetAgainstEngineRead(benchmark::State& state) {
    jxtesting::App();
    ui::headless::SetQuiet(true);
    const std::string app = jxbench::WriteApplication("jx-logsheet-bench", kRecords, 8, 0);
    const jxbench::ViewerWindow made = jxbench::MakeViewerWindow();
    viewer::qt::frmMain* const window = made.window.get();
    const std::shared_ptr<viewer::Application>& application = made.application;
    if (application->OpenApplication(app + ".jxt")) {
        state.SkipWithError("the application did not open");
        return;
    }
    viewer::TheViewerState().repository = RepositoryOfEveryRecord(app);
    window->show();
    viewer::qt::ScreenSet& screens = *viewer::qt::ScreensOf(*window);
    jxgrid::Grid& grid = window->VSFlexGrid1();

    size_t sink = 0;
    double read = std::numeric_limits<double>::max(), sheet = read, first = read, last = read;
    for (auto _ : state) {
        read = std::min(read, jxbench::Seconds([&] { sink += ReadThroughTheEngine(app); }));
        sheet = std::min(sheet, jxbench::Seconds([&] {
                             screens.LogSheet().InitLogSheet();
                             Paint(grid);
                             window->Frame().viewer.currentRecord =
                                 viewer::TheViewerState().repository->RecordCount();
                             screens.LogSheet().ShowLogSheetRecord();
                             Paint(grid);
                         }));
        window->Frame().viewer.currentRecord = 1;
        screens.LogSheet().ShowLogSheetRecord();
        first = std::min(first, jxbench::Seconds([&] { Paint(grid); }));
        window->Frame().viewer.currentRecord = viewer::TheViewerState().repository->RecordCount();
        screens.LogSheet().ShowLogSheetRecord();
        last = std::min(last, jxbench::Seconds([&] { Paint(grid); }));
    }
    benchmark::DoNotOptimize(sink);
    state.counters["records"] = static_cast<double>(viewer::TheViewerState().repository->RecordCount());
    state.counters["sheet_rows"] = grid.Model().Rows();
    state.counters["sheet_vs_read"] = sheet / read;       // goal: at most 1
    state.counters["last_vs_first_page"] = last / first;  // goal: at most 1.5
    window->close();
}
BENCHMARK(BM_LogSheetAgainstEngineRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
