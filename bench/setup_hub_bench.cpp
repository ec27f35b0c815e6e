// Loading the setup hub's Applications list against what the list cannot avoid: the header check
// of every template of the folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "setup/hub/SectionRows.h"

namespace {

constexpr int kTemplates = 2000;
// Bytes in one record. It goes into each template as RECORDLEN and also sizes the data file, so
// the two stay in step.
constexpr int kRecordLength = 40;

std::string MakeFolder() {
    // The folder is emptied first, because files left from an interrupted run would add rows to
    // the list. The returned path ends in a slash, and CheckEach relies on that when it appends
    // file names directly.
    const auto folder = std::filesystem::temp_directory_path() / "jx_setup_hub_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int t = 1; t <= kTemplates; ++t) {
        const std::string base = (folder / ("LINE" + std::to_string(t))).string();
        std::ofstream(base + ".JXT") << "[GENERAL]\r\n   TITLE = Line " << (kTemplates - t)
                                     << "\r\n\r\n[SYSTEM]\r\n   RECORDLEN = " << kRecordLength << "\r\n";
        // The data file holds t % 50 blank records: LINE7 gets 7 * 40 = 280 bytes, and LINE50 gets
        // an empty file. Both streams are temporaries, so each file is closed at the end of its
        // statement.
        std::ofstream(base + ".JXD") << std::string(static_cast<size_t>(kRecordLength) * (t % 50), ' ');
    }
    return folder.string() + "/";
}

void CheckEach(const std::string& folder) {
    const jxaccess::JXaccess access;
    for (int t = 1; t <= kTemplates; ++t) {
        std::string title, dateTime;
        int32_t records = 0;
        // The names are built from the same numbering as in MakeFolder, so the baseline does no
        // directory search.
        access.CheckJXTfile(folder + "LINE" + std::to_string(t) + ".JXT", title, records, dateTime);
        benchmark::DoNotOptimize(records);
    }
}

void BM_ApplicationSection(benchmark::State& state) {
    const std::string folder = MakeFolder();
    double checking = 0, loading = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        checking += jxbench::Seconds([&] { CheckEach(folder); });
        loading += jxbench::Seconds([&] { rows = jxsetup::LoadApplicationSection(folder).rows.size(); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["section_ms"] = loading * 1e3 / n;
    state.counters["checks_ms"] = checking * 1e3 / n;
    // Both sums cover the same iterations, so their ratio needs no division by n, unlike the two
    // times above.
    state.counters["x_checks"] = loading / checking;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ApplicationSection)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
