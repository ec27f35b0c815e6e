// Reading into the repository: the hooks around the reading, the export events, and the end of an
// execution. The two reading passes are beside this file.
#include <algorithm>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/ScriptProcedures.h"
#include "select/ViewExecution.h"

namespace jxselect {
namespace {

// Carries the reading from the opening hook to the closing one and gives the reading passes their
// way to store rows. ReadIntoRepository picks the pass, and the Execution methods send each row
// through RowToWrite. There fireEvent decides whether rows pile up in the repository or go through
// row 1, one after another, for the host's event handlers.
constexpr const char* kSkipRead = "SKIPREAD";
constexpr const char* kRecordStep = "Loading Jexline Data - Record ";

// The grid grows ahead of the writing in steps that widen with its size.
int32_t GrowthStep(int32_t row) {
    return row <= 100 ? 10 : row <= 1000 ? 100 : row <= 10000 ? 500 : 1000;
}

// The cells reserved at most ahead of a reading: address space, touched only as rows are written
// (4 GiB of it, some 11,000,000 records of 24 fields). A reading beyond grows the grid in steps.
constexpr int64_t kMostReservedCells = int64_t{1} << 28;

}  // namespace

int32_t Execution::RowToWrite(int32_t row) {
    if (fireEvent) return 1;
    // An empty text written further down makes the grid grow: with 100 rows present, writing row
    // 101 extends it to row 201. The rows left over have to be removed after the reading.
    if (row > repository.RecordCount()) repository.SetText(row + GrowthStep(row), 1, std::string_view());
    return row;
}

void Execution::SetResultCell(int32_t row, int32_t column, vb::Variant value) {
    row = RowToWrite(row);
    // The cell is a member used again for each value; only its Value is replaced here.
    cell.Value = std::move(value);
    repository.SetValue(row, column, cell);
}

void Execution::SetResultText(int32_t row, int32_t column, std::string_view text) {
    repository.SetText(RowToWrite(row), column, text);
}

void Execution::SetResultNumber(int32_t row, int32_t column, double number) {
    repository.SetNumber(RowToWrite(row), column, number);
}

void Execution::SetResultCells(int32_t row, std::span<const jxrep::PackedCell> cells) {
    repository.SetRowCells(RowToWrite(row), cells);
}

bool Execution::ReserveResultRows(int32_t records) {
    if (fireEvent || records < 1) return false;
    // Counted as at least one column, so that the division below cannot be by zero.
    const int64_t columns = std::max<int64_t>(static_cast<int64_t>(this->columns.size()), 1);
    const int64_t wanted = int64_t{records} + GrowthStep(records);
    const int64_t rows = std::min<int64_t>(wanted, kMostReservedCells / columns);
    repository.ReserveRows(static_cast<int32_t>(rows));
    // False means the reservation was cut short. With 24 columns the limit is 11184810 rows, so
    // 20000000 records get only those reserved.
    return rows == wanted;
}

void Execution::Status(const std::string& step) {
    (*progress)->SetCaption(StatusLine(view, step));
}

void Execution::RecordStatus(int32_t row, int32_t value) {
    Status(kRecordStep + std::to_string(row));
    (*progress)->SetValue(value);
    // Lets waiting window events run in the middle of a reading.
    ui::DoEvents();
}

std::string RunHook(Execution& run, const std::string& name) {
    const std::shared_ptr<JXselect> object = run.view.CurrentObject;
    // Without a current object the result is empty, so the reading is not skipped.
    if (!object) return {};
    return RunScriptProcedure(name, object, run.repositoryObject);
}

bool RaiseExportEvent(ExportEvent event) {
    // Handlers receive this by reference and may set it; without an object nothing is cancelled.
    bool cancel = false;
    const std::shared_ptr<JXselect> object = CurrentView().CurrentObject;
    if (!object) return cancel;
    switch (event) {
        case ExportEvent::Open: object->OpenDataSource.Raise(cancel); break;
        case ExportEvent::Write: object->WriteDataSource.Raise(cancel); break;
        case ExportEvent::Close: object->CloseDataSource.Raise(cancel); break;
    }
    return cancel;
}

void ReadIntoRepository(Execution& run) {
    ViewState& s = run.view;
    bool skipRead = false;
    if (s.RunFromJX) {
        TraceExecution(std::string("Script: ") + kBeforeOpenView);
        // The script's answer is compared in upper case, so "SkipRead" works too. Skipping leaves
        // cancelled false, and the closing hook still runs.
        skipRead = vb::UCase(RunHook(run, kBeforeOpenView)) == kSkipRead;
    }
    bool cancelled = false;
    if (!skipRead) {
        // A cancelled opening leaves out the reading, the Close event and the closing hook.
        cancelled = run.fireEvent && RaiseExportEvent(ExportEvent::Open);
        if (!cancelled) {
            TraceExecution("Start Extracting Data...");
            run.access.SortFields()->Clear();
            run.access.Sorted()->Clear();
            if (s.SumBy != 0)
                ReadSummaryIntervals(run, cancelled);
            else
                ReadRecords(run, cancelled);
        }
        if (!cancelled) {
            run.access.Sorted()->Clear();
            TraceExecution("Done Extracting...");
            // The handler's cancel is ignored here, as the reading is already complete.
            if (run.fireEvent) RaiseExportEvent(ExportEvent::Close);
        }
    }
    if (!cancelled && s.RunFromJX) {
        TraceExecution(std::string("Script: ") + kAfterOpenView);
        RunHook(run, kAfterOpenView);
    }
    TraceExecution("Ending...");
    run.progress.reset();
    // Reset after a cancelled execution too, so that the request does not carry over to the next
    // one.
    s.Cancel = false;
}

}  // namespace jxselect
