#include "scheduler/SchedulerForm.h"

#include <cmath>
#include <limits>

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "scheduler/StatusGrid.h"

namespace sched {

namespace {

constexpr int32_t kPriorityStay = 5;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kOneSecond = 1 / kSecondsPerDay;

double WholeSecondNow() {
    return std::floor(vb::Now() * kSecondsPerDay + 1e-6) / kSecondsPerDay;
}

// Due at whole seconds: rounded to the second, not after `tNow`.
double DueBefore(double tNow) {
    return (static_cast<double>(WholeSeconds(tNow)) + 0.5) / kSecondsPerDay;
}

double CandidateFrom(const JXTask& task) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (!task.Enabled()) return kInfinity;
    return task.IsEvent() ? -kInfinity : task.nextTime();
}

}  // namespace

SchedulerForm::SchedulerForm(JXScheduler& scheduler, StatusGridView& statusView)
    : tmrScheduler([this] { tmrScheduler_Timer(); }), scheduler_(scheduler), view_(statusView) {}

void SchedulerForm::Load() {
    CurrentIndex = 1;
    tmrScheduler.setInterval(scheduler_.TimerInterval);
    tmrScheduler.Start();
}

void SchedulerForm::RequestShutdown(std::function<void()> shutdown) {
    if (scheduler_.flags.TickBusy) {
        pendingShutdown_ = std::move(shutdown);
        return;
    }
    shutdown();
}

void SchedulerForm::EndBusyTick() {
    scheduler_.flags.TickBusy = false;
    if (auto shutdown = std::exchange(pendingShutdown_, {})) {
        scheduler_.flags.ShutdownAcknowledged = true;
        shutdown();
        return;
    }
    tmrScheduler.Start();
}

bool SchedulerForm::FindRow(const JXTask* task, int32_t& row) const {
    row = scheduler_.getJXTasks().IndexOf(task);
    return row != 0;
}

void SchedulerForm::WriteRunCells(const JXTask& task, int32_t row) {
    if (scheduler_.flags.TaskGridChanged) return;
    ReportClass& grid = *scheduler_.objTaskGrid;
    SetItemCell(grid, view_, row, column::NextTime, task.FormatedNextTime());
    SetItemCell(grid, view_, row, column::LastTime, task.FormatedLastTimeExecuted());
    SetItemCell(grid, view_, row, column::LastDate, task.FormatedLastDateExecuted());
    SetItemCell(grid, view_, row, column::TimesRun, std::to_string(task.TimesRun()));
}

void SchedulerForm::AdvanceNextTime(JXTask& task, double tNow) {
    if (task.Interval() == 0) {
        task.setnextTime(vb::Now());
        return;
    }
    if (task.Interval() < 0) return;
    double next = task.nextTime();
    while (WholeSeconds(next) <= WholeSeconds(tNow)) next = task.Interval() + next;
    task.setnextTime(next);
}

void SchedulerForm::CurrentTask_TaskExecuted() {
    if (CurrentIndex >= 1 && CurrentIndex < view_.Rows()) view_.PaintRow(CurrentIndex, RowState::Running);
    trace::DebugPrint(
        "frmJXScheduler", "CurrentTask_TaskExecuted",
        (CurrentTask ? CurrentTask->TaskName() : std::string()) + " - Task Executed Successfully");
}

