// Record throughput of the data-file engine: appending, reading in file order and sorting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/JXaccess.h"

namespace {

const char* const kTemplate =
    "[GENERAL]\r\nTITLE=Bench\r\n[SYSTEM]\r\nRECORDLEN=48\r\n"
    "[FIELD]\r\nNAME=Date\r\nTYPE=T\r\nLENGTH=8\r\n[FIELD]\r\nNAME=Time\r\nTYPE=T\r\nLENGTH=8\r\n"
    "[FIELD]\r\nNAME=Lot\r\nTYPE=T\r\nLENGTH=5\r\n[FIELD]\r\nNAME=Weight\r\nTYPE=N\r\nLENGTH=7\r\nDECIMALS="
    "2\r\n"
    "[FIELD]\r\nNAME=Count\r\nTYPE=N\r\nLENGTH=3\r\n";

// A fresh application in a temporary folder with `records` records.
std::string MakeApplication(int64_t records) {
    const auto folder = std::filesystem::temp_directory_path() / "jx_engine_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "bench.jxt", std::ios::binary) << kTemplate;
    const std::string app = (folder / "bench").string();
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(app));
    for (int64_t i = 0; i < records; ++i) {
        a.InitRecord();
        a.setValue(vb::Variant(3), vb::Variant(std::to_string(i % 977)));
        a.setValue(vb::Variant(4), vb::Variant(static_cast<double>(i % 10007) / 10));
        a.PutRecord(vb::Variant(0));
    }
    return app;
}

void BM_Append(benchmark::State& state) {
    for (auto _ : state) MakeApplication(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Append)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadSequentially(benchmark::State& state) {
    const std::string app = MakeApplication(state.range(0));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(app));
    for (auto _ : state) {
        double total = 0;
        a.SeekFirst();
        while (!a.Eof()) {
            a.GetNext();
            total += vb::NumberOrZero(a.Value(vb::Variant(4)));
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSequentially)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state) {
    const std::string app = MakeApplication(state.range(0));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(app));
    a.SortFields()->Add(3, jxaccess::Sort_ASC);
    a.SortFields()->Add(4, jxaccess::Sort_DESC);
    for (auto _ : state) {
        a.SortFile();
        benchmark::DoNotOptimize(a.Sorted()->Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sort)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
