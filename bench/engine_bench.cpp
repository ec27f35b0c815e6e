// Record throughput of the data-file engine: appending, writing a run of records from their texts
// against writing their bytes, reading in file order, sorting, and the selection of a large file
// (filter, sort, statistics, summaries) against reading its bytes once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bench/Seconds.h"
#include "engine/JXaccess.h"

namespace {

// RECORDLEN counts more than the LENGTH entries: a leading byte, then each field's text, and for a
// numeric field eight further bytes for its binary value. Here that is 1 + 8 + 8 + 5 + (7 + 8) +
// (3 + 8) = 48. A change to a field has to change RECORDLEN with it, and the 48-byte record in
// WriteRecordsDirectly too.
const char* const kTemplate =
    "[GENERAL]\r\nTITLE=Bench\r\n[SYSTEM]\r\nRECORDLEN=48\r\n"
    "[FIELD]\r\nNAME=Date\r\nTYPE=T\r\nLENGTH=8\r\n[FIELD]\r\nNAME=Time\r\nTYPE=T\r\nLENGTH=8\r\n"
    "[FIELD]\r\nNAME=Lot\r\nTYPE=T\r\nLENGTH=5\r\n[FIELD]\r\nNAME=Weight\r\nTYPE=N\r\nLENGTH=7\r\nDECIMALS="
    "2\r\n"
    "[FIELD]\r\nNAME=Count\r\nTYPE=N\r\nLENGTH=3\r\n";

// A fresh application in a temporary folder with `records` records.
std::string MakeApplication(int64_t records) {
    // The folder name is fixed and its contents are removed first, so each call starts from an
    // empty data file and does not append to the records of the last one.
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
        // The two moduli share no factor, so a pair of Lot and Weight comes back only after 977 *
        // 10007 = 9,776,839 records. The largest weight, 1000.60, just fills its seven characters.
        a.setValue(vb::Variant(3), vb::Variant(std::to_string(i % 977)));
        a.setValue(vb::Variant(4), vb::Variant(static_cast<double>(i % 10007) / 10));
        // Record number 0 adds a new record instead of replacing an existing one.
        a.PutRecord(vb::Variant(0));
    }
    return app;
}

