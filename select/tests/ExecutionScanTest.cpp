// Reading the selected records a window at a time fills the repository, and raises the export
// events, exactly as reading them one at a time through GetRecord and Filtered does.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/RecordFilter.h"
#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "select/FieldDefaults.h"
#include "select/ViewState.h"
#include "select/tests/EngineByRecord.h"
#include "select/tests/ExecutionFixture.h"

namespace jxselect::testing {
namespace {

// Enough records for several windows, so that the scan reads on its threads: one a minute, every
// seventh diameter missing, every thirteenth record deleted, operators that need cutting or
// trimming, a few stamps that are not in the plain "hh:mm:ss" form, and a calculated variable.
std::vector<Row> ManyRecords() {
    const char* operators[] = {"A", "B", "a", " Alpha", "Beta-long-text", ""};
    std::vector<Row> rows;
    for (int i = 0; i < 16000; ++i) {
        const double serial = vb::DateSerial(2024, 3, 1) + i / 1440.0;
        char date[16], time[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", vb::Year(serial), vb::Month(serial),
                      vb::Day(serial));
        const int minute = i % 1440;
        if (i % 997 == 5)
            std::snprintf(time, sizeof time, "%d:%d:0", minute / 60, minute % 60);
        else
            std::snprintf(time, sizeof time, "%02d:%02d:00", minute / 60, minute % 60);
        std::optional<double> diameter;
        if (i % 7 != 3) diameter = 9 + (i * 37 % 200) / 100.0 + (i % 11 == 0 ? 0.005 : 0);
        rows.push_back({date, time, diameter, operators[i % 6], i % 13 == 8});
    }
    return rows;
}

struct ScanCase {
    const char* name;
    std::function<void(ViewState&)> setUp;
    bool defaultColumns = false;
    // Columns that count or time values from one row to the next, which keep rows in order.
    bool countingColumns = true;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class ExecutionScanTest : public ExecutionFixture, public ::testing::WithParamInterface<ScanCase> {
protected:
    static void SetUpTestSuite() { records = new std::vector<Row>(ManyRecords()); }
    static void TearDownTestSuite() {
        delete records;
        records = nullptr;
    }
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication(*records);
        MakeSpareCalculated();
        Open();
    }

    // Spare (its layout kept) becomes a calculated variable holding twice the diameter, blank where
    // that is missing; the records are written back in one piece.
    void MakeSpareCalculated() {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        const jxaccess::FieldPtr spare = a.Fields()->Item(6);
        spare->setFieldType("C");
        spare->setCalculation("V3*2");
        a.UpdateJXT();
        std::string bytes;
        for (int32_t r = 1; r <= a.RecordCount(); ++r) {
            a.GetRecord(vb::Variant(r));
            const vb::Variant diameter = a.GetTypedValue(3);
            if (!diameter.IsNull()) a.setValue(vb::Variant(int16_t{6}), vb::Variant(vb::CDbl(diameter) * 2));
            bytes.append(a.RecBuffer().begin(), a.RecBuffer().end());
        }
        a.CloseFile();
        files::WriteAllBytes(Base() + ".jxd", bytes);
    }

    // A line for the repository's row 1 as the host finds it at an export event: the row's
    // record number, the engine's current record and every cell with its kind.
    std::string RowOne() const {
        std::string line =
            std::to_string(repository->RowData(1)) + "@" + std::to_string(select->JXaccess()->RecordNo());
        for (int32_t c = 1; c <= repository->Fields()->Count(); ++c) {
            const vb::Variant v = Cell(1, c);
            line += "|" + std::to_string(v.storage().index()) + ":" + (v.IsEmpty() ? "" : vb::CStr(v));
        }
        return line;
    }

