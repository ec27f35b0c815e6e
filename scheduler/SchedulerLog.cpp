// The log window's rows, the log file's records and the scheduler's message window.
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ini/NewFile.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/LogFileTarget.h"
#include "scheduler/ScheduleValues.h"

namespace sched {

namespace {

constexpr const char* kBlankPath = "Error Log File Path is Blank. Please enter a path in the options screen.";
constexpr uint32_t kErrorBack = 192;  // red 192
constexpr uint32_t kErrorFore = 0xFFFFFF;
constexpr int32_t kExtraTwips = 15;

std::string Today() {
    return vb::Format(vb::Variant::FromDate(vb::Now()), "yyyy-mm-dd");
}
std::string Clock() {
    return vb::Format(vb::Variant::FromDate(vb::Now()), "hh:mm:ss");
}

std::string TaskRecord(const JXTask& t) {
    const std::vector<std::string> fields = {t.TaskName(),
                                             t.ExecutableFilePath(),
                                             t.OutParameters(),
                                             t.EventValue(),
                                             t.EventAddress(),
                                             BooleanText(t.ShellMode()),
                                             std::to_string(t.ShowOption()),
                                             t.Comments(),
                                             t.FormatedStartTime(),
                                             t.FormatedEndTime(),
                                             t.FormatedInterval(),
                                             t.FormatedWeekdays(),
                                             t.FormatedStartDate(),
                                             t.FormatedEndDate(),
                                             std::to_string(t.TimesRun()),
                                             t.FormatedNextTime(),
                                             t.FormatedLastDateExecuted(),
                                             t.FormatedLastTimeExecuted(),
                                             t.DateAdded(),
                                             t.TimeAdded(),
                                             t.ConditionAddress(),
                                             t.Condition(),
                                             t.ConditionValue()};
    return vb::Join(fields, ",") + "\r\n";
}

constexpr unsigned kSchedulerLogOwnerOnly = 0600;

// Appends to the log file; a new one is readable by its owner only. A file the log may not go to
// takes no line.
void AppendToLog(const std::string& path, const std::string& bytes) {
    RefuseLogFile(path);
    if (!files::exists(path)) ini::CreateEmptyWithMode(path, kSchedulerLogOwnerOnly);
    files::AppendAllBytes(path, bytes, "JXScheduler Class");
}

std::string Reason(const std::exception& e) {
    const auto* error = dynamic_cast<const vb::Error*>(&e);
    return error ? error->Description() : e.what();
}

}  // namespace

std::string TaskColumnText(const JXTask& t, int32_t item) {
    switch (item) {
        case 1: return t.TaskName();
        case 2: return t.ExecutableFilePath();
        case 3: return t.OutParameters();
        case 4: return t.EventValue();
        case 5: return t.EventAddress();
        case 6: return t.FormatedStartTime();
        case 7: return t.FormatedEndTime();
        case 8: return t.FormatedInterval();
        case 9: return t.FormatedStartDate();
        case 10: return t.FormatedEndDate();
        case 11: return std::to_string(t.TimesRun());
        case 12: return t.FormatedNextTime();
        case 13: return t.FormatedLastDateExecuted();
        case 14: return t.FormatedLastTimeExecuted();
        case 15: return t.FormatedWeekdays();
        case 16: return t.DateAdded();
        case 17: return t.TimeAdded();
        case 18: return BooleanText(t.ShellMode());
        case 19: return std::to_string(t.ShowOption());
        case 20: return t.Comments();
        case 21: return t.ConditionAddress();
        case 22: return t.Condition();
        case 23: return t.ConditionValue();
        default: return {};
    }
}

void JXScheduler::LogTaskMessage(JXTask& logTask) {
    std::string row = Today();
    row += "\t" + Clock();
    for (int32_t k = 1; k <= objReport->SelectedCount(); ++k) {
        const int32_t n = objReport->SelectedIndex(k);
        if (n >= 1 && n <= static_cast<int32_t>(kColumnCatalogue.size()))
            row += "\t" + TaskColumnText(logTask, n);
    }
    if (logView) {
        logView->SetRedraw(false);
        const int32_t keep = std::max<int32_t>(LogViewMax, 1);
        while (logView->Rows() >= keep + 1) logView->RemoveRow(1);
        logView->AddRow(row);
        logView->AutoSizeColumns(kExtraTwips);
        logView->SelectRow(logView->Rows() - 1);
        logView->SetRedraw(true);
    }
    if (!LogToFile) return;
    if (vb::Trim(LogFilePath).empty()) {
        LogErrorMessage(kBlankPath);
        return;
    }
    try {
        AppendToLog(LogFilePath, TaskRecord(logTask) + "\r\n");
    } catch (const std::exception& e) {
        ShowErrorRow("Error Writing Log File " + LogFilePath + ": " + Reason(e));
    }
}

void JXScheduler::LogErrorMessage(const std::string& Message) {
    if (LogToFile && !vb::Trim(LogFilePath).empty()) {
        try {
            AppendToLog(LogFilePath, Today() + "\t" + Clock() + "\t" + Message + "\r\n");
        } catch (const std::exception& e) {
            ShowErrorRow(Message);
            ShowErrorRow("Error Writing Log File " + LogFilePath + ": " + Reason(e));
            return;
        }
    }
    ShowErrorRow(Message);
}

void JXScheduler::LogFailedRun(const JXTask& task, const ProgramEnd& end) {
    std::string message = task.TaskName() + " - " + task.ExecutableFilePath();
    if (end.signal != 0)
        message += " was ended by signal " + std::to_string(end.signal) + " (exit status " +
                   std::to_string(end.exitStatus) + ")";
    else
        message += " ended with exit status " + std::to_string(end.exitStatus);
    if (!end.firstErrorLine.empty()) message += ": " + end.firstErrorLine;
    LogErrorMessage(message);
}

void JXScheduler::ShowErrorRow(const std::string& Message) {
    if (!logView) return;
    logView->AddRow(Today() + "\t" + Clock() + "\t" + Message);
    logView->AutoSizeColumns(kExtraTwips);
    const int32_t row = logView->Rows() - 1;
    logView->PaintRow(row, kErrorBack, kErrorFore);
    logView->SelectRow(row);
}

void JXScheduler::DisplayError(const std::string& Message, void* Owner) {
    if (dialogs) dialogs->ShowMessage(Message, Owner);
}

void Repaint_log(LogGridView& view, ReportClass& objReport) {
    std::vector<std::string> headings = {"Date", "Time"};
    for (int32_t k = 1; k <= objReport.SelectedCount(); ++k) {
        headings.push_back(objReport.getReportItems().Item(objReport.SelectedIndex(k)).ItemText);
    }
    view.SetHeadings(headings);
}

}  // namespace sched
