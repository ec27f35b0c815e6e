#pragma once
// The parts of one view execution: preparation (date range, run-time values, filter), the output
// columns and the reading of records or summary intervals into the repository.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "platform/ui/Progress.h"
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
    std::unique_ptr<ui::ProgressShown> progress;
    std::vector<OutputColumn> columns;
    // Shared by every restoring pivot statistics call of the execution.
    double pivotRestoreTime = 0;
    // Reused for every cell, so that writing one allocates nothing of its own.
    jxrep::DataValueType cell;
    // The object behind `repository`, as the script hooks receive it.
    std::shared_ptr<jxrep::JxRepository> repositoryObject;
    // Set: only the records after this one are read, and the reading is refused (appendRefused)
    // when the view's columns cannot take appended records in by themselves.
    std::optional<int32_t> appendAfter;
    bool appendRefused = false;
    // The records the view's range took in.
    int32_t firstRecord = 0;
    int32_t lastRecord = 0;
    // The records whole when the execution began: its range, the file's first and last stamps and
    // the reading all go by this one count, so that records another program adds or is adding
    // meanwhile are all out of the view, never counted in its range and left out of its reading.
    int32_t records = 0;

    void SetResultCell(int32_t row, int32_t column, vb::Variant value);
    // As SetResultCell with a String or a Double value.
    void SetResultText(int32_t row, int32_t column, std::string_view text);
    void SetResultNumber(int32_t row, int32_t column, double number);
    // A row's cells from column 1 on, made apart (CellBlock::TextCell, NumberCell).
    void SetResultCells(int32_t row, std::span<const jxrep::PackedCell> cells);
    // Room in the repository for the rows that reading `records` records can write; false when
    // less was reserved.
    bool ReserveResultRows(int32_t records);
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
// The records `first` to `last` of `records` that a range counted in records takes in (the newest
// or the first so many); none for a range of dates.
std::optional<std::pair<int32_t, int32_t>> CountedRecords(const ViewState& s, int32_t records);
// The two reading passes.
void ReadSummaryIntervals(Execution& run, bool& cancelled);
void ReadRecords(Execution& run, bool& cancelled);

// Rows written apart from the repository by a scan's readers, each window's rows at the places
// the windows before it leave them, then taken back by the repository as its records.
struct RowsApart {
    jxrep::CellStorage cells;      // row after row
    std::vector<int32_t> records;  // each row's record number
    // The texts longer than a cell holds, with the index of their cell, which holds an empty text.
    std::mutex longTextsMutex;
    std::vector<std::pair<size_t, std::string>> longTexts;
};

// The rows of a reading by record: one per selected record, its cells worked out from the record's
// bytes with each column's fields looked up once.
class DetailRows {
public:
    // For the records `first` to `first` + `total` - 1.
    DetailRows(Execution& run, int32_t first, int32_t total);
    // Every value the columns need is read from the record's bytes (none reads the stamp number).
    bool ReadsBytesOnly() const { return bytesOnly_; }
    // Reading bytes only, no column counts or times values from one row to the next: a row's
    // cells are the record's alone, and rows can be made apart, on any thread.
    bool StandAlone() const { return standAlone_; }
    // Record `recNo`, which passes the filter, as the next row; true when the host cancels.
    bool Write(jxaccess::RecordBytes record, int32_t recNo);
    // The same row made apart by Format, at `place` of `rows`; `longText` is the first of the
    // rows' long texts (in the order of their cells) not yet written, and moves past the row's.
    bool WriteMade(const RowsApart& rows, size_t place, size_t& longText, jxaccess::RecordBytes record,
                   int32_t recNo);
    // The rows of a window: its passing records that are not deleted.
    static size_t RowsOf(const jxaccess::FilteredScan::Window& window);
    // The window's rows into `rows`, from its place `before` on (StandAlone).
    void Format(const jxaccess::FilteredScan::Window& window, RowsApart& rows) const;
    // The window's rows counted in, with the progress over its records.
    void Handed(const jxaccess::FilteredScan::Window& window);
    // The first `count` rows of `rows` as the repository's records.
    void Adopt(RowsApart& rows, size_t count);
    // The status and progress after record `recNo`, at every progress step.
    void Progress(int32_t recNo) {
        if ((recNo - first_ + 1) % step_ == 0) run_.RecordStatus(row_, recNo - first_ + 1);
    }
    // The rows made ahead and not used removed, and the last status.
    void Finish();

private:
    // How the column's value is read: as GetTypedValue reads any variable, or as a number or a text.
    enum class Read { Any, Number, Text };
    // How its text cell is made: the field's text fitted to the column, the field's decimal
    // text written with the column's format, or from the value.
    enum class Shown { FittedText, FormattedDecimal, FromValue };
    struct Column {
        Read read = Read::Any;
        Shown shown = Shown::FromValue;
        const jxaccess::FieldLayoutEntry* field = nullptr;
        bool pivoted = false;
        const jxaccess::FieldLayoutEntry* pivot = nullptr;
        std::string pivotValue;  // trimmed and in capitals
        int16_t length = 0;      // of the repository column
    };
    // The row's stamp, the cell of the first two columns.
    double Stamp(jxaccess::RecordBytes record) const;
    // The stamp from its date and time texts, read at their character positions.
    double TextStamp(jxaccess::RecordBytes record) const;
    // The column has no pivot, or the record's pivot value is the column's.
    bool PivotMatches(jxaccess::RecordBytes record, size_t k, std::string& scratch) const;
    // The text cell of column `k` (from the third, not counting or timing): in the record's bytes
    // or in `scratch`.
    std::string_view CellText(jxaccess::RecordBytes record, size_t k, std::string& scratch) const;
    vb::Variant ValueOf(jxaccess::RecordBytes record, const OutputColumn& c, const Column& column) const;
    // The row complete: numbered, or handed to the host with its record current.
    bool Finished(jxaccess::RecordBytes record, int32_t recNo);

    Execution& run_;
    int32_t first_, total_, step_;
    bool bytesOnly_ = true;
    bool standAlone_ = false;
    const jxaccess::FieldLayoutEntry* date_ = nullptr;
    const jxaccess::FieldLayoutEntry* time_ = nullptr;
    std::vector<Column> prepared_;
    // Written as rows are counted, on a cache line of its own, apart from what the readers read.
    alignas(64) int32_t row_ = 0;
    std::string scratch_;
};

// Reads the records `first` to `last` a window at a time into `rows` when the selection can, the
// rows written apart on the readers when they are StandAlone and the repository has room reserved
// for them all; the record from which they are still to be read one at a time. In export mode each
// row is handed to the host as it is complete; `cancelled` when the host stops the reading.
int32_t ScanRecords(Execution& run, DetailRows& rows, int32_t first, int32_t last, bool reserved,
                    bool& cancelled);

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
