// Committing pending device records into an application of 100,000 records with a moving average,
// journal syncs and log lines included, against the same engine calls made directly for the same
// records: both opens, the insert, the recalculation and the close per record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceText.h"
#include "sync/RecordCommit.h"
#include "sync/SyncState.h"

namespace {

// The size at the start. Each round inserts kPending more into both applications, so after the two
// iterations each holds 102,000.
constexpr int64_t kRecords = 100000;
constexpr int kPending = 1000;
// The device paths in Commits use the same bench[All] text as this key, so change them together.
constexpr const char* kTemplateKey = "T - bench[All]";

// Value1 entered, Value2 its moving average over five records.
std::string MovingAverageApplication() {
    const std::string app = jxbench::WriteApplication("jx_sync_bench", kRecords, 2, 0);
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(app));
    // Field 4 is Value2, after Date, Time and Value1. Its formula refers to V3, the entered field
    // 3, over 5 records. UpdateJXT has to come before the close for the change to reach the
    // template on disk.
    a.Fields()->Item(4)->setFieldType("C");
    a.Fields()->Item(4)->setCalculation("@MAVG[V3,5]");
    a.UpdateJXT();
    a.CloseFile();
    return app;
}

// The stamps of one round: later than every record, one second apart, new in each round.
std::string Stamp(int round, int n) {
    char text[32];
    // Days run from 1 to 28, so the date is valid in every month: round 0 is January 1, round 27
    // January 28 and round 28 February 1. The month stays within 12 for the first 336 rounds. With
    // n = 999 the time is 00:16:39, so round 0 ends at 20210101001639.
    std::snprintf(text, sizeof text, "2021%02d%02d%02d%02d%02d", 1 + round / 28, 1 + round % 28, n / 3600,
                  n / 60 % 60, n % 60);
    return text;
}

std::string DateOf(const std::string& stamp) {
    // The formatted stamp has the date in its first ten characters and the time from the twelfth
    // on; TimeOf skips the separator between them.
    return jxsync::FormatStampDateTime(stamp).substr(0, 10);
}
std::string TimeOf(const std::string& stamp) {
    return jxsync::FormatStampDateTime(stamp).substr(11);
}

void DirectCalls(const std::string& app, int round) {
    for (int n = 0; n < kPending; ++n) {
        const std::string stamp = Stamp(round, n);
        // A new object for each record means that no open mode or record state carries over. The
        // first open leaves the mode alone and just reads the template's time; the second sets
        // update mode for the insert.
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(app));
        benchmark::DoNotOptimize(jxsync::FormatDeviceDateTime(a.JXTdateTime()));
        a.CloseFile();
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(app));
        a.InitRecord();
        a.setValue(vb::Variant(int32_t{1}), vb::Variant(DateOf(stamp)));
        a.setValue(vb::Variant(int32_t{2}), vb::Variant(TimeOf(stamp)));
        // The entered value cycles from 0 to 49, just as in Commits. Field 4 is not set here,
        // because the recalculation below supplies it.
        a.setValue(vb::Variant(int32_t{3}), vb::Variant(std::to_string(n % 50)));
        a.InsertRecord();
        // The record's position is read after the insert and then used for the recalculation.
        // PutRecord comes last, so that the calculated average is stored with the record.
        const int32_t at = a.RecordNo();
        a.SetupReCalc(at);
        a.ReCalcRecord(at);
        a.PutRecord(vb::Variant(at));
        a.CloseFile();
    }
}

void Commits(const std::string& app, int round) {
    jxsync::SyncState& state = jxsync::SyncState::Instance();
    // The sync state is a single shared instance. Fresh device information in each round keeps the
    // templates and records of the round before out of this one.
    state.DeviceInfo = std::make_shared<jxsync::PPCINFO>();
    jxsync::PPCTemplates& t = jxsync::AddDeviceTemplate("\\Templates\\bench[All]\\bench[All].JXT");
    t.Path = app + ".JXT";
    // The device's copy is given the local template's own last write time, in the device format,
    // so that the two stamps agree.
    t.DateTime = jxsync::FormatDeviceDateTime(files::lastWriteTime(app + ".jxt"));
    for (int n = 0; n < kPending; ++n) {
        const std::string stamp = Stamp(round, n);
        // The template key is set before the record is added, and CurrentRecordKey is read only
        // afterwards, for the commit.
        state.CurrentTemplateKey = kTemplateKey;
        jxsync::AddDeviceRecord("\\Templates\\bench[All]\\" + stamp + ".OUT");
        jxsync::ParseRecordText("[GENERAL]\r\n[VALUES]\r\nV1 = " + DateOf(stamp) +
                                "\r\nV2 = " + TimeOf(stamp) + "\r\nV3 = " + std::to_string(n % 50) + "\r\n");
        // A failed commit ends the program at once, so that a refused record cannot pass for a
        // fast one.
        if (!jxsync::CommitDeviceRecord(kTemplateKey, state.CurrentRecordKey)) std::abort();
    }
}

void BM_CommitDeviceRecords(benchmark::State& state) {
    const auto program = std::filesystem::temp_directory_path() / "jx_sync_bench_program";
    std::filesystem::remove_all(program);
    std::filesystem::create_directories(program);
    // The program folder is emptied and named in the environment before the first commit.
    setenv("JX_PROGRAM_DIR", program.c_str(), 1);
    ui::headless::SetQuiet(true);
    const std::string direct = MovingAverageApplication();
    const std::string committed = direct + "_sync";
    // The copy is made before the first round, so both ways start from identical files and then
    // grow by the same number of records.
    for (const char* ext : {".jxt", ".jxd", ".jxi", ".jxa"})
        if (std::filesystem::exists(direct + ext)) std::filesystem::copy_file(direct + ext, committed + ext);
    int round = 0;
    double base = 0, measured = 0;
    for (auto _ : state) {
        base += jxbench::Seconds([&] { DirectCalls(direct, round); });
        measured += jxbench::Seconds([&] { Commits(committed, round); });
        // Both ways get the same round number, and raising it gives the next iteration stamps that
        // neither application has seen.
        ++round;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = base / n * 1e3;
    state.counters["subject_ms"] = measured / n * 1e3;
    state.counters["ratio"] = measured / base;
    // The two applications lie side by side, so removing the parent folder deletes both.
    std::filesystem::remove_all(std::filesystem::path(direct).parent_path());
    std::filesystem::remove_all(program);
}
BENCHMARK(BM_CommitDeviceRecords)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
