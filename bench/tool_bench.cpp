// The tool library's costs, each as a ratio against a baseline timed in the same iterations:
// transposing 100,000 measurements (1,000 stamps x 100 categories) against stepping through the
// same rows of the query recordset, and the capture window's view of a 4,096-character reception
// against filling the same cells of the grid plainly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "bench/Seconds.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "tool/capture/CaptureText.h"
#include "tool/database/DbRecordset.h"
#include "tool/qt/CaptureDebugView.h"
#include "tool/qt/Database.h"

namespace {

QApplication& App() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return qttest::App();
}

// Each iteration readies its input untimed, then times the baseline and the subject; the counters
// give their means and the ratio.
template <class Prepare, class Baseline, class Subject>
void Compare(benchmark::State& state, Prepare prepare, Baseline baseline, Subject subject) {
    double base = 0, measured = 0;
    for (auto _ : state) {
        prepare();
        base += jxbench::Seconds(baseline);
        measured += jxbench::Seconds(subject);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = base / iterations * 1e3;
    state.counters["subject_ms"] = measured / iterations * 1e3;
    state.counters["ratio"] = measured / base;
}

std::vector<std::vector<vb::Variant>> Measurements(int stamps, int categories) {
    std::vector<std::vector<vb::Variant>> rows;
    rows.reserve(static_cast<size_t>(stamps) * categories);
    for (int s = 0; s < stamps; ++s) {
        const vb::Variant stamp = vb::Variant::FromDate(46000 + s / 86400.0);
        for (int c = 0; c < categories; ++c)
            rows.push_back({stamp, vb::Variant("C" + std::to_string(c)), vb::Variant(s * 0.5 + c)});
    }
    return rows;
}

// Ratio target: within 3.
void BM_TransposeRecordSet(benchmark::State& state) {
    const std::vector<std::string> columns = {"Stamp", "Name", "Reading"};
    const std::vector<std::vector<vb::Variant>> rows = Measurements(1000, 100);
    std::shared_ptr<jxtool::DbRecordset> stepped, transposed;
    jxtool::qt::Database database;
    Compare(
        state,
        [&] {
            stepped = std::make_shared<jxtool::DbRecordset>(columns, rows);
            transposed = std::make_shared<jxtool::DbRecordset>(columns, rows);
        },
        [&] {
            int64_t seen = 0;
            for (stepped->MoveFirst(); !stepped->EOF_(); stepped->MoveNext())
                for (int32_t c = 0; c < 3; ++c) seen += stepped->ValueAt(c).IsEmpty() ? 0 : 1;
            benchmark::DoNotOptimize(seen);
        },
        [&] {
            const std::shared_ptr<jxtool::DbRecordset> wide = database.TransposeRecordSet(transposed);
            benchmark::DoNotOptimize(wide.get());
        });
}
BENCHMARK(BM_TransposeRecordSet)->Unit(benchmark::kMillisecond);

// Ratio target: within 2.
void BM_DebugViewOfAReception(benchmark::State& state) {
    App();
    std::string received;
    for (int i = 0; i < 4096; ++i) received += static_cast<char>(i % 256);
    jxtool::CaptureFieldRules field;
    field.FindText = "\x10";
    field.Start = 2;
    field.Length = 40;
    jxgrid::Grid plain, view;
    plain.Model().SetFixedRows(0);
    plain.Model().SetFixedCols(0);
    plain.Model().SetRows(4);
    view.Model().SetFixedRows(0);
    view.Model().SetFixedCols(0);
    view.Model().SetRows(4);
    Compare(
        state, [] {},
        [&] {
            plain.SetRedraw(false);
            jxgrid::GridModel& model = plain.Model();
            model.SetCols(0);
            model.SetCols(static_cast<int>(received.size()));
            for (int p = 0; p < static_cast<int>(received.size()); ++p)
                for (int row = 0; row < 4; ++row) model.SetTextMatrix(row, p, std::string(1, received[p]));
            plain.SetRedraw(true);
        },
        [&] { jxtool::qt::ShowDebugView(view, received, {field}); });
}
BENCHMARK(BM_DebugViewOfAReception)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
