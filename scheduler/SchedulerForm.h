#pragma once
// The tick of the main window without its window: every TimerInterval it follows the running
// programs to their end and examines one task, starting it when it is due.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scheduler/JXScheduler.h"
#include "scheduler/LoopTimer.h"
#include "scheduler/StatusGridView.h"

namespace sched {

// Set in an event task's value before a forced run, so that any value read counts as a change.
inline constexpr const char* kNeverOccurringValue = "An Event Value that could never Occur Tarvenic*KG82EI28";

class SchedulerForm {
public:
    SchedulerForm(JXScheduler& scheduler, StatusGridView& statusView);

    // Form_Load's part: CurrentIndex 1, the tick timer at the interval.
    void Load();
    void tmrScheduler_Timer();
    int32_t NextTaskIndex(int32_t Index);

    // Runs `shutdown` now, or when the tick that is examining ends.
    void RequestShutdown(std::function<void()> shutdown);

    int32_t CurrentIndex = 1;
    int32_t PriorityRepeat = 0;
    LoopTimer tmrScheduler;
    // Panel 7 of the status bar.
    std::function<void(const std::string&)> showClock;
    // The log grid's rebuild after its columns changed.
    std::function<void()> repaintLog;

private:
    // Ends an examining tick: the timer restarted, or a shutdown asked for meanwhile carried out.
    void EndBusyTick();
    // False when the task left the list meanwhile (its row is gone); else `row` is its present row.
    bool FindRow(const JXTask* task, int32_t& row) const;
    void WriteRunCells(const JXTask& task, int32_t row);
    void AdvanceNextTime(JXTask& task, double tNow);
    void ForceRunTask();
    void CompletionSweep(double tNow, bool& stillRunning);
    // NextTaskIndex, without the search when the sweep found no candidate in this same second;
    // valid only while no task changed since the sweep.
    int32_t NextTaskIndexAfterSweep(int32_t Index);
    void Examine(double tNow);
    // Steps of a due task: its condition, then the start and the next time. False when the task
    // left the list while events ran.
    bool RunIfAllowed(JXTask& task, double tNow, int32_t& row);
    // The start itself: last run times, RunTask, its cells and the next time; false as above.
    bool StartTask(JXTask& task, double tNow, int32_t& row);
    void CurrentTask_TaskExecuted();

    JXScheduler& scheduler_;
    StatusGridView& view_;
    std::shared_ptr<JXTask> CurrentTask;
    com::EventConnection executed_;
    std::function<void()> pendingShutdown_;
    // What the last sweep saw: its task count, the due limit of its second and whether any task
    // was a candidate of NextTaskIndex then, so that the search need not read every task again.
    int32_t sweptCount_ = 0;
    double sweptDueBefore_ = 0;
    bool sweptCandidate_ = true;
};

}  // namespace sched
