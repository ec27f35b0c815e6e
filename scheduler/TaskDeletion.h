#pragma once
// The confirmed deletion of a task: its value file, its watched address, its list entry and its
// status-grid row.
#include <memory>

#include "scheduler/JXScheduler.h"
#include "scheduler/StatusGridView.h"

namespace sched {

// Deletes the task the confirmation was opened for, at its present place in the list. False, and
// nothing changed, when that task has left the list meanwhile. The schedule file is not written.
bool DeleteConfirmedTask(JXScheduler& scheduler, StatusGridView& grid, const std::weak_ptr<JXTask>& task);

}  // namespace sched
