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
    void Status(const std::string& step);
    // "Loading Jexline Data - Record <row>" and the progress value, then the event loop runs.
    void RecordStatus(int32_t row, int32_t value);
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

// Runs a user-script hook on the current object; its answer.
std::string RunHook(Execution& run, const std::string& name);
// Raises OpenDataSource, WriteDataSource or CloseDataSource on the current object; its Cancel.
enum class ExportEvent { Open, Write, Close };
bool RaiseExportEvent(ExportEvent event);

// The run-time prompt of one "?" filter row: the typed text, "NULL" for an empty one.
std::string AskRunTimeValue(int32_t Variable, const std::string& Title, const std::string& Prompt);

}  // namespace jxselect