// The measured time takes in clearing the folder, writing the template and opening the application
// as well as the appends, because MakeApplication does it all.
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
        // The previous iteration left the file at its end, so without this step back to the first
        // record the later iterations would read nothing.
        a.SeekFirst();
        while (!a.Eof()) {
            a.GetNext();
            total += vb::NumberOrZero(a.Value(vb::Variant(4)));
        }
        // Handing the total to the library keeps the compiler from dropping the reads as unused
        // work.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSequentially)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state) {
    const std::string app = MakeApplication(state.range(0));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(app));
    // With 200,000 records and 977 lots, about 205 records share each Lot, so the second key
    // really is compared. No two records agree in both keys.
    a.SortFields()->Add(3, jxaccess::Sort_ASC);
    a.SortFields()->Add(4, jxaccess::Sort_DESC);
    for (auto _ : state) {
        a.SortFile();
        benchmark::DoNotOptimize(a.Sorted()->Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sort)->Arg(200000)->Unit(benchmark::kMillisecond);

// A date, a time, five numeric fields N1..N5 (8 wide, 2 decimals) and two text fields T1 (8), T2 (12).
const char* const kWideTemplate =
    "[GENERAL]\r\nTITLE=Wide\r\n[SYSTEM]\r\nRECORDLEN=117\r\n"
    "[FIELD]\r\nNAME=Date\r\nTYPE=T\r\nLENGTH=8\r\n[FIELD]\r\nNAME=Time\r\nTYPE=T\r\nLENGTH=8\r\n"
    "[FIELD]\r\nNAME=N1\r\nTYPE=N\r\nLENGTH=8\r\nDECIMALS=2\r\nUSL=F 90\r\nLSL=F 10\r\n"
    "[FIELD]\r\nNAME=N2\r\nTYPE=N\r\nLENGTH=8\r\nDECIMALS=2\r\n"
    "[FIELD]\r\nNAME=N3\r\nTYPE=N\r\nLENGTH=8\r\nDECIMALS=2\r\n"
    "[FIELD]\r\nNAME=N4\r\nTYPE=N\r\nLENGTH=8\r\nDECIMALS=2\r\n"
    "[FIELD]\r\nNAME=N5\r\nTYPE=N\r\nLENGTH=8\r\nDECIMALS=2\r\n"
    "[FIELD]\r\nNAME=T1\r\nTYPE=T\r\nLENGTH=8\r\n[FIELD]\r\nNAME=T2\r\nTYPE=T\r\nLENGTH=12\r\n";
// Must equal RECORDLEN above and the bytes MakeWideApplication writes: 1 + 8 + 8 + 5 * (8 + 8) + 8
// + 12 = 117.
constexpr int kWideRecordLen = 117;
constexpr int64_t kWideRecords = 1000000;

// The application's data file written directly, one record a minute from 2024-01-01 00:00; every
// 50th N2 is missing.
std::string MakeWideApplication() {
    const auto folder = std::filesystem::temp_directory_path() / "jx_engine_bench_wide";
    const std::string app = (folder / "wide").string();
    // A file of exactly 117,000,000 bytes is taken over from an earlier run, and one cut short is
    // built again. Only the size is compared, so after a change to the template or the generated
    // values that keeps the size, the folder must be deleted by hand.
    if (std::filesystem::exists(folder / "wide.jxd") &&
        std::filesystem::file_size(folder / "wide.jxd") == kWideRecords * kWideRecordLen)
        return app;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "wide.jxt", std::ios::binary) << kWideTemplate;
    std::ofstream data(folder / "wide.jxd", std::ios::binary);
    static const int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same values on each build
    // of the file, so timings from different runs concern the same data.
    auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    std::string record;
    int year = 24, month = 1, day = 1;
    for (int64_t i = 0; i < kWideRecords; ++i) {
        const int64_t minuteOfDay = i % 1440;
        // The day advances only at the first minute of a day after the first record, since the
        // earlier conditions guard the increment. Record 1440 starts 2 January; record 44640 would
        // make day 32 and so becomes 1 February.
        if (i > 0 && minuteOfDay == 0 && ++day > kMonthDays[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        char text[160];
        std::snprintf(text, sizeof text, " %02d-%02d-%02d%02d:%02d:00", year, month, day,
                      static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60));
        record.assign(text);
        for (int f = 0; f < 5; ++f) {
            // Values run from 0.00 to 99.99, so the text below is always exactly eight characters,
            // padded on the left.
            double value = static_cast<double>(next() % 10000) / 100;
            char number[16];
            std::snprintf(number, sizeof number, "%8.2f", value);
            // A missing value is blank text with -9999 as its binary value. The random number has
            // been drawn already, so the values that follow do not depend on which ones are
            // missing.
            if (f == 1 && i % 50 == 0) {
                std::memset(number, ' ', 8);
                value = -9999;
            }
            record.append(number, 8);
            // The binary value follows its text as the raw bytes of the double, in the byte order
            // of the machine that runs the benchmark.
            record.append(reinterpret_cast<const char*>(&value), 8);
        }
        // The padding to 8 and 12 characters keeps the record at its fixed length. The longest lot
        // text, such as LOT96, has five characters.
        std::snprintf(text, sizeof text, "%-8s%-12s", next() % 4 == 0 ? "ALPHA" : "BETA",
                      ("LOT" + std::to_string(next() % 97)).c_str());
        record += text;
        data.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    return app;
}

// The peak resident memory of the process so far, in megabytes.
double PeakMegabytes() {
    // This is Linux's process status file; where it can't be opened, the result is 0. The peak
    // belongs to the whole process, so a benchmark that runs after a hungrier one reports the
    // earlier peak. Run one alone to see its own.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Call it after the timing loop, when the iteration count is final.
void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kWideRecords);
    // This kind of counter is multiplied by the iterations and divided by the elapsed time, so it
    // takes the records of one iteration, not the total.
    state.counters["records_per_s"] =
        benchmark::Counter(static_cast<double>(kWideRecords), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = PeakMegabytes();
}

// The baseline: the data file's bytes read once, in large blocks.
void BM_WideReadBytes(benchmark::State& state) {
    const std::string app = MakeWideApplication();
    std::vector<char> block(256 * 1024);
    for (auto _ : state) {
        std::ifstream in(app + ".jxd", std::ios::binary);
        size_t total = 0;
        // The last read comes up short and fails, yet its bytes still count, which is why gcount
        // is tested as well. For 117,000,000 bytes that is 446 full blocks and then 83,776 bytes;
        // the next read gets nothing and ends the loop.
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
            total += static_cast<size_t>(in.gcount());
        benchmark::DoNotOptimize(total);
    }
    Report(state);
}
BENCHMARK(BM_WideReadBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

// Builds the condition (N1 > 25 or T1 LIKE "AL") and date and time from 1 February 2024. The
// brackets are passed with the first and second terms, and field number 0 stands for date and time
// together. The 44,640 records of January fail the last term whatever their other values.
void OpenWide(jxaccess::JXaccess& a, bool filtered) {
    a.OpenFile(vb::Variant(MakeWideApplication()));
    if (!filtered) return;
    a.Filter()->Add(jxaccess::Logic_NONE, "(", 3, ">", "25");
    a.Filter()->Add(jxaccess::Logic_OR, "", 8, "LIKE", "AL", ")");
    a.Filter()->Add(jxaccess::Logic_AND, "", 0, ">=", "2024-02-01 00:00:00");
}

// The selection's scan: every record read and filtered. Readers on other threads share the work, so
// these are timed by the clock on the wall.
void BM_WideFilter(benchmark::State& state) {
    // The application is opened and the filter set before the loop, so neither is timed. With no
    // sort fields, SortFile has only the filter to work through.
    jxaccess::JXaccess a;
    OpenWide(a, true);
    for (auto _ : state) {
        a.SortFile();
        benchmark::DoNotOptimize(a.Sorted()->Count());
    }
    Report(state);
}
BENCHMARK(BM_WideFilter)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same scan taking the statistics of all nine variables.
void BM_WideFilterAndStatistics(benchmark::State& state) {
    jxaccess::JXaccess a;
    OpenWide(a, true);
    // Has to be on before SortFile, which then takes the statistics in the same call. The mean of
    // N1 is read afterwards so that a result is used.
    a.setCalcStatistics(true);
    for (auto _ : state) {
        a.SortFile();
        benchmark::DoNotOptimize(a.Statistics()->Item(vb::Variant(3))->Mean());
    }
    Report(state);
}
BENCHMARK(BM_WideFilterAndStatistics)->UseRealTime()->Unit(benchmark::kMillisecond);

// Filtered, sorted by date and time, then the statistics over the sorted selection.
void BM_WideFilterSortStatistics(benchmark::State& state) {
    jxaccess::JXaccess a;
    OpenWide(a, true);
    // The generator writes its date and time texts in rising order, so this times a sort of input
    // already in order, not of shuffled keys.
    a.SortFields()->Add(1, jxaccess::Sort_ASC);
    a.SortFields()->Add(2, jxaccess::Sort_ASC);
    a.setCalcStatistics(true);
    for (auto _ : state) {
        a.SortFile();
        benchmark::DoNotOptimize(a.Sorted()->Count());
    }
    Report(state);
}
BENCHMARK(BM_WideFilterSortStatistics)->UseRealTime()->Unit(benchmark::kMillisecond);

// Daily runs over the whole file, each with its statistics.
void BM_WideSummarizeByDay(benchmark::State& state) {
    jxaccess::JXaccess a;
    OpenWide(a, false);
    a.SummarizedFields()->Add(jxaccess::ByDay);
    for (auto _ : state) {
        // Off during the selection, so that SortFile does not take statistics over the whole file,
        // then on again for the runs that GetNextSummarized forms. It has to be reset here because
        // the previous iteration left it on.
        a.setCalcStatistics(false);
        a.SortFile();
        a.setCalcStatistics(true);
        int runs = 0;
        // The end is tested before each step, as in the sequential read. The data covers 694 full
        // days of 1440 records and 640 records of one more.
        while (!a.SummarizedEOF()) {
            a.GetNextSummarized();
            ++runs;
        }
        benchmark::DoNotOptimize(runs);
    }
    Report(state);
}
BENCHMARK(BM_WideSummarizeByDay)->UseRealTime()->Unit(benchmark::kMillisecond);

// Records written as the merge and the exports write them: in an append run with the date check on,
// each from its field texts (most numbers already in their field's form). The baseline writes the
// same data and index bytes straight to two files, in the same iterations.
constexpr int64_t kWrittenRecords = 100000;

// Each inner vector holds the nine field texts in the order of kWideTemplate, so element f belongs
// to field f + 1. An empty text is a missing value.
std::vector<std::vector<vb::Variant>> WideRecordTexts() {
    static const int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint32_t seed = 54321;
    auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    std::vector<std::vector<vb::Variant>> records;
    int month = 1, day = 1;
    for (int64_t i = 0; i < kWrittenRecords; ++i) {
        const int64_t minuteOfDay = i % 1440;
        if (i > 0 && minuteOfDay == 0 && ++day > kMonthDays[month - 1]) {
            day = 1;
            // The year is fixed in the text below, so the records must stay within 2024, at most
            // 366 * 1440 = 527,040 of them. The present 100,000 end on 10 March.
            month = month % 12 + 1;
        }
        char text[32];
        std::vector<vb::Variant> values;
        std::snprintf(text, sizeof text, "2024-%02d-%02d", month, day);
        values.emplace_back(std::string(text));
        std::snprintf(text, sizeof text, "%02d:%02d:00", static_cast<int>(minuteOfDay / 60),
                      static_cast<int>(minuteOfDay % 60));
        values.emplace_back(std::string(text));
        for (int f = 0; f < 5; ++f) {
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(next() % 100000) / 100);
            values.emplace_back(f == 1 && i % 50 == 0 ? std::string() : std::string(text));
        }
        // The generator adds 3 modulo 4 at each call and a record makes seven calls, so the
        // remainder moves on by 1 per record and exactly every fourth record gets ALPHA.
        values.emplace_back(std::string(next() % 4 == 0 ? "ALPHA" : "BETA"));
        values.emplace_back("LOT" + std::to_string(next() % 97));
        records.push_back(std::move(values));
    }
    return records;
}

// A file that can't be opened gives an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_WriteRunFromTexts(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "jx_engine_bench_write";
    const std::vector<std::vector<vb::Variant>> records = WideRecordTexts();
    // One timed write covers the application's whole life, from clearing the folder to closing the
    // file. Clearing it also removes the baseline's files, so both sides create their files anew
    // in each iteration.
    auto write = [&] {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "write.jxt", std::ios::binary) << kWideTemplate;
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant((folder / "write").string()));
        a.setCheckDatesBeforeWrite(true);
        // The run is opened once around all the records and ended before the file is closed.
        a.BeginAppendRun();
        for (const std::vector<vb::Variant>& values : records) {
            a.InitRecord();
            for (size_t f = 0; f < values.size(); ++f)
                a.setValue(vb::Variant(static_cast<int>(f + 1)), values[f]);
            a.PutRecord(vb::Variant(0));
        }
        a.EndAppendRun();
        a.CloseFile();
    };
    // An untimed first write supplies the bytes that the baseline repeats. It must come before the
    // files are read below.
    write();
    const std::string data = FileBytes(folder / "write.jxd"), index = FileBytes(folder / "write.jxi");
    auto writeBytes = [&] {
        // The pairs hold pointers, so the file contents are not copied inside the timed part.
        for (const auto& [name, bytes] : {std::pair{"bytes.jxd", &data}, std::pair{"bytes.jxi", &index}}) {
            std::ofstream out(folder / name, std::ios::binary);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        }
    };
    double writer = 0, baseline = 0;
    for (auto _ : state) {
        // Both sides are timed in turn, so a change in the machine's load touches both. The
        // benchmark's own time is the sum of the two; the writer's cost alone is in the counters.
        writer += jxbench::Seconds(write);
        baseline += jxbench::Seconds(writeBytes);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kWrittenRecords);
    state.counters["writer_ms"] = writer * 1e3 / n;
    state.counters["bytes_ms"] = baseline * 1e3 / n;
    // Both sums cover the same iterations, so their ratio needs no division by n.
    state.counters["x_bytes"] = writer / baseline;
    state.counters["data_MB"] = static_cast<double>(data.size()) / 1e6;
}
BENCHMARK(BM_WriteRunFromTexts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
// The add program's open for writing of an application of 1,000,000 records against one of a
// single record: the open looks only at the ends of the files, so the ratio stays near 1.
std::string WriteRecordsDirectly(const std::string& name, int64_t records) {
    // The small and the large application share this folder, so it is not emptied here. Opening
    // the streams below truncates any files left from an earlier run.
    const auto folder = std::filesystem::temp_directory_path() / "jx_engine_bench_open";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (name + ".jxt"), std::ios::binary) << kTemplate;
    std::string record(48, ' ');
    // One leading byte, eight of date and eight of time make 17, copied without the terminating
    // zero. The remaining 31 bytes stay blank, even where binary numbers belong, so these records
    // are made for opening, not for reading values.
    std::memcpy(record.data(), " 24-05-0108:00:00", 17);
    std::ofstream data(folder / (name + ".jxd"), std::ios::binary),
        index(folder / (name + ".jxi"), std::ios::binary);
    for (int64_t i = 0; i < records; ++i) {
        data << record;
        // An index entry is the first 17 bytes of its record. For 1,000,000 records the data file
        // has 48,000,000 bytes and the index 17,000,000.
        index << record.substr(0, 17);
    }
    return (folder / name).string();
}

void BM_OpenForWritingLargeAgainstSmall(benchmark::State& state) {
    const std::string small = WriteRecordsDirectly("small", 1),
                      large = WriteRecordsDirectly("large", 1000000);
    // A new object for each open, so nothing kept from the last open can shorten the next. Its
    // construction and destruction are timed too, equally for both sizes.
    const auto openAndClose = [](const std::string& app) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(app));
        a.CloseFile();
    };
    double base = 0, measured = 0;
    for (auto _ : state) {
        base += jxbench::Seconds([&] { openAndClose(small); });
        measured += jxbench::Seconds([&] { openAndClose(large); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["small_ms"] = base / n * 1e3;
    state.counters["large_ms"] = measured / n * 1e3;
    // A ratio well above 1 means that the open has begun to depend on the number of records.
    state.counters["ratio"] = measured / base;
}
BENCHMARK(BM_OpenForWritingLargeAgainstSmall)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