void SchedulerForm::tmrScheduler_Timer() {
    if (showClock) showClock(vb::Format(vb::Variant::FromDate(vb::Now()), "hh:mm:ss"));
    SchedulerFlags& flags = scheduler_.flags;
    JXTasks& tasks = scheduler_.getJXTasks();
    if (flags.ShuttingDown || flags.TickBusy || flags.DeletePending || tasks.Count() == 0) return;
    tmrScheduler.Stop();
    if (CurrentIndex > tasks.Count() || CurrentIndex < 1) CurrentIndex = 1;
    flags.TickBusy = true;
    const double tNow = WholeSecondNow();
    int32_t rememberedRow = 0;
    int32_t rememberedCol = 0;
    view_.CurrentCell(rememberedRow, rememberedCol);

    if (flags.TaskGridChanged && !flags.GridPickerOpen) {
        view_.SetRedraw(false);
        Repaint_Status(view_, *scheduler_.objTaskGrid);
        Load_GridINfo(scheduler_, view_);
        ui::DoEvents();
        view_.SetRedraw(true);
        flags.TaskGridChanged = false;
    }
    if (flags.LogGridChanged) {
        if (repaintLog) repaintLog();
        flags.LogGridChanged = false;
    }
    ui::DoEvents();
    bool stillRunning = false;
    CompletionSweep(tNow, stillRunning);
    if (flags.TaskStarted && !stillRunning) {
        flags.TaskStarted = false;
        EndBusyTick();
        return;
    }
    if (scheduler_.SingleMode && (flags.TaskStarted || flags.ReadPending)) {
        EndBusyTick();
        return;
    }
    if (tasks.Count() == 0) {
        EndBusyTick();
        return;
    }
    view_.SetRedraw(false);
    if (flags.ForceTaskIndex != 0) {
        const int32_t former = CurrentIndex;
        if (flags.ForceTaskIndex >= 1 && flags.ForceTaskIndex <= tasks.Count()) {
            CurrentIndex = flags.ForceTaskIndex;
            ForceRunTask();
        }
        CurrentIndex = former;
        flags.ForceTaskIndex = 0;
        view_.SetRedraw(true);
        EndBusyTick();
        return;
    }
    if (CurrentIndex > tasks.Count()) CurrentIndex = 1;
    Examine(tNow);
    view_.SetRedraw(true);
    if (rememberedRow == -1 && rememberedCol == -1) view_.SelectCell(-1, -1);
    EndBusyTick();
}

void SchedulerForm::CompletionSweep(double tNow, bool& stillRunning) {
    JXTasks& tasks = scheduler_.getJXTasks();
    const int32_t count = tasks.Count();
    const double dueBefore = DueBefore(tNow);
    bool anyCandidate = false;
    for (int32_t i = 1; i <= count && i <= tasks.Count(); ++i) {
        JXTask& task = tasks.Item(i);
        if (!task.Status()) {
            // A clock set back by more than a day would leave the task silent until the old time.
            if (task.Enabled() && task.Interval() >= 0 &&
                task.nextTime() > tNow + 1 + task.Interval() + kOneSecond) {
                task.InitNextTime();
                task.SetNextTime();
                trace::DebugPrint(
                    "frmJXScheduler", "tmrScheduler_Timer",
                    task.TaskName() + " - Clock set back; next time " + task.FormatedNextTime());
            }
        } else if (task.TestExitCode()) {
            const ProgramEnd end = task.EndOfRun();
            view_.SetRedraw(false);
            task.CloseHandles();
            // A program that failed or was killed shows as the failed start does, and says why in the log.
            const bool failed = end.exitStatus != 0;
            view_.PaintRow(i, failed           ? RowState::Error
                              : task.Enabled() ? RowState::Waiting
                                               : RowState::Disabled);
            view_.SetRedraw(true);
            if (failed) scheduler_.LogFailedRun(task, end);
        } else {
            stillRunning = true;
        }
        anyCandidate = anyCandidate || CandidateFrom(task) < dueBefore;
    }
    sweptCount_ = count;
    sweptDueBefore_ = dueBefore;
    sweptCandidate_ = anyCandidate;
}

