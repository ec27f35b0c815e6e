#pragma once
// The parts of one view execution: preparation (date range, run-time values, filter), the output
// columns and the reading of records or summary intervals into the repository.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "repository/JxRepository.h"
#include "select/CellFormat.h"
#include "select/ProgressWindow.h"
#include "select/RecordSelection.h"
#include "select/ViewState.h"

namespace jxselect {

// One repository column of the result; column k of the list is repository column k.
struct OutputColumn {
    int16_t SourceColumn = 0;  // position in ResultField
    int16_t PivotField = 0;
    int16_t RawField = 0;
    int16_t Statistic = 0;
    std::string Name;
    std::string PivotValue;  // empty also for the "NULL" pivot value
    CellFormat Format;       // empty: the value's own text
    double PreviousTime = 0;
};

struct Execution {
    ViewState& view;
    jxaccess::JXaccess& access;
    jxrep::JxRepository& repository;
    RecordSelection& selection;
    bool fireEvent = false;
    std::unique_ptr<ProgressWindow> progress;
    std::vector<OutputColumn> columns;
    // Shared by every restoring pivot statistics call of the execution.
    double pivotRestoreTime = 0;
    // Reused for every cell, so that writing one allocates nothing of its own.
    jxrep::DataValueType cell;
    // The object behind `repository`, as the script hooks receive it.
    std::shared_ptr<jxrep::JxRepository> repositoryObject;

    void SetResultCell(int32_t row, int32_t column, vb::Variant value);
    // As SetResultCell with a String or a Double value.
    void SetResultText(int32_t row, int32_t column, std::string_view text);
    void SetResultNumber(int32_t row, int32_t column, double number);
    // Room in the repository for the rows that reading `records` records can write.
    void ReserveResultRows(int32_t records);
    void Status(const std::string& step);
    // "Loading Jexline Data - Record <row>" and the progress value, then the event loop runs.
    void RecordStatus(int32_t row, int32_t value);

private:
    // The repository row that a result row is written into, the grid grown ahead of it.
    int32_t RowToWrite(int32_t row);
};

// "<Filename>.jxt" CR LF step.
std::string StatusLine(const ViewState& view, const std::string& step);
void TraceExecution(std::string_view message);

// Steps 1 to 9: the repository emptied, the rules copied, the date range and the filter set.
void PrepareExecution(Execution& run);
// Steps 10 to 15: the output columns, ReadOnly, the repository's data fields and settings.
void BuildOutputColumns(Execution& run);
// Steps 16 to 23: hooks, export events, the rows; ends with Cancel False.
void ReadIntoRepository(Execution& run);
// The two reading passes.
void ReadSummaryIntervals(Execution& run, bool& cancelled);
void ReadRecords(Execution& run, bool& cancelled);

// The rows of a reading by record: one per selected record, its cells worked out from the record's
// bytes with each column's fields looked up once.
class DetailRows {
public:
    // For the records `first` to `first` + `total` - 1.
    DetailRows(Execution& run, int32_t first, int32_t total);
    // Every value the columns need is read from the record's bytes (none reads the stamp number).
    bool ReadsBytesOnly() const { return bytesOnly_; }
    // Record `recNo`, which passes the filter, as the next row; true when the host cancels.
    bool Write(jxaccess::RecordBytes record, int32_t recNo);
    // The status and progress after record `recNo`, at every progress step.
    void Progress(int32_t recNo) {
        if ((recNo - first_ + 1) % step_ == 0) run_.RecordStatus(row_, recNo - first_ + 1);
    }
    // The rows made ahead and not used removed, and the last status.
    void Finish();

private:
    // How the column's value is read: as GetTypedValue reads any variable, or as a number or a text.
    enum class Read { Any, Number, Text };
    struct Column {
        Read read = Read::Any;
        const jxaccess::FieldLayoutEntry* field = nullptr;
        const jxaccess::FieldLayoutEntry* pivot = nullptr;
        std::string pivotValue;  // trimmed and in capitals
        int16_t length = 0;      // of the repository column
    };
    // The row's stamp from its date and time texts, read at their character positions.
    double TextStamp(jxaccess::RecordBytes record);
    vb::Variant ValueOf(jxaccess::RecordBytes record, const OutputColumn& c, const Column& column) const;

    Execution& run_;
    int32_t first_, total_, step_;
    int32_t row_ = 0;
    bool bytesOnly_ = true;
    const jxaccess::FieldLayoutEntry* date_ = nullptr;
    const jxaccess::FieldLayoutEntry* time_ = nullptr;
    std::vector<Column> prepared_;
    std::string dateText_, timeText_, pivotText_;
};

// Reads the records `first` to `last` a window at a time into `rows`, outside export mode and
// when the selection can; the record from which they are still to be read one at a time.
int32_t ScanRecords(Execution& run, DetailRows& rows, int32_t first, int32_t last);

// The value trimmed, one blank added, cut to the column's length and trimmed again.
std::string FittedText(const vb::Variant& v, int16_t length);
std::string FittedText(std::string_view text, int16_t length);
// The same part of `text`.
std::string_view FittedView(std::string_view text, int16_t length);
bool IsBlank(const vb::Variant& v);
void RemoveSurplusRows(Execution& run, int32_t rows);
// Hands a finished row to the host in export mode, or numbers it; true when the host cancels.
bool FinishRow(Execution& run, int32_t row, int32_t recordNo);

// Runs a user-script hook on the current object; its answer.
std::string RunHook(Execution& run, const std::string& name);
// Raises OpenDataSource, WriteDataSource or CloseDataSource on the current object; its Cancel.
enum class ExportEvent { Open, Write, Close };
bool RaiseExportEvent(ExportEvent event);

// The run-time prompt of one "?" filter row: the typed text, "NULL" for an empty one.
std::string AskRunTimeValue(int32_t Variable, const std::string& Title, const std::string& Prompt);

}  // namespace jxselect
