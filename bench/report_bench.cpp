// The statistics report across the top with details over an executed view, against executing
// that view; its HTML and CSV output against the report itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "controls/report/GridOutput.h"
#include "controls/report/StatisticsReport.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "repository/StatDefinitions.h"
#include "select/JXselect.h"
#include "select/ViewState.h"

namespace {

using jxbench::Seconds;

// Both sizes go to WriteApplication: 20,000 records of ten variables make 200,000 measured values.
constexpr int64_t kRecords = 20000;
constexpr int kVariables = 10;

// The view over every record (by a date range) and its report across the top with details and
// ten statistics.
struct Report {
    Report() {
        ui::headless::SetQuiet(true);
        select->setFilename(jxbench::WriteApplication("jx_report_bench", kRecords, kVariables, 0));
        select->Initialize(false);
        select->setReportType(jxreport::kReportAcrossTop);
        select->setReportIncludeDetails(true);
        select->setReportIncludeColumns(true);
        select->setReportIncludeStatistics(true);
        const std::set<int> chosen = {jxrep::DST_NUMPOINTS, jxrep::DST_AVERAGE,  jxrep::DST_POPSD,
                                      jxrep::DST_RANGESD,   jxrep::DST_MAXVALUE, jxrep::DST_MINVALUE,
                                      jxrep::DST_MEDIAN,    jxrep::DST_CALCUCL,  jxrep::DST_CALCLCL,
                                      jxrep::DST_CPK};
        // Goes through all the statistics and also switches off those not in `chosen`, so the
        // report has these ten whatever was selected by default.
        for (const auto& item : *select->ReportStatistics())
            item->Selected = chosen.count(item->Reference) > 0;
    }
    // Runs the view into a new repository and times the refresh alone. BM_ShowReport uses the
    // result as its yardstick, while ShowSeconds calls it just to prepare and drops the time.
    double ExecuteSeconds() {
        jxselect::ViewState& view = jxselect::CurrentView();
        view.FromType = 0;
        view.ToType = 0;
        view.BegDateTimeText = "2020-01-01 00:00:00";
        view.EndDateTimeText = "2020-12-31 23:59:59";
        // A new repository holds no statistics from an earlier report, so the next ShowReport has
        // to calculate them.
        repository = std::make_shared<jxrep::JxRepository>();
        return Seconds([&] { select->Refresh(repository, false); });
    }
    // The first report of a new control: an empty grid measuring 100 twips a character, on a view
    // just executed so that the statistics are calculated.
    double ShowSeconds() {
        ExecuteSeconds();
        // The sheet was built on *model, so it is destroyed before the model under it is replaced.
        sheet.reset();
        model = std::make_unique<jxgrid::GridModel>();
        sheet = std::make_unique<jxreport::ReportSheet>(*model);
        // A text of four bytes measures 400 twips, bold or not, so no font work enters the
        // report's time.
        sheet->measure = [](const std::string& text, bool) {
            return 100.0 * static_cast<double>(text.size());
        };
        sheet->threadMeasure = [this] { return sheet->measure; };  // a pure function: safe on any thread
        return Seconds([&] { jxreport::ShowReport(*sheet, state, *repository, *select); });
    }
    // The lowest of three runs, each on a freshly executed view: 52, 48 and 50 ms give 48. The
    // last run's sheet, model and state stay in place, and the output benchmarks write from them.
    double BestShowSeconds() {
        double best = ShowSeconds();
        for (int i = 0; i < 2; ++i) best = std::min(best, ShowSeconds());
        return best;
    }

    std::shared_ptr<jxselect::JXselect> select = jxselect::JXselect::Create();
    std::shared_ptr<jxrep::JxRepository> repository;
    // Declared ahead of `sheet`, because members are destroyed in reverse order and the sheet has
    // to go before its model.
    std::unique_ptr<jxgrid::GridModel> model;
    std::unique_ptr<jxreport::ReportSheet> sheet;
    jxreport::ReportState state;
};

void BM_ShowReport(benchmark::State& state) {
    Report report;
    double execute = 0, show = 0;
    for (auto _ : state) {
        // ShowSeconds executes the view once untimed, so each pass runs it twice and only the
        // second run counts as `execute`. Afterwards `repository` comes from that second run,
        // while `model` still holds the report.
        show += report.ShowSeconds();
        execute += report.ExecuteSeconds();
    }
    state.counters["records"] = report.repository->RecordCount();
    state.counters["rows"] = report.model->Rows();
    state.counters["cols"] = report.model->Cols();
    state.counters["execute_ms"] = execute * 1e3 / static_cast<double>(state.iterations());
    state.counters["show_ms"] = show * 1e3 / static_cast<double>(state.iterations());
    state.counters["x_execute_view"] = show / execute;
}
BENCHMARK(BM_ShowReport)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Each output's time per pass over the grid, against the best report time of the same run.
template <class Output>
void MeasureOutput(benchmark::State& state, Report& report, Output&& output) {
    // This call also builds the report that `output` reads, so it has to come before the loop.
    const double show = report.BestShowSeconds();
    double total = 0;
    for (auto _ : state) total += Seconds(output);
    // The number of passes is left to the library here, so the total is brought down to one pass
    // before it is set against a single report: 200 ms over 10 passes is 20 ms, or 0.2 of a 100 ms
    // report.
    const double perPass = total / static_cast<double>(state.iterations());
    state.counters["show_ms"] = show * 1e3;
    state.counters["output_ms"] = perPass * 1e3;
    state.counters["x_show_report"] = perPass / show;
}

void BM_GenerateHTML(benchmark::State& state) {
    Report report;
    // Keeping the length gives the counter its value and makes use of the generated text.
    size_t length = 0;
    MeasureOutput(state, report,
                  [&] { length = jxreport::GenerateHTML(*report.sheet, report.state).size(); });
    state.counters["html_kB"] = static_cast<double>(length) / 1024;
}
BENCHMARK(BM_GenerateHTML)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WriteCSV(benchmark::State& state) {
    Report report;
    // The folder has the name that Report's constructor passes to WriteApplication, so the report
    // is made first.
    const std::string path =
        (std::filesystem::temp_directory_path() / "jx_report_bench" / "report.csv").string();
    MeasureOutput(state, report, [&] {
        // A failed write is reported as an error and not left to look like a fast one.
        if (!jxreport::WriteCsvFile(*report.model, path, jxreport::ExportOpenOutput))
            state.SkipWithError("CSV not written");
    });
    state.counters["csv_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
}
BENCHMARK(BM_WriteCSV)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
