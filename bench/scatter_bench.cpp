// A scatter plot's Refresh over 100,000 paired records, against reading both fields' values and
// correlating them once.
#include "ChartBenchmark.h"
#include "charts/scatter/qt/ScatterPlot.h"

namespace {

// The row counter and this constant are int32_t because SetValue takes the row as a record number
// starting at 1.
constexpr int32_t kRecords = 100000;

jxrep::JxRepositoryPtr PairedFields() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= kRecords; ++row) {
        // X climbs from 0.1 to 99.6 in steps of 0.1, falls to 0 and starts again every 997 rows. Y
        // is twice X plus a remainder from 0 to 12, so the pairs correlate closely but not
        // perfectly: row 1000 gives X = 0.3 and Y = 0.6 + 12 = 12.6.
        const double x = static_cast<double>(row % 997) / 10;
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(x);
        repository->SetValue(row, 1, cell);
        cell.Value = vb::Variant(2 * x + row % 13);
        repository->SetValue(row, 2, cell);
    }
    // Fields are numbered from 1 in the order they were added. Both limits are set to the
    // calculated type before CalcStatistics runs, and all of this happens before any timing
    // starts.
    for (int32_t f = 1; f <= 2; ++f) {
        jxrep::jxChartLimits& limits = *repository->Fields()->Item(vb::Variant(f))->Limits();
        limits.setUCLType(jxrep::JXLT_CALCULATED);
        limits.setLCLType(jxrep::JXLT_CALCULATED);
        for (int16_t s : {1, 2}) repository->CalcStatistics(static_cast<int16_t>(f), s);
    }
    return repository;
}

// What the drawing cannot do without: both fields' values and their correlation.
void Baseline(jxrep::JxRepository& repository) {
    vb::Variant x, y;
    repository.InterpolateData(1, x);
    repository.InterpolateData(2, y);
    double r = 0, t = 0, m = 0, b = 0, se = 0;
    bool significant = false;
    // CalcCC is given field numbers, not the vectors read above, so the baseline pays for both
    // reads and for the correlation. DoNotOptimize keeps the compiler from dropping the result.
    repository.CalcCC(1, 2, 2, r, t, significant, m, b, se);
    benchmark::DoNotOptimize(r);
}

void BM_ScatterRefresh(benchmark::State& state) {
    const jxrep::JxRepositoryPtr repository = PairedFields();
    jxcharts::qt::ScatterPlot chart;
    chart.InitNew();
    chart.resize(400, 300);
    // The chart and the baseline share this one repository, so both work on the same records. The
    // field numbers are set after the repository they refer to.
    chart.setRepository(repository);
    chart.setxField(1);
    chart.setyField(2);
    jxcharts::FixedFontMetrics metrics;
    jxcharts::RecordingSurface page(metrics, {400, 300});
    jxbench::TimeAgainstBaseline(
        state, page, [&] { chart.PrintControl(page, 0, 0); }, [&] { Baseline(*repository); });
}
BENCHMARK(BM_ScatterRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return jxbench::RunOffscreen(argc, argv);
}
