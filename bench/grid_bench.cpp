// The grid control's costs, each as a ratio against a baseline timed in the same iterations:
// painting the last page of a million-row virtual grid against its first page, filling and
// colouring a 4 x 32,767 grid against the same texts and colours in a plain vector, and filling a
// 100,000 x 20 model or building, formatting and freeing a report-like one against building their
// texts into a vector of strings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <string>
#include <vector>

#include "bench/RatioCompare.h"
#include "platform/qt/grid/Grid.h"

namespace {

QApplication& App() {
    return jxbench::OffscreenApp();
}
using jxbench::Compare;

class Records : public jxgrid::GridDataSource {
public:
    int FieldCount() const override { return 8; }
    int RecordCount() const override { return 1000000; }
    std::string FieldName(int field) const override { return "Field " + std::to_string(field); }
    std::string Data(int field, int record) const override {
        return std::to_string(record) + "." + std::to_string(field);
    }
    void SetData(int, int, const std::string&) override {}
};

// Ratio target: within 1.5 (the cost of a page does not grow with the row count).
void BM_PaintLastPageOfMillionRows(benchmark::State& state) {
    App();
    Records source;
    jxgrid::Grid grid;
    grid.Model().SetDataSource(&source);
    grid.resize(800, 600);
    QImage target(grid.viewport()->size(), QImage::Format_RGB32);
    auto paintAt = [&](int top) {
        grid.SetTopRow(top);
        QPainter painter(&target);
        grid.PaintViewport(painter);
    };
    Compare(
        state, [&] { paintAt(0); }, [&] { paintAt(grid.Model().Rows()); });
}
BENCHMARK(BM_PaintLastPageOfMillionRows)->Unit(benchmark::kMillisecond);

// Ratio against a plain vector of the same texts and colours; `widgets` shows that no cell has a
// widget of its own.
void BM_FillAndColourWideGrid(benchmark::State& state) {
    App();
    constexpr int kRows = 4, kCols = 32767;
    struct PlainCell {
        std::string text;
        uint32_t color = 0;
    };
    int widgets = 0;
    Compare(
        state,
        [&] {
            std::vector<PlainCell> cells(static_cast<size_t>(kRows) * kCols);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) {
                    PlainCell& cell = cells[static_cast<size_t>(r) * kCols + c];
                    cell.text = std::to_string(c);
                    cell.color = 0x00FF00u + static_cast<uint32_t>(c % 7);
                }
            benchmark::DoNotOptimize(cells.data());
        },
        [&] {
            jxgrid::Grid grid;
            grid.SetRedraw(false);
            jxgrid::GridModel& model = grid.Model();
            model.SetCols(kCols);
            model.SetRows(kRows);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) {
                    model.SetTextMatrix(r, c, std::to_string(c));
                    model.SetBackColor(r, c, 0x00FF00u + static_cast<uint32_t>(c % 7));
                }
            grid.SetRedraw(true);
            widgets = static_cast<int>(grid.findChildren<QWidget*>().size());
        });
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_FillAndColourWideGrid)->Unit(benchmark::kMillisecond);

// Ratio target: within 3.
void BM_FillLargeModel(benchmark::State& state) {
    constexpr int kRows = 100000, kCols = 20;
    Compare(
        state,
        [&] {
            std::vector<std::string> texts(static_cast<size_t>(kRows) * kCols);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c)
                    texts[static_cast<size_t>(r) * kCols + c] = std::to_string(r + c);
            benchmark::DoNotOptimize(texts.data());
        },
        [&] {
            jxgrid::GridModel model;
            model.SetCols(kCols);
            model.SetRows(kRows);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) model.SetTextMatrix(r, c, std::to_string(r + c));
            benchmark::DoNotOptimize(&model);
        });
}
BENCHMARK(BM_FillLargeModel)->Unit(benchmark::kMillisecond);

// A report-like model built, formatted, fitted and freed: 20,000 rows of 12 texts written a row at a
// time, a right alignment over the body, borders under the heading and the last row, the columns
// fitted; the baseline builds the same texts into a vector of strings.
void BM_BuildFormatAndFreeReportModel(benchmark::State& state) {
    constexpr int kRows = 20000, kCols = 12;
    auto text = [](int r, int c) { return std::to_string(r * kCols + c) + ".25"; };
    Compare(
        state,
        [&] {
            std::vector<std::string> texts(static_cast<size_t>(kRows) * kCols);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) texts[static_cast<size_t>(r) * kCols + c] = text(r, c);
            benchmark::DoNotOptimize(texts.data());
        },
        [&] {
            jxgrid::GridModel model;
            model.SetCols(kCols);
            model.SetRows(kRows + 1);
            std::vector<std::string> row(kCols);
            for (int r = 1; r <= kRows; ++r) {
                for (int c = 0; c < kCols; ++c) row[static_cast<size_t>(c)] = text(r, c);
                model.SetRowTexts(r, 0, row);
            }
            model.FormatRange({1, 0, kRows, kCols - 1},
                              [](jxgrid::CellFormat& f) { f.alignment = jxgrid::gridAlignRightCenter; });
            model.SetBorderRange({0, 0, 0, kCols - 1}, 0, 1, 1, 1, 1, 1, 1);
            model.SetBorderRange({kRows, 0, kRows, kCols - 1}, 0, 0, 0, 0, 1, 0, 0);
            model.AutoSize(0, kCols - 1, true, 100,
                           [](const std::string& t, bool) { return 100.0 * static_cast<double>(t.size()); });
            benchmark::DoNotOptimize(&model);
        });
}
BENCHMARK(BM_BuildFormatAndFreeReportModel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
