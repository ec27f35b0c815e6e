// The record entry control's writer: an edit of the first record of an application with a moving
// average rewrites, logs and shows every record behind it; measured against the plain engine
// loop that reads, recalculates and writes the same records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/update/EntryState.h"
#include "controls/update/RecordWriter.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace {

// At one record a minute this spans just under fourteen days, from 2020-01-01 00:00 to 2020-01-14
// 21:19.
constexpr int32_t kRecords = 20000;

// Field numbers go to the engine as 16-bit variants; record numbers are passed as 32-bit ones
// instead.
vb::Variant I(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

// Date, Time, Value (N 7.2), Avg (C 9.3, the moving average of Value over 5 records), one a minute.
std::string WriteApplication() {
    const auto folder = std::filesystem::temp_directory_path() / "jx_update_bench";
    // Clears what an earlier run left, including its edited first record, so the application is
    // created in an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string app = (folder / "bench").string();
    jxaccess::JXaccess a;
    a.setLogFile("bench.log");
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    a.Fields()->Add("Value", "N", 7, 2);
    a.Fields()->Add("Avg", "C", 9, 3)->setCalculation("@MAVG[V3..V3,5]");
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(app));
    for (int32_t r = 0; r < kRecords; ++r) {
        a.InitRecord();
        char date[32], time[32];
        // Days run to 28 so that every month has them all: r = 1500 gives 1500 / 1440 = 1, the 2nd
        // of January, and the next line gives 01:00:00.
        std::snprintf(date, sizeof date, "2020-%02d-%02d", 1 + r / (28 * 1440), 1 + (r / 1440) % 28);
        std::snprintf(time, sizeof time, "%02d:%02d:00", (r / 60) % 24, r % 60);
        a.setValue(I(1), vb::Variant(std::string(date)));
        a.setValue(I(2), vb::Variant(std::string(time)));
        // Values cycle from 0.25 to 96.25, so the first record starts at 0.25 and the edit to 42
        // changes it.
        a.setValue(I(3), vb::Variant(static_cast<double>(r % 97) + 0.25));
        // Record number 0 appends, so the record of pass r is read back later as number r + 1.
        a.PutRecord(vb::Variant(int32_t{0}));
    }
    a.CloseFile();
    return app;
}

// Holds one open application for both contenders, so the plain loop and the edit work through the
// same engine and the same file.
struct Entry {
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
    jxupdate::EntryState state;

    explicit Entry(const std::string& app) {
        select = jxselect::JXselect::Create();
        select->setFilename(app);
        select->Initialize(false);
        auto engine = select->JXaccess();
        const jxrep::jxFieldTypes types[] = {jxrep::jxDateTime, jxrep::jxDateTime, jxrep::jxNumeric,
                                             jxrep::jxCalculated};
        for (int v = 1; v <= 4; ++v)
            repository->Fields()
                ->Add(engine->Fields()->Item(I(v))->Name(), types[v - 1], 8)
                ->setVariableNo(static_cast<int16_t>(v));
        // Rows start with empty texts, and each row's data is its record number, which ties grid
        // row r to record r.
        for (int32_t r = 1; r <= kRecords; ++r) {
            jxrep::DataValueType cell;
            cell.Value = vb::Variant(std::string());
            for (int32_t c = 1; c <= 4; ++c) repository->SetValue(r, c, cell);
            repository->setRowData(r, r);
        }
        state.JXselect = select;
        state.Repository = repository;
        state.AppFileName = files::FileNameOf(engine->Filename());
        state.AppPath = files::FolderOf(engine->Filename());
        // Indexed by field number from 1, so slot 0 is a filler; the two date fields need no
        // format.
        state.NumberFormats = {"", "", "", "###0.00", "####0.000"};
    }

    void EditFirst() {
        auto engine = select->JXaccess();
        state.Action = jxupdate::jxAction_Edit;
        state.CurrentRow = 1;
        state.CurrentRecordNo = 1;
        engine->GetRecord(vb::Variant(int32_t{1}));
        // The old values are taken from the freshly read record before the new one is set,
        // otherwise they would already show 42. Slot 0 stays empty because fields count from 1.
        state.OldValues.assign(5, "");
        for (int i = 1; i <= 4; ++i)
            state.OldValues[static_cast<size_t>(i)] = vb::Trim(vb::CStr(engine->Value(I(i))));
        engine->setValue(I(3), vb::Variant(42.0));
        jxupdate::WriteCurrentRecord(state, "E");
    }

    void PlainLoop() {
        auto engine = select->JXaccess();
        // Flushing is off for the bulk of the writes; the last record, still in the buffer, is put
        // once more after it is back on.
        engine->setFlushBuffers(false);
        engine->SetupReCalc(1);
        for (int32_t r = 1; r <= kRecords; ++r) {
            engine->GetRecord(vb::Variant(r));
            engine->ReCalcRecord(r);
            engine->PutRecord(vb::Variant(r));
        }
        engine->setFlushBuffers(true);
        engine->PutRecord(vb::Variant(kRecords));
    }
};

double Seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EditRecalculatesFollowers(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    // Static, so the application is written once per process even if the library calls this
    // function again.
    static const std::string app = WriteApplication();
    Entry entry(app);
    double plain = 0, edit = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        entry.PlainLoop();
        plain += Seconds(start);
        start = std::chrono::steady_clock::now();
        entry.EditFirst();
        edit += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["records"] = kRecords;
    state.counters["plain_ms"] = plain * 1e3 / n;
    state.counters["edit_ms"] = edit * 1e3 / n;
    // The iteration count cancels out: totals of 0.6 s and 1.5 s over three iterations give 200
    // ms, 500 ms and a ratio of 2.5.
    state.counters["x_plain_loop"] = edit / plain;
}
// The library's own time covers both runs together, so only the counters tell them apart.
BENCHMARK(BM_EditRecalculatesFollowers)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
