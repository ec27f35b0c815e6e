// The mark a refresh takes of the data file to prove that records were only appended: every byte
// of a long history digested, against reading the same file once through without a digest, in the
// same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/Seconds.h"
#include "platform/fs/File.h"
#include "select/ExecutionMark.h"

namespace {

// About a million records of 24 numeric fields.
constexpr size_t kFileBytes = size_t{200} << 20;
constexpr uint64_t kRecordBytes = 200;

std::string WriteHistory() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "jx_mark_data_file_bench.jxd").string();
    std::string bytes(kFileBytes, '\0');
    std::mt19937_64 random(7);
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const uint64_t word = random();
        bytes.replace(i, 8, reinterpret_cast<const char*>(&word), 8);
    }
    files::WriteAllBytes(path, bytes);
    return path;
}

// One read of every byte in the order of the file, as a single reader takes it.
uint64_t PlainRead(const std::string& path) {
    const files::File file = files::File::Open(path, files::OpenMode::Read);
    std::vector<char> block(size_t{1} << 20);
    uint64_t total = 0;
    for (int64_t at = 0;; at += static_cast<int64_t>(block.size())) {
        const size_t read = file.ReadAt(at, block.data(), block.size());
        benchmark::DoNotOptimize(block.data());
        total += read;
        if (read < block.size()) return total;
    }
}

void BM_MarkDataFileAgainstPlainRead(benchmark::State& state) {
    const std::string path = WriteHistory();
    const uint64_t size = kFileBytes;
    PlainRead(path);  // in the page cache, as the refresh finds a file just written
    double plain = 1e300, mark = 1e300;
    for (auto _ : state) {
        plain = std::min(plain, jxbench::Seconds([&] { benchmark::DoNotOptimize(PlainRead(path)); }));
        // As the refresh after one appended record asks: the old records and all of them.
        mark = std::min(
            mark, jxbench::Seconds([&] {
                uint64_t more = 0;
                benchmark::DoNotOptimize(jxselect::MarkDataFile(path, size - kRecordBytes, size, &more));
                benchmark::DoNotOptimize(more);
            }));
    }
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["mark_ms"] = mark * 1e3;
    state.counters["mark_x_plain_read"] = mark / plain;
    std::filesystem::remove(path);
}
BENCHMARK(BM_MarkDataFileAgainstPlainRead)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
