// The record entry control's Display of an Add on a large view: the previous values walk every
// repository row for a variable that was never entered. Measured against reading that one
// column's cells through the repository.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/update/EntryActions.h"
#include "controls/update/EntryState.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace {

constexpr int32_t kRows = 100000;
// Date and Time are 1 and 2, the numeric variables 3 to 50. The loops that fill values stop before
// the last one, and the benchmark depends on that gap.
constexpr int kVariables = 50;
// Also used as the minute in the record times, so it must not exceed 60.
constexpr int kRecords = 20;

vb::Variant I(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

// Date, Time and 48 numeric variables; the last one is never entered.
std::string WriteApplication() {
    const auto folder = std::filesystem::temp_directory_path() / "jx_entry_display_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string app = (folder / "bench").string();
    jxaccess::JXaccess a;
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    // Six characters with two decimals are enough for the largest value written, 19 + 49 = 68.00.
    for (int v = 3; v <= kVariables; ++v) a.Fields()->Add("V" + std::to_string(v), "N", 6, 2);
    // The fields are defined before this, since opening in create mode makes the new file from
    // them.
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(app));
    for (int r = 0; r < kRecords; ++r) {
        a.InitRecord();
        char time[32];
        std::snprintf(time, sizeof time, "10:%02d:00", r);
        a.setValue(I(1), vb::Variant(std::string("2024-03-05")));
        a.setValue(I(2), vb::Variant(std::string(time)));
        for (int v = 3; v < kVariables; ++v) a.setValue(I(v), vb::Variant(static_cast<double>(r + v)));
        a.PutRecord(vb::Variant(int32_t{0}));
    }
    a.CloseFile();
    return app;
}

// Holds a selection on the application and a repository filled by hand, so that 100,000 rows can
// stand on 20 records.
struct View {
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();

    explicit View(const std::string& app) {
        select = jxselect::JXselect::Create();
        select->setFilename(app);
        select->Initialize(false);
        auto engine = select->JXaccess();
        // The columns follow the engine's variables in number and name, and setVariableNo ties
        // each column to its variable.
        for (int v = 1; v <= kVariables; ++v)
            repository->Fields()
                ->Add(engine->Fields()->Item(I(v))->Name(), v <= 2 ? jxrep::jxDateTime : jxrep::jxNumeric, 8)
                ->setVariableNo(static_cast<int16_t>(v));
        for (int32_t r = 1; r <= kRows; ++r) {
            // The last column gets no cell in any row, so a search for its previous value finds
            // none to stop at.
            for (int v = 1; v < kVariables; ++v) {
                jxrep::DataValueType cell;
                // Day 45356 is 5 March 2024, the date of the records, and each row is one second
                // later than the one before. Row 86400 reaches midnight, so the last rows fall on
                // 6 March.
                cell.Value = v <= 2 ? vb::Variant::FromDate(45356.0 + r / 86400.0) : vb::Variant(1.0 * v);
                repository->SetValue(r, v, cell);
            }
            // Maps the rows onto records 1 to 20 in turn: row 1 gives 2, row 19 gives 20 and row
            // 20 gives 1.
            repository->setRowData(r, 1 + r % kRecords);
        }
        // The selection is given the template and data file times that the engine holds, so the
        // two agree before Display runs.
        select->setLastJXTdateTime(engine->JXTdateTime());
        select->setLastJXDdateTime(engine->JXDdateTime());
    }

    void DisplayAdd() {
        // The state is new for each call, so entries from an earlier Display can't shorten this
        // one.
        jxupdate::EntryState state;
        state.Action = jxupdate::jxAction_Add;
        // Starting from the last row puts the whole view in the way of the walk back.
        state.CurrentRow = kRows;
        state.CurrentCol = 3;
        state.JXselect = select;
        state.Repository = repository;
        jxupdate::EntryScreen screen;
        jxupdate::Display(state, screen);
        benchmark::DoNotOptimize(state.Entries);
    }

    void ReadColumn() const {
        int32_t filled = 0;
        for (int32_t r = 1; r <= kRows; ++r) {
            // A new cell for each row, so a value from the row before can't be counted again.
            jxrep::DataValueType cell;
            repository->GetValue(r, kVariables, cell);
            filled += cell.Value.IsEmpty() ? 0 : 1;
        }
        benchmark::DoNotOptimize(filled);
    }
};

double Seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DisplayAddWalksPreviousValues(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    // Left to the process's end on purpose: torn down after main, the view would reach script
    // services that are gone by then.
    static View& view = *new View(WriteApplication());
    double column = 0, display = 0;
    for (auto _ : state) {
        // The two parts are timed one after the other in each iteration, so both meet much the
        // same load.
        auto start = std::chrono::steady_clock::now();
        view.ReadColumn();
        column += Seconds(start);
        start = std::chrono::steady_clock::now();
        view.DisplayAdd();
        display += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = kRows;
    state.counters["column_ms"] = column * 1e3 / n;
    state.counters["display_ms"] = display * 1e3 / n;
    // The figure to watch: the cost of a Display in column reads, which depends less on the
    // machine than the milliseconds do.
    state.counters["x_column_read"] = display / column;
}
// The iteration count is fixed, so the library does not call the function repeatedly to find one.
BENCHMARK(BM_DisplayAddWalksPreviousValues)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
