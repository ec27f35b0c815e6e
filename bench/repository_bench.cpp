// Filling and reading the repository's grid at the size of a large view, and the statistics of
// an executed view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "repository/StatisticsCalculation.h"
#include "select/JXselect.h"
#include "select/ViewState.h"

namespace {

using jxrep::DataValueLimits;
using jxrep::DataValueType;
using jxrep::JxRepository;

// Keeps the benchmark away from the user's settings and global files.
void UseScratchSettings() {
    // The initialiser of a function's static runs once in the process, so NewRepository can call
    // this every time at almost no cost.
    static const bool done = [] {
        auto folder = std::filesystem::temp_directory_path() / "jxrep-bench";
        std::filesystem::create_directories(folder);
        // The final 1 replaces a value already in the environment, so the scratch folder wins over
        // the user's own setting.
        setenv("JX_SYSTEM_DIR", folder.c_str(), 1);
        registry::UseStoreFile((folder / "registry.txt").string());
        return true;
    }();
    (void)done;
}

// The scratch settings come first, before a repository exists that could read the user's. Fields
// are named V1, V2 and so on, and are numbered from 1 like the rows.
std::unique_ptr<JxRepository> NewRepository(int fields) {
    UseScratchSettings();
    auto repository = std::make_unique<JxRepository>();
    for (int c = 1; c <= fields; ++c)
        repository->Fields()->Add("V" + std::to_string(c), jxrep::jxNumeric, 8, 2);
    return repository;
}

// The selection engine's way: rows in order, values first, then their limits.
void Fill(JxRepository& repository, int rows, int fields, bool withLimits) {
    DataValueType cell;
    DataValueLimits limits{10, 8, 6, 5, 4, 2, 0};
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= fields; ++c) {
            // Row 3 of field 2 holds 3 × 0.5 + 2 = 3.5. Halves are exact in binary, so sums of
            // these values do not round, unlike those in BM_CalcStatisticsOfDecimals.
            cell.Value = vb::Variant(r * 0.5 + c);
            repository.SetValue(r, c, cell);
            if (withLimits) repository.SetValueLimits(r, c, limits);
        }
        repository.setRowData(r, r);
    }
}

// The arguments are rows, fields and whether limits are set as well. 200,000 × 20 makes 4,000,000
// cells a pass, and the time includes making and destroying the repository.
void BM_FillGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int fields = static_cast<int>(state.range(1));
    const bool withLimits = state.range(2) != 0;
    for (auto _ : state) {
        auto repository = NewRepository(fields);
        Fill(*repository, rows, fields, withLimits);
        benchmark::DoNotOptimize(repository->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * rows * fields);
}
BENCHMARK(BM_FillGrid)->Args({200000, 20, 0})->Args({200000, 20, 1})->Unit(benchmark::kMillisecond);

void BM_ReadGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int fields = static_cast<int>(state.range(1));
    // Filled once ahead of the loop, so that the passes time reading alone.
    auto repository = NewRepository(fields);
    Fill(*repository, rows, fields, false);
    DataValueType cell;
    for (auto _ : state) {
        double sum = 0;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= fields; ++c) {
                repository->GetValue(r, c, cell);
                // Fill stores doubles, which is the type asked for here. Adding up the values
                // keeps the reads from being optimised away.
                sum += cell.Value.get<double>();
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows * fields);
}
BENCHMARK(BM_ReadGrid)->Args({200000, 20})->Unit(benchmark::kMillisecond);

// The calculations' path: one column read as numbers.
void BM_ReadColumnAsNumbers(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto repository = NewRepository(20);
    Fill(*repository, rows, 20, false);
    for (auto _ : state) {
        // NumericCell hands the number back through `value` and returns whether there was one, so
        // a cell without a number is left out of the sum. In column 7, row 1 adds 7.5 and row 2
        // adds 8.
        double sum = 0, value = 0;
        for (int r = 1; r <= rows; ++r)
            if (repository->NumericCell(r, 7, value)) sum += value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReadColumnAsNumbers)->Arg(200000)->Unit(benchmark::kMillisecond);

// Texts: short ones stay in the cell, long ones go to the side table.
void BM_FillTexts(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // The second argument picks the text: 1 gives the 27-character one for the side table, 0 the
    // 5-character one that fits in the cell.
    const std::string text = state.range(1) ? "operator on the night shift" : "OP-17";
    for (auto _ : state) {
        auto repository = NewRepository(4);
        DataValueType cell;
        cell.Value = vb::Variant(text);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 4; ++c) repository->SetValue(r, c, cell);
        benchmark::DoNotOptimize(repository->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * rows * 4);
}
BENCHMARK(BM_FillTexts)->Args({200000, 0})->Args({200000, 1})->Unit(benchmark::kMillisecond);

void BM_DeleteSurplusRowsFromTheEnd(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Deleting uses up the rows, so each pass needs a full repository again. The timer is
        // stopped while it is built.
        state.PauseTiming();
        auto repository = NewRepository(10);
        Fill(*repository, rows, 10, false);
        state.ResumeTiming();
        // With 100,000 rows this removes 100,000 down to 50,001, which is 50,000 deletions. Going
        // backwards, the deleted row is the last one each time, so no later row changes its
        // number.
        for (int r = rows; r > rows / 2; --r) repository->DeleteRecord(r);
        benchmark::DoNotOptimize(repository->RecordCount());
    }
}
BENCHMARK(BM_DeleteSurplusRowsFromTheEnd)->Arg(100000)->Unit(benchmark::kMillisecond);

