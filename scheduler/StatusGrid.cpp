#include "scheduler/StatusGrid.h"

#include <vector>

#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "scheduler/ScheduleValues.h"

namespace sched {

namespace {

constexpr int32_t kStatusGridExtraTwips = 15;
constexpr const char* kDisabledText = "Disabled";

// The row text after the check-box column: type, then the chosen columns.
std::vector<std::string> RowCells(ReportClass& objTaskGrid, const JXTask& task, bool scheduledInEventColumn) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(objTaskGrid.SelectedCount()) + 1);
    cells.push_back(TaskTypeText(task));
    for (int32_t i = 1; i <= objTaskGrid.SelectedCount(); ++i) {
        const int32_t item = objTaskGrid.SelectedIndex(i);
        if (item == column::EventValue && scheduledInEventColumn && !task.IsEvent()) {
            cells.push_back("Scheduled");
        } else {
            cells.push_back(TaskColumnText(task, item));
        }
    }
    return cells;
}

void ShowEnabled(StatusGridView& view, int32_t row, bool enabled) {
    view.SetChecked(row, enabled);
    view.PaintRow(row, enabled ? RowState::Waiting : RowState::Disabled);
}

// The task's row at the end of the grid, fitted and coloured; the caller selects it.
int32_t AppendTaskRow(JXScheduler& scheduler, StatusGridView& view, const JXTask& task) {
    trace::DebugPrint("JXScheduler Class", "Add2grid", task.TaskName());
    const std::string text = "\t" + vb::Join(RowCells(*scheduler.objTaskGrid, task, true), "\t");
    view.AddRow(text);
    view.AutoSizeColumns(kStatusGridExtraTwips);
    const int32_t row = view.Rows() - 1;
    view.SetRowData(row, row);
    ShowEnabled(view, row, task.Enabled());
    return row;
}

}  // namespace

RowColors ColorsOf(RowState state) {
    switch (state) {
        case RowState::Waiting: return {0xA3FEA7, 0x000000, false};
        case RowState::Running: return {0x00C000, 0x000000, true};
        case RowState::Condition: return {0x00FFFF, 0x000000, false};
        case RowState::Error: return {0x0000C0, 0xFFFFFF, false};
        case RowState::Disabled: return {0xFFFFFF, 0x808080, false};
        case RowState::None: break;
    }
    return {0xFFFFFF, 0x000000, false};
}

std::string TaskTypeText(const JXTask& task) {
    if (task.IsDowntime()) return "Downtime";
    return task.IsEvent() ? "Event" : "Scheduled";
}

void Repaint_Status(StatusGridView& view, ReportClass& objTaskGrid) {
    std::vector<std::string> headings = {"", "Task Type"};
    for (int32_t i = 1; i <= objTaskGrid.SelectedCount(); ++i) {
        headings.push_back(objTaskGrid.getReportItems().Item(objTaskGrid.SelectedIndex(i)).ItemText);
    }
    view.SetHeadings(headings);
}

void Load_GridINfo(JXScheduler& scheduler, StatusGridView& view) {
    trace::DebugPrint("JXScheduler Class", "Load_GridINfo", "Start ");
    // Each added row would be selected and scrolled to in turn; only the last stays selected, so
    // it alone is, once every row is in.
    view.SetRedraw(false);
    int32_t last = -1;
    for (JXTask& task : scheduler.getJXTasks()) {
        task.InitNextTime();
        task.SetNextTime();
        last = AppendTaskRow(scheduler, view, task);
    }
    if (last >= 0) view.SelectCell(last, 1);
    view.SetRedraw(true);
    view.AutoSizeColumns(0);
}

void Add2Grid(JXScheduler& scheduler, StatusGridView& view, const JXTask& task) {
    view.SetRedraw(false);
    view.SelectCell(AppendTaskRow(scheduler, view, task), 1);
    view.SetRedraw(true);
}

void EditUpdateGrid(JXScheduler& scheduler, StatusGridView& view, const JXTask& task, int32_t row) {
    view.SetRedraw(false);
    const std::vector<std::string> cells = RowCells(*scheduler.objTaskGrid, task, false);
    for (size_t i = 0; i < cells.size(); ++i) view.SetCell(row, static_cast<int32_t>(i) + 1, cells[i]);
    ShowEnabled(view, row, task.Enabled());
    view.SetRedraw(true);
}

void SetItemCell(ReportClass& objTaskGrid, StatusGridView& view, int32_t row, int32_t item,
                 const std::string& text) {
    ReportItems& items = objTaskGrid.getReportItems();
    if (item < 1 || item > items.Count()) return;
    const ReportItem& column = items.Item(item);
    if (column.Enabled) view.SetCell(row, column.GridIndex + 1, text);
}

void ToggleTaskEnabled(JXScheduler& scheduler, StatusGridView& view, int32_t row) {
    const int32_t index = view.RowData(row);
    if (index < 1 || index > scheduler.getJXTasks().Count()) return;
    JXTask& task = scheduler.getJXTasks().Item(index);
    view.SelectCell(row, 0);
    task.setEnabled(!task.Enabled());
    SetItemCell(*scheduler.objTaskGrid, view, row, column::NextTime,
                task.Enabled() ? task.FormatedNextTime() : kDisabledText);
    ShowEnabled(view, row, task.Enabled());
    scheduler.WriteTaskFile();
}

std::string Task_TipText(const JXTask& task) {
    std::vector<std::string> lines = {
        "TaskName: " + task.TaskName(), "Start Time: " + task.FormatedStartTime(),
        "End Time: " + task.FormatedEndTime(),
        task.IsDaily() ? "Interval: Daily" : "Interval: " + task.FormatedInterval()};
    if (task.IsEvent()) {
        lines.push_back("Event Address: " + task.EventAddress());
        lines.push_back("Event Value: " + task.EventValue());
        lines.push_back("High Priority: " + BooleanText(task.HighPriority()));
    }
    lines.push_back("executable:" + task.ExecutableFilePath());
    if (task.UseDates()) {
        lines.push_back("Start Date: " + vb::NumberToString(task.StartDate()));
        lines.push_back("End Date: " + vb::NumberToString(task.EndDate()));
    }
    lines.push_back(task.ShellMode() ? "Run Mode: Special" : "Run Mode: Normal");
    switch (task.ShowOption()) {
        case 5: lines.push_back("Show Option: Normal"); break;
        case 3: lines.push_back("Show Option: Maximized"); break;
        case 6: lines.push_back("Show Option: Minimized"); break;
        case 0: lines.push_back("Show Option: Hide"); break;
        default: break;
    }
    lines.push_back("Weekdays: " + task.FormatedWeekdays());
    lines.push_back("Comments: " + task.Comments());
    return vb::Join(lines, "\r\n");
}

}  // namespace sched