    // Every export event with what the host finds in row 1, through `selection`, then how the
    // execution ended (the engine's current record included) and its progress; the host cancels at
    // its `stopAt`th row, or raises error 5 there when `raises` (0: neither). `error` is the number
    // that ended the execution, 0 for none.
    std::vector<std::string> Events(const std::shared_ptr<RecordSelection>& selection, int stopAt,
                                    bool raises, int32_t& error) {
        SetRecordSelection(selection);
        std::vector<std::string> events;
        int rows = 0;
        select->OpenDataSource.DisconnectAll();
        select->WriteDataSource.DisconnectAll();
        select->CloseDataSource.DisconnectAll();
        select->OpenDataSource.Connect([&](bool&) { events.push_back("Open"); });
        // The handler reads the row's record through the engine: its bytes are the file's.
        const std::string file = files::ReadAllBytes(Base() + ".jxd");
        const auto length = static_cast<size_t>(select->JXaccess()->RecordLen());
        select->WriteDataSource.Connect([&](bool& cancel) {
            events.push_back(RowOne());
            if (CurrentView().SumBy == 0) {
                const jxaccess::JXaccess& a = *select->JXaccess();
                EXPECT_EQ(a.RecordNo(), repository->RowData(1));
                const std::vector<uint8_t>& held = a.RecBuffer();
                EXPECT_EQ(std::string(held.begin(), held.end()),
                          file.substr(static_cast<size_t>(a.RecordNo() - 1) * length, length));
                EXPECT_FALSE(a.Deleted());
            }
            if (++rows != stopAt) return;
            if (raises) throw vb::Error(vb::err::InvalidProcedureCall, "host");
            cancel = true;
        });
        select->CloseDataSource.Connect([&](bool&) { events.push_back("Close"); });
        progress = ProgressLog();
        error = 0;
        try {
            Refresh(true);
        } catch (const vb::Error& e) {
            error = e.Number();
        }
        events.push_back("rows " + std::to_string(repository->RecordCount()) + ", cancel " +
                         std::to_string(select->Cancel()) + ", current record " +
                         std::to_string(select->JXaccess()->RecordNo()));
        for (const std::string& text : progress.texts) events.push_back("status " + text);
        for (int32_t value : progress.values) events.push_back("progress " + std::to_string(value));
        return events;
    }