// A numeric field with fixed limits and the given limit method over the rows.
std::unique_ptr<JxRepository> StatisticsRepository(int rows, int64_t method) {
    auto repository = NewRepository(1);
    auto field = repository->Fields()->Item(vb::Variant(1));
    field->setLimitMethod(static_cast<jxrep::jxLimitMethodConstants>(method));
    auto limits = field->Limits();
    // The limits grow with the row count: 100,000 rows give a lower limit of 10,000, a target of
    // 25,000 and an upper limit of 40,000. Fill's values run from 1.5 to 50,001, so some lie
    // beyond either limit.
    limits->setUSL(rows * 0.4);
    limits->setUSLType(jxrep::JXLT_FIXED);
    limits->setLSL(rows * 0.1);
    limits->setLSLType(jxrep::JXLT_FIXED);
    limits->setTGT(rows * 0.25);
    limits->setTGTType(jxrep::JXLT_FIXED);
    return repository;
}

// Expects a repository whose rows are already filled, and calculates selection 1 of field 1 anew
// in each pass. The call in BM_CalcStatisticsOfView is written with jxrep:: because that function
// has the same name but takes a list of runs.
void CalcStatisticsOf(benchmark::State& state, JxRepository& repository, int rows) {
    auto statistics =
        repository.Fields()->Item(vb::Variant(1))->Selections()->Item(vb::Variant(1))->Statistics();
    for (auto _ : state) {
        repository.CalcStatistics(1, 1);
        benchmark::DoNotOptimize(statistics->StatsInvalid());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The viewer's refresh: every statistic of one numeric field with fixed limits. Items are values,
// so the rate is the time per value.
void BM_CalcStatistics(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto repository = StatisticsRepository(rows, state.range(1));
    Fill(*repository, rows, 1, false);
    CalcStatisticsOf(state, *repository, rows);
}
// The first argument is the number of rows, the second the limit method, which
// StatisticsRepository converts back to its enum.
BENCHMARK(BM_CalcStatistics)
    ->Args({100000, jxrep::jxLimitsBasedOnPopulation})
    ->Args({100000, jxrep::jxLimitsBasedOnHighVariation})
    ->Unit(benchmark::kMillisecond);

// The same with measured values of two decimals, whose sums round: the limit methods' windows
// cannot share running sums then.
void BM_CalcStatisticsOfDecimals(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto repository = StatisticsRepository(rows, state.range(1));
    DataValueType cell;
    for (int r = 1; r <= rows; ++r) {
        // Row 1 gives 7919 % 2000 = 1919 and so 25,000 + 19.19 = 25,019.19; row 2 gives 25,018.38.
        // As 7919 and 2000 share no factor, 2,000 rows in a row take each offset from 0.00 to
        // 19.99 once, in scattered order. The product is an int and would overflow past about
        // 271,000 rows.
        cell.Value = vb::Variant(rows * 0.25 + (r * 7919 % 2000) * 0.01);
        repository->SetValue(r, 1, cell);
    }
    CalcStatisticsOf(state, *repository, rows);
}
BENCHMARK(BM_CalcStatisticsOfDecimals)
    ->Args({100000, jxrep::jxLimitsBasedOnHighVariation})
    ->Args({100000, jxrep::jxLimitsBasedOnLowAverage})
    ->Unit(benchmark::kMillisecond);

// A report's statistics over an executed view of 20,000 records (date, time and ten numeric
// fields, each field's selections 1 then 2), against executing that view in the same run.
void BM_CalcStatisticsOfView(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    auto select = jxselect::JXselect::Create();
    // The application is written once, before the loop, so file creation is in neither figure.
    select->setFilename(jxbench::WriteApplication("jx_statistics_bench", 20000, 10, 0));
    select->Initialize(false);
    double execute = 0, statistics = 0;
    for (auto _ : state) {
        // CurrentView() gives shared state, so the date range is set again before each Refresh.
        // The range spans the whole of 2020.
        jxselect::ViewState& view = jxselect::CurrentView();
        view.FromType = 0;
        view.ToType = 0;
        view.BegDateTimeText = "2020-01-01 00:00:00";
        view.EndDateTimeText = "2020-12-31 23:59:59";
        // A new repository for each pass, so the statistics are not already there from the pass
        // before.
        auto repository = std::make_shared<JxRepository>();
        execute += jxbench::Seconds([&] { select->Refresh(repository, false); });
        std::vector<jxrep::StatisticsRun> runs;
        // The field count is read after Refresh. Date, time and ten numeric fields make 12, and
        // two selections of each give 24 runs; the list is built outside both timings.
        for (int16_t field = 1; field <= repository->Fields()->Count(); ++field)
            for (int16_t selection : {1, 2}) runs.push_back({field, selection});
        statistics += jxbench::Seconds([&] { jxrep::CalcStatisticsOf(*repository, runs); });
        // Both figures mean something only when all 20,000 records were selected, so any other
        // count is reported as an error.
        if (repository->RecordCount() != 20000) state.SkipWithError("view not executed");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["execute_ms"] = execute * 1e3 / n;
    state.counters["statistics_ms"] = statistics * 1e3 / n;
    state.counters["x_execute_view"] = statistics / execute;
}
BENCHMARK(BM_CalcStatisticsOfView)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
