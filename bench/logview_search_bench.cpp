// The audit-trail search over a large transaction file: every line read once, grouped by key, and
// the matches of every key collected, against a plain read of the same file's lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/Seconds.h"
#include "logview/LogSearch.h"
#include "platform/fs/File.h"

namespace {

constexpr int kLines = 200000;
constexpr int kKeys = 10000;
constexpr int kFields = 12;

// Lines as the record entry control writes them, the auto-number in column 3.
std::string TransactionFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "jx_logview_bench.txt").string();
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        text += "\"2004-05-06\",\"07:08:09\"," + std::to_string(i % kKeys);
        for (int f = 4; f <= kFields; ++f)
            text += f % 2 ? ",\"text " + std::to_string(f) + "  \"" : "," + std::to_string(i * f % 997);
        text += ",\"App\",\"2004-05-07\",\"10:11:12\",\"E\"\r\n";
    }
    files::WriteAllBytes(path, text);
    return path;
}

void BM_GroupedSearchAgainstPlainRead(benchmark::State& state) {
    const std::string path = TransactionFile();
    double plain = 0, grouped = 0;
    for (auto _ : state) {
        plain += jxbench::Seconds([&] {
            benchmark::DoNotOptimize(
                files::SplitLines(files::ReadAllBytes(path), files::LineEnds::AnyLineEnd));
        });
        grouped += jxbench::Seconds([&] {
            const jxlogview::TransactionIndex index(path, 3, kFields);
            jxlogview::Records records;
            for (int key = 0; key < kKeys; ++key) {
                index.Fill(records, std::to_string(key));
                benchmark::DoNotOptimize(records.Count());
            }
        });
    }
    std::filesystem::remove(path);
    state.counters["lines"] = kLines;
    state.counters["keys"] = kKeys;
    state.counters["plain_ms"] = plain * 1e3 / static_cast<double>(state.iterations());
    state.counters["grouped_ms"] = grouped * 1e3 / static_cast<double>(state.iterations());
    state.counters["x_plain_read"] = grouped / plain;  // at most 8
}
BENCHMARK(BM_GroupedSearchAgainstPlainRead)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