    // Every cell with its kind, and every row's record number, after executing the view through
    // `selection`; the error number the execution raised, 0 for none.
    std::vector<std::string> Contents(const std::shared_ptr<RecordSelection>& selection, int32_t& error) {
        SetRecordSelection(selection);
        error = 0;
        try {
            Refresh();
        } catch (const vb::Error& e) {
            error = e.Number();
        }
        std::vector<std::string> lines{"rows " + std::to_string(repository->RecordCount())};
        const int32_t columns = repository->Fields()->Count();
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) {
            std::string line = std::to_string(repository->RowData(r));
            for (int32_t c = 1; c <= columns; ++c) {
                const vb::Variant v = Cell(r, c);
                line += "|" + std::to_string(v.storage().index()) + ":" + (v.IsEmpty() ? "" : vb::CStr(v));
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    static std::vector<Row>* records;
};

std::vector<Row>* ExecutionScanTest::records = nullptr;

ResultFieldTypePtr AddColumn(JXselect& select, int16_t raw, int16_t statistic = 0, int16_t pivot = 0,
                             std::string name = "") {
    const jxaccess::FieldPtr field = select.JXaccess()->Fields()->Item(raw);
    const ResultFieldTypePtr c =
        CurrentView().ResultField->Add(pivot, raw, statistic, name.empty() ? field->Name() : name);
    CopyFieldExcept(*field, *c->JXfield(), {"Name"});
    return c;
}

TEST_P(ExecutionScanTest, WindowsGiveTheRepositoryThatRecordByRecordGives) {
    GetParam().setUp(CurrentView());
    if (!GetParam().defaultColumns) {
        // Every kind of column of a reading by record.
        CurrentView().ResultField->Clear();
        for (int16_t raw : {1, 2, 3, 4, 5, 6}) AddColumn(*select, raw);
        AddColumn(*select, 4, 0, 0, "Short")->JXfield()->setLength(3);
        if (GetParam().countingColumns)
            for (int16_t statistic = 1; statistic <= 6; ++statistic) AddColumn(*select, 3, statistic);
        AddColumn(*select, 3, 0, 4, "Diameter of *");
        if (GetParam().countingColumns) AddColumn(*select, 3, 2, 4, "Seconds for *");
    }
    const auto byWindow = std::make_shared<EngineByRecord>(true);
    const auto byRecord = std::make_shared<EngineByRecord>(false);
    int32_t windowError = 0, recordError = 0;
    const std::vector<std::string> expected = Contents(byRecord, recordError);
    const std::vector<std::string> actual = Contents(byWindow, windowError);
    EXPECT_EQ(windowError, recordError);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "line " << i;
    if (CurrentView().SumBy != 0) return;
    EXPECT_GT(byRecord->filtered, 0);
    // The windows were read; a filter that fails has the records read one at a time from its window
    // (a view with pivot columns meets it before reading, when it lists the pivot values).
    EXPECT_EQ(byWindow->filtered > 0, windowError != 0);
}

// The export mode hands over every row, in order, with the cells, record numbers, progress and
// end that the record-by-record pass gives, also when the host cancels or raises at a row.
TEST_P(ExecutionScanTest, ExportEventsAreThoseOfTheRecordByRecordPass) {
    GetParam().setUp(CurrentView());
    if (!GetParam().defaultColumns) {
        CurrentView().ResultField->Clear();
        for (int16_t raw : {1, 2, 3, 4, 5, 6}) AddColumn(*select, raw);
        AddColumn(*select, 4, 0, 0, "Short")->JXfield()->setLength(3);
        if (GetParam().countingColumns)
            for (int16_t statistic = 1; statistic <= 6; ++statistic) AddColumn(*select, 3, statistic);
        AddColumn(*select, 3, 0, 4, "Diameter of *");
    }
    struct HostCase {
        const char* name;
        int at;  // the row the host stops or raises at; 0: neither
        bool raises;
    };
    for (const HostCase& host :
         {HostCase{"to the end", 0, false}, HostCase{"cancels at row 4000", 4000, false},
          HostCase{"raises at row 2500", 2500, true}}) {
        SCOPED_TRACE(host.name);
        // A summary's rows come from its intervals whichever way records are read: once will do.
        if (CurrentView().SumBy != 0 && host.at != 0) continue;
        const auto byWindow = std::make_shared<EngineByRecord>(true);
        const auto byRecord = std::make_shared<EngineByRecord>(false);
        int32_t windowError = 0, recordError = 0;
        const std::vector<std::string> expected = Events(byRecord, host.at, host.raises, recordError);
        const std::vector<std::string> actual = Events(byWindow, host.at, host.raises, windowError);
        EXPECT_EQ(windowError, recordError);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "event " << i;
        if (CurrentView().SumBy != 0) continue;
        EXPECT_GT(expected.size(), 3u);
        EXPECT_EQ(byWindow->filtered > 0, windowError != 0 && windowError != vb::err::InvalidProcedureCall);
    }
}

void SetDateRange(ViewState& s, const char* begin, const char* end) {
    s.FromType = 0;
    s.ToType = 0;
    s.BegDateTimeText = begin;
    s.EndDateTimeText = end;
}

INSTANTIATE_TEST_SUITE_P(
    Views, ExecutionScanTest,
    ::testing::Values(ScanCase{"the default view", [](ViewState&) {}, true},
                      ScanCase{"date range and filter rows",
                               [](ViewState& s) {
                                   SetDateRange(s, "2024-03-02 10:00:00", "2024-03-09 23:00:00");
                                   s.Where->Add(Logic_NONE, "(", 3, ">", "9.5", "");
                                   s.Where->Add(Logic_OR, "", 4, "LIKE", "B*", ")");
                               }},
                      ScanCase{"last records",
                               [](ViewState& s) {
                                   s.FilterRangeType = -1;
                                   s.ToType = 14;
                                   s.BackwardUnits = 9;
                                   s.BackwardAmount = 9000;
                               }},
                      ScanCase{"a filter that fails on every record",
                               [](ViewState& s) {
                                   for (int i = 0; i <= jxaccess::RecordFilter::kMaxConditions; ++i)
                                       s.Where->Add(Logic_AND, "", 3, ">", "0", "");
                               },
                               true},
                      ScanCase{"summary by hour", [](ViewState& s) { s.SumBy = 7; }},
                      ScanCase{"no counting columns, a date range and filter rows",
                               [](ViewState& s) {
                                   // Wide enough for the scan to read on its threads.
                                   SetDateRange(s, "2024-03-01 00:30:00", "2024-03-11 20:00:00");
                                   s.Where->Add(Logic_NONE, "", 3, ">", "9.2", "");
                               },
                               false, false},
                      ScanCase{"no counting columns, every record", [](ViewState&) {}, false, false}));

}  // namespace
}  // namespace jxselect::testing