void SchedulerForm::Examine(double tNow) {
    CurrentTask = scheduler_.getJXTasks().ItemPtr(CurrentIndex);
    JXTask& task = *CurrentTask;
    executed_ = task.TaskExecuted.Subscribe([this] { CurrentTask_TaskExecuted(); });
    const int32_t timesRunBefore = task.TimesRun();
    int32_t row = CurrentIndex;
    const bool due = task.Enabled() && !task.Status() &&
                     WholeSeconds(tNow) >= WholeSeconds(task.nextTime()) && task.IsInRange(tNow) &&
                     task.Weekdays(static_cast<int16_t>(vb::Weekday(tNow)));
    if (due && !RunIfAllowed(task, tNow, row)) {
        executed_.Disconnect();
        return;  // the task left the list meanwhile: its row now shows another task
    }
    executed_.Disconnect();
    if (task.HighPriority() && task.TimesRun() != timesRunBefore) {
        task.AddressObj()->HighPriority = true;
        PriorityRepeat = 1;
        CurrentIndex = row;
    } else if (task.HighPriority() && PriorityRepeat >= 1 && PriorityRepeat < kPriorityStay) {
        ++PriorityRepeat;
        CurrentIndex = row;
    } else {
        task.AddressObj()->HighPriority = false;
        // Without a start no event was handled since the sweep, so what it saw still holds.
        CurrentIndex = due ? NextTaskIndex(row) : NextTaskIndexAfterSweep(row);
    }
}

bool SchedulerForm::RunIfAllowed(JXTask& task, double tNow, int32_t& row) {
    int32_t condition = 0;
    if (task.HasCondition()) {
        condition = task.TestCondition();
        if (!FindRow(&task, row)) return false;
        if (condition != 1) {
            view_.PaintRow(row, condition == -1 ? RowState::Error : RowState::Condition);
            return true;
        }
    }
    const RowState shown = view_.StateOf(row);
    if (shown == RowState::Error || shown == RowState::Condition) view_.PaintRow(row, RowState::Waiting);
    return StartTask(task, tNow, row);
}

bool SchedulerForm::StartTask(JXTask& task, double tNow, int32_t& row) {
    SchedulerFlags& flags = scheduler_.flags;
    task.setLastTimeExecuted(task.nextTime());
    task.setLastDateExecuted(std::floor(vb::Now()));
    flags.TaskStarted = true;
    const bool started = task.RunTask();
    if (!FindRow(&task, row)) return false;
    if (started) {
        SetItemCell(*scheduler_.objTaskGrid, view_, row, column::EventValue,
                    task.IsEvent() ? task.EventValue() : "Scheduled");
    } else {
        flags.TaskStarted = false;
        view_.PaintRow(row, RowState::Error);
    }
    AdvanceNextTime(task, tNow);
    WriteRunCells(task, row);
    return true;
}

int32_t SchedulerForm::NextTaskIndex(int32_t Index) {
    PriorityRepeat = 0;
    JXTasks& tasks = scheduler_.getJXTasks();
    const int32_t count = tasks.Count();
    const double dueBefore = DueBefore(WholeSecondNow());
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t candidate = Index + step > count ? Index + step - count : Index + step;
        if (CandidateFrom(tasks.Item(candidate)) < dueBefore) return candidate;
    }
    return Index;
}

int32_t SchedulerForm::NextTaskIndexAfterSweep(int32_t Index) {
    if (sweptCandidate_ || sweptCount_ != scheduler_.getJXTasks().Count() ||
        sweptDueBefore_ != DueBefore(WholeSecondNow())) {
        return NextTaskIndex(Index);
    }
    PriorityRepeat = 0;
    return Index;
}

void SchedulerForm::ForceRunTask() {
    CurrentTask = scheduler_.getJXTasks().ItemPtr(CurrentIndex);
    JXTask& task = *CurrentTask;
    executed_ = task.TaskExecuted.Subscribe([this] { CurrentTask_TaskExecuted(); });
    if (task.IsEvent()) task.setEventValue(kNeverOccurringValue);
    int32_t row = CurrentIndex;
    StartTask(task, WholeSecondNow(), row);
    executed_.Disconnect();
}

}  // namespace sched
