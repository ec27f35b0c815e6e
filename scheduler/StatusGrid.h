#pragma once
// Filling and updating the status grid from the tasks and the status window's column choice.
#include <cstdint>
#include <string>

#include "scheduler/JXScheduler.h"
#include "scheduler/StatusGridView.h"

namespace sched {

// "Scheduled", "Event" or "Downtime".
std::string TaskTypeText(const JXTask& task);
// Headings from objTaskGrid; every task row dropped.
void Repaint_Status(StatusGridView& view, ReportClass& objTaskGrid);
// Fresh next times and every task's row; the grid must hold no task rows.
void Load_GridINfo(JXScheduler& scheduler, StatusGridView& view);
void Add2Grid(JXScheduler& scheduler, StatusGridView& view, const JXTask& task);
// Rewrites row `row` only: no fitting, no change of selection.
void EditUpdateGrid(JXScheduler& scheduler, StatusGridView& view, const JXTask& task, int32_t row);
// The check-box click on row `row`: the task switched on or off, its row recoloured, the file saved.
void ToggleTaskEnabled(JXScheduler& scheduler, StatusGridView& view, int32_t row);
// Writes item `item`'s cell of row `row` when that column is shown.
void SetItemCell(ReportClass& objTaskGrid, StatusGridView& view, int32_t row, int32_t item,
                 const std::string& text);
// The balloon text of a task.
std::string Task_TipText(const JXTask& task);

}  // namespace sched
