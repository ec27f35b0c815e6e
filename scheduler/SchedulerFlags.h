#pragma once
// What one handler of the scheduler tells another: the tick, the watcher, the editor, the
// pickers and the delete confirmation. One set per scheduler, all False or 0 at start.
#include <cstdint>

namespace sched {

struct SchedulerFlags {
    bool ShuttingDown = false;
    bool ShutdownAcknowledged = false;
    bool TickBusy = false;
    bool TaskStarted = false;
    bool ReadPending = false;
    bool DeletePending = false;
    bool DisableAllTasks = false;
    bool TaskGridChanged = false;
    bool LogGridChanged = false;
    bool GridPickerOpen = false;
    bool IsNewTask = false;
    bool IsCopy = false;
    int32_t ForceTaskIndex = 0;
    int32_t DeleteTaskIndex = 0;
    int32_t EditIndex = 0;
    int32_t EditRow = 0;
};

}  // namespace sched
