// A Trieto Refresh over a large repository, against reading the broken-down field's texts once.
#include "bench/ChartBenchmark.h"
#include "charts/trieto/qt/Trieto.h"

namespace {

constexpr int32_t kRecords = 100000;
constexpr int32_t kDistinct = 5000;
constexpr int32_t kField = 3;

jxrep::JxRepositoryPtr LargeBreakdown() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("Date", jxrep::jxDateTime, 10, 0);
    repository->Fields()->Add("Time", jxrep::jxText, 8, 0);
    repository->Fields()->Add("Defect", jxrep::jxText, 12, 0);
    for (int32_t row = 1; row <= kRecords; ++row) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(vb::Date{46000 + row / 1440.0});
        repository->SetValue(row, 1, cell);
        cell.Value = vb::Variant("D" + std::to_string((row * 7919) % kDistinct));
        repository->SetValue(row, kField, cell);
    }
    return repository;
}

void ReadField(const jxrep::JxRepository& repository) {
    size_t length = 0;
    for (int32_t row = 1; row <= kRecords; ++row) length += repository.GetFormattedData(row, kField).size();
    benchmark::DoNotOptimize(length);
}

// The whole refresh (reading, counting, sorting and writing the grid) against the field's one
// reading, measured in the same run.
void BM_TrietoRefresh(benchmark::State& state) {
    const jxrep::JxRepositoryPtr repository = LargeBreakdown();
    jxcharts::qt::Trieto trieto;
    trieto.InitNew();
    trieto.resize(600, 400);
    trieto.setRepository(repository);
    trieto.setDataFieldIndex(kField);
    trieto.setShowPercents(true);
    jxcharts::FixedFontMetrics metrics;
    jxcharts::RecordingSurface unused(metrics);
    jxbench::TimeAgainstBaseline(
        state, unused, [&] { trieto.Refresh(); }, [&] { ReadField(*repository); });
}
BENCHMARK(BM_TrietoRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return jxbench::RunOffscreen(argc, argv);
}
