// Reading into the repository: the hooks around the reading, the export events, and the end of an
// execution. The two reading passes are beside this file.
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/ScriptProcedures.h"
#include "select/ViewExecution.h"

namespace jxselect {
namespace {

constexpr const char* kSkipRead = "SKIPREAD";
constexpr const char* kRecordStep = "Loading Jexline Data - Record ";

// The grid grows ahead of the writing in steps that widen with its size.
int32_t GrowthStep(int32_t row) {
    return row <= 100 ? 10 : row <= 1000 ? 100 : row <= 10000 ? 500 : 1000;
}

}  // namespace

void Execution::SetResultCell(int32_t row, int32_t column, vb::Variant value) {
    if (fireEvent) {
        row = 1;
    } else if (row > repository.RecordCount()) {
        cell.Value = std::string();
        repository.SetValue(row + GrowthStep(row), 1, cell);
    }
    cell.Value = std::move(value);
    repository.SetValue(row, column, cell);
}

void Execution::Status(const std::string& step) {
    progress->setStatusText(StatusLine(view, step));
}

void Execution::RecordStatus(int32_t row, int32_t value) {
    Status(kRecordStep + std::to_string(row));
    progress->setValue(value);
    ui::DoEvents();
}

std::string RunHook(Execution& run, const std::string& name) {
    const std::shared_ptr<JXselect> object = run.view.CurrentObject;
    if (!object) return {};
    return RunScriptProcedure(name, object, run.repositoryObject);
}

bool RaiseExportEvent(ExportEvent event) {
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
        TraceExecution("Script: JX_BeforeOpenView");
        skipRead = vb::UCase(RunHook(run, "JX_BeforeOpenView")) == kSkipRead;
    }
    bool cancelled = false;
    if (!skipRead) {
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
            if (run.fireEvent) RaiseExportEvent(ExportEvent::Close);
        }
    }
    if (!cancelled && s.RunFromJX) {
        TraceExecution("Script: JX_AfterOpenView");
        RunHook(run, "JX_AfterOpenView");
    }
    TraceExecution("Ending...");
    run.progress.reset();
    s.Cancel = false;
}

}  // namespace jxselect
