// The Excel importer on a sheet of 100,000 rows x 20 columns (a date, a time and 18 measurements),
// each step against the work it cannot avoid, measured in the same run: reading and analysing
// against reading the sheet's values alone, writing the application against writing the same
// records straight through the engine, and binding the window's grid against the analysis.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string>

#include "bench/Seconds.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "import/xltojx/Importer.h"
#include "import/xltojx/qt/LayoutSource.h"
#include "platform/qt/grid/GridModel.h"
#include "platform/ui/Ui.h"
#include "platform/xlsx/Workbook.h"

namespace {

using jxbench::Seconds;

// Data rows only; the header makes the sheet one row longer.
constexpr int kRows = 100000;
constexpr int kMeasurements = 18;

// Builds the workbook on disk once and owns its temporary folder, which also receives the
// applications written by the create benchmark. The destructor removes it all.
struct Sheet {
    Sheet() {
        ui::headless::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "jx_xltojx_bench";
        // Clears what a run that never reached the destructor may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "big.xlsx").string();
        lxw_workbook_options options = {};
        // In this mode the library flushes a row once a later one is started, so cells must be
        // written in ascending row order, as the header and the loop below do.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "yyyy-mm-dd");
        worksheet_write_string(sheet, 0, 0, "Date", nullptr);
        worksheet_write_string(sheet, 0, 1, "Time", nullptr);
        for (int c = 0; c < kMeasurements; ++c)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c + 2),
                                   ("Var " + std::to_string(c)).c_str(), nullptr);
        for (int r = 1; r <= kRows; ++r) {
            // Integer division advances the date every 500 rows: rows 1 to 499 hold 38589, row 500
            // holds 38590.
            worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 0, 38589 + r / 500, date);
            // The operators run left to right, so row 501 gives 1 * 100 and the cell holds 80100;
            // values range from 80000 to 129900.
            worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 1, 80000 + r % 500 * 100 % 60000,
                                   nullptr);
            // Eighths are exact in binary, so no rounding noise enters the values: row 1 with c =
            // 1 gives 20 / 8 = 2.5, and the largest possible is 124.875.
            for (int c = 0; c < kMeasurements; ++c)
                worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c + 2),
                                       (r * 7 + c * 13) % 1000 / 8.0, nullptr);
        }
        // The file is complete only after this call, which also frees the book, its sheet and its
        // format.
        workbook_close(book);
    }
    ~Sheet() { std::filesystem::remove_all(folder); }

    // The importer as the window leaves it after start-up, with the header in row 1.
    void Analysed(xltojx::Importer& importer) const {
        // Settings count from 1 while the writing calls above count from 0, so columns 1 and 2 are
        // the ones written as 0 and 1. They are set before the sheet is read and analysed.
        importer.iniHeaderRow = 1;
        importer.iniDateCol = 1;
        importer.iniTimeCol = 2;
        // The source ends with this method, so a later AnalyseLayout, as in the grid benchmark,
        // has to work from what the importer itself kept.
        xltojx::WorkbookFileSource source(path);
        importer.ReadActiveSheet(source);
        importer.AnalyseLayout();
    }

    std::filesystem::path folder;
    std::string path;
};

// A step's time and its baseline's, per iteration, and their ratio.
void Report(benchmark::State& state, const std::string& step, double seconds, const std::string& baseline,
            double baselineSeconds) {
    // Call this after the timing loop, when the iteration count is final. The ratio uses the
    // totals: 3 s against 2 s over two iterations reports 1500 ms, 1000 ms and 1.5.
    const double iterations = static_cast<double>(state.iterations());
    state.counters[step + "_ms"] = seconds * 1e3 / iterations;
    state.counters[baseline + "_ms"] = baselineSeconds * 1e3 / iterations;
    state.counters["x_" + baseline] = seconds / baselineSeconds;
}

const Sheet& TheSheet() {
    // Built on first use and outside the timing loops, then shared by all three benchmarks until
    // the program exits.
    static const Sheet sheet;
    return sheet;
}

void BM_ReadAndAnalyse(benchmark::State& state) {
    const Sheet& sheet = TheSheet();
    double analyse = 0, read = 0;
    for (auto _ : state) {
        read +=
            Seconds([&] { benchmark::DoNotOptimize(xlsx::ReadWorkbook(sheet.path, {.typedCells = true})); });
        // A fresh importer for each pass keeps earlier results out of the measurement; its
        // construction is not timed.
        xltojx::Importer importer;
        analyse += Seconds([&] { sheet.Analysed(importer); });
        benchmark::DoNotOptimize(importer.FieldCount);
    }
    Report(state, "analyse", analyse, "read_workbook", read);
}
// The benchmark's own time covers both steps of an iteration, baseline included; the counters set
// by Report separate them.
BENCHMARK(BM_ReadAndAnalyse)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The same template and records written straight through the engine.
void WriteDirect(const xltojx::Importer& importer, const std::string& path) {
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileCreate);
    access.setTitle(importer.mTitle);
    // The fields, like the title and history, are set before OpenFile creates the application from
    // them.
    for (const auto& def : importer.FieldDefs)
        access.Fields()->Add(def.Name, def.FieldType, def.Length, def.Decimals);
    // -1 keeps every record.
    access.setHistory(-1);
    access.OpenFile(vb::Variant(path));
    const auto& layout = importer.Layout;
    // Row 0 and column 0 of the layout are skipped, so a layout column number serves directly as
    // the field number.
    for (int32_t r = 1; r < layout.Lines(); ++r) {
        access.InitRecord();
        for (int32_t c = 1; c < layout.Columns(); ++c)
            access.setValue(vb::Variant(c), vb::Variant(layout.Text(r, c)));
        access.PutRecord(vb::Variant(int32_t{0}));
    }
    access.CloseFile();
}

void BM_CreateApplication(benchmark::State& state) {
    const Sheet& sheet = TheSheet();
    xltojx::Importer importer;
    // Analysed once, untimed; both writers then work from the same layout and field definitions,
    // so the ratio compares like with like.
    sheet.Analysed(importer);
    double create = 0, direct = 0;
    for (auto _ : state) {
        direct += Seconds([&] { WriteDirect(importer, (sheet.folder / "direct").string()); });
        create += Seconds([&] { importer.CreateApplication((sheet.folder / "made").string()); });
    }
    state.counters["records"] = importer.xRows;
    Report(state, "create", create, "engine", direct);
}
BENCHMARK(BM_CreateApplication)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FillGrid(benchmark::State& state) {
    const Sheet& sheet = TheSheet();
    xltojx::Importer importer;
    sheet.Analysed(importer);
    double fill = 0, analyse = 0;
    for (auto _ : state) {
        // The baseline repeats only the analysis, without reading the workbook again.
        analyse += Seconds([&] { importer.AnalyseLayout(); });
        fill += Seconds([&] {
            jxgrid::GridModel model;
            model.SetRows(1);
            model.SetFixedRows(1);
            model.SetCols(importer.Layout.Columns());
            xltojx::qt::LayoutSource source(importer.Layout);
            source.Refresh();
            model.SetDataSource(&source);
            // Reads a cell of the last row, so that the binding is exercised through to the end of
            // the data.
            benchmark::DoNotOptimize(model.TextMatrix(model.Rows() - 1, 3));
            // The source is declared after the model and is destroyed first, so the model must let
            // go of it here.
            model.SetDataSource(nullptr);
        });
    }
    Report(state, "fill", fill, "analyse", analyse);
}
BENCHMARK(BM_FillGrid)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
