/*
 * Drives the scheduler form one tick at a time, with a clock set by hand, a scripted program
 * runner and a grid that records what is written to it. A test adds tasks, shows the grid, moves
 * the clock and calls tmrScheduler_Timer itself; a tick notices ended programs, examines a task
 * and may start it. Results are read from the runner's starts, the grid rows and CurrentIndex.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/SchedulerForm.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;
using sched::RowState;

double TickMonday(int h, int m, int s) {
    return vb::DateSerial(2024, 3, 4) + vb::TimeSerial(h, m, s);
}

class Tick : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::UseManualClock(true);
        // One minute before the 08:00 start used by Scheduled, so tasks enabled now get 08:00
        // today as their next time.
        vb::SetClockForTesting(TickMonday(7, 59, 0));
    }
    void TearDown() override {
        // The hook from AtDoEvents captures the fixture, so it has to go before the fixture does.
        ui::RemoveHooks();
        vb::ResetClockForTesting();
        ui::headless::UseManualClock(false);
    }
    // Runs `action` at the n-th time the code lets events run (the tick's sweep is the first, the
    // condition test's first pause the second).
    void AtDoEvents(int n, std::function<void()> action) {
        ui::Hooks hooks;
        // The count lives in the lambda and starts at 0 with each installation; the equality test
        // runs the action once, and later pauses do nothing.
        hooks.doEvents = [this, n, action, calls = 0]() mutable {
            if (++calls == n) action();
        };
        ui::InstallHooks(hooks);
    }

    sched::JXScheduler& S() { return world.scheduler; }
    JXTask& Scheduled(const std::string& name, const std::string& program = "/bin/run") {
        JXTask& task =
            S().getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(0, 30, 0), program, "");
        task.setEndTime(1.0);
        for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
        // Enabling comes last because it works out the next time. The end of 1.0 and all seven
        // weekdays keep time range and weekday from blocking a run.
        task.setEnabled(true);
        return task;
    }
    JXTask& Event(const std::string& name, const std::string& watcherValue,
                  const std::string& program = "/bin/ev") {
        JXTask& task = Scheduled(name, program);
        task.setIsEvent(true);
        task.setEventValue("ABC");
        task.AddressObj()->EventValue = watcherValue;
        task.AddressObj()->EventStatus = !watcherValue.empty();
        return task;
    }
    // A condition "=" reference against the value the watcher holds (status True).
    static void WithCondition(JXTask& task, const std::string& reference, const std::string& watched) {
        task.setHasCondition(true);
        task.setCondition("=");
        task.setConditionValue(reference);
        task.AddressObj()->ConditionValue = watched;
        task.AddressObj()->ConditionStatus = true;
    }
    // The grid as start-up shows it.
    void ShowGrid() {
        // Call this after adding the tasks, since the rows are filled here. The first task is in
        // row 1, not row 0.
        S().objTaskGrid->setSelectedList();
        sched::Repaint_Status(grid, *S().objTaskGrid);
        sched::Load_GridINfo(S(), grid);
        grid.SelectCell(1, 1);
    }
    void At(int h, int m, int s) { vb::SetClockForTesting(TickMonday(h, m, s)); }
    int ColumnOf(int32_t item) { return S().objTaskGrid->getReportItems().Item(item).GridIndex + 1; }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingStatusGrid grid;
    // Members are built in the order declared, so the world and the grid exist before the form is
    // given them.
    sched::SchedulerForm form{S(), grid};
};

TEST_F(Tick, TasksDueTogetherStartInSuccessiveTicks) {
    world.runner.Script("/bin/run", 300);
    Scheduled("A");
    Scheduled("B");
    Scheduled("C");
    ShowGrid();
    At(8, 0, 0);
    std::vector<int> started;
    // All three are due at 08:00, but a tick starts just one of them. The clock stands still, so
    // the 300-second programs are all running afterwards.
    for (int tick = 0; tick < 3; ++tick) {
        form.tmrScheduler_Timer();
        started.push_back(static_cast<int>(world.runner.Starts().size()));
    }
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    for (int32_t row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid.rows[static_cast<size_t>(row)].state, RowState::Running) << row;
        EXPECT_EQ(grid.Cell(row, ColumnOf(12)), "08:30:00");
        EXPECT_EQ(grid.Cell(row, ColumnOf(14)), "08:00:00");
        EXPECT_EQ(grid.Cell(row, ColumnOf(11)), "1");
    }
    EXPECT_FALSE(S().flags.TickBusy);
    EXPECT_TRUE(form.tmrScheduler.Enabled());
}

TEST_F(Tick, SingleModeWaitsForTheFirstProgram) {
    world.runner.Script("/bin/run", 60);
    S().SingleMode = true;
    Scheduled("A");
    Scheduled("B");
    ShowGrid();
    At(8, 0, 0);
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    // A started at 08:00 for 60 seconds, so it has ended by 08:01. The tick that notices this does
    // not start B; the one after it does.
    At(8, 1, 0);
    form.tmrScheduler_Timer();  // sees A end: examines nothing
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    EXPECT_EQ(grid.rows[1].state, RowState::Waiting);
    EXPECT_FALSE(S().flags.TaskStarted);
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.Starts().size(), 2u);
    EXPECT_EQ(world.runner.Starts()[1].at, TickMonday(8, 1, 0));
}

TEST_F(Tick, HighPriorityTaskStaysForFiveExaminations) {
    world.runner.Script("/bin/ev", 3600);
    world.runner.Script("/bin/run", 3600);
    JXTask& h = Event("H", "new");
    h.setHighPriority(true);
    Scheduled("S");
    ShowGrid();
    At(8, 0, 0);
    form.tmrScheduler_Timer();
    ASSERT_EQ(world.runner.StartsOf("/bin/ev"), 1);
    EXPECT_TRUE(h.AddressObj()->HighPriority);
    // The clock stays at 08:00, so the hold is counted in ticks, not time. S is due throughout,
    // yet starts only in the sixth tick.
    for (int tick = 0; tick < 5; ++tick) {
        form.tmrScheduler_Timer();
        EXPECT_EQ(world.runner.StartsOf("/bin/run"), 0) << tick;
    }
    EXPECT_FALSE(h.AddressObj()->HighPriority);
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.StartsOf("/bin/run"), 1);
}

TEST_F(Tick, ForcedDisabledEventTaskStartsAndEndsGrey) {
    JXTask& task = Event("E", " abc ");
    task.setEnabled(false);
    ShowGrid();
    // A forced start needs neither the enabled flag nor a due time: the clock still reads 07:59.
    // The tick sets the number back to 0, so it works once.
    S().flags.ForceTaskIndex = 1;
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.StartsOf("/bin/ev"), 1);
    EXPECT_EQ(task.EventValue(), "ABC");
    EXPECT_EQ(S().flags.ForceTaskIndex, 0);
    form.tmrScheduler_Timer();  // the program has ended
    EXPECT_EQ(grid.rows[1].state, RowState::Disabled);
}

TEST_F(Tick, ForcedEventTaskWithoutValueShowsError) {
    JXTask& task = Event("E", "");
    ShowGrid();
    S().flags.ForceTaskIndex = 1;
    form.tmrScheduler_Timer();
    EXPECT_EQ(grid.rows[1].state, RowState::Error);
    // With no value to take over, the tick stores the reserved value in place of "ABC" and starts
    // nothing.
    EXPECT_EQ(task.EventValue(), sched::kNeverOccurringValue);
    EXPECT_FALSE(S().flags.TaskStarted);
}

TEST_F(Tick, UnmetConditionWaitsYellowThenRuns) {
    world.runner.Script("/bin/run", 300);
    JXTask& task = Scheduled("A");
    WithCondition(task, "RUN", "STOP");
    ShowGrid();
    At(8, 10, 0);
    form.tmrScheduler_Timer();
    EXPECT_EQ(grid.rows[1].state, RowState::Condition);
    // An unmet condition leaves the next time at 08:00, so the task stays due and can be tested
    // again at once instead of waiting for 08:30.
    EXPECT_EQ(task.nextTime(), TickMonday(8, 0, 0));
    EXPECT_TRUE(world.runner.Starts().empty());
    task.AddressObj()->ConditionValue = "run";
    At(8, 20, 0);
    grid.writes.clear();
    form.tmrScheduler_Timer();
    ASSERT_EQ(world.runner.Starts().size(), 1u);
    ASSERT_GE(grid.writes.size(), 2u);
    EXPECT_EQ(grid.writes[0], (std::pair<int32_t, std::string>{1, "Waiting"}));
    EXPECT_EQ(grid.writes[1], (std::pair<int32_t, std::string>{1, "Running"}));
    // The recorded time is the due time 08:00, not the 08:20 of the actual start; the next one is
    // the first half-hour step after 08:20.
    EXPECT_EQ(task.LastTimeExecuted(), TickMonday(8, 0, 0));
    EXPECT_EQ(sched::WholeSeconds(task.nextTime()), sched::WholeSeconds(TickMonday(8, 30, 0)));
}

TEST_F(Tick, ConditionWithoutValueShowsError) {
    JXTask& task = Scheduled("A");
    task.setHasCondition(true);
    task.setCondition("=");
    ShowGrid();
    At(8, 0, 0);
    form.tmrScheduler_Timer();
    EXPECT_EQ(grid.rows[1].state, RowState::Error);
    EXPECT_TRUE(world.runner.Starts().empty());
}

TEST_F(Tick, CellsOnlyForShownColumns) {
    auto& items = S().objTaskGrid->getReportItems();
    for (sched::ReportItem& item : items) item.Enabled = false;
    items.Item(1).Enabled = true;
    Scheduled("A");
    ShowGrid();
    At(8, 0, 0);
    grid.writes.clear();
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    // rfind with position 0 looks only at the start of the text, so entries beginning with "cell"
    // fail while state changes pass.
    for (const auto& [row, what] : grid.writes) EXPECT_EQ(what.rfind("cell", 0), std::string::npos) << what;
}

TEST_F(Tick, CurrentIndexBeyondCountStartsAtOne) {
    Scheduled("A");
    ShowGrid();
    form.CurrentIndex = 7;
    At(8, 0, 0);
    form.tmrScheduler_Timer();
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    EXPECT_EQ(form.CurrentIndex, 1);
}

TEST_F(Tick, NoCurrentCellStaysNone) {
    Scheduled("A");
    ShowGrid();
    grid.SelectCell(-1, -1);
    At(8, 0, 0);
    form.tmrScheduler_Timer();
    EXPECT_EQ(grid.currentRow, -1);
    EXPECT_EQ(grid.currentCol, -1);
}

TEST_F(Tick, TaskDeletedDuringConditionWritesNothingIntoTheNextRow) {
    WithCondition(Scheduled("A"), "1", "1");
    Scheduled("B");
    ShowGrid();
    At(8, 0, 0);
    // The confirmation deletes A while the condition test lets events run.
    AtDoEvents(2, [&] {
        // The tick is still working on A here. After the removal B moves up into row 1, so a late
        // write meant for A would land in B's row.
        S().getJXTasks().Remove(1);
        grid.rows.erase(grid.rows.begin() + 1);
    });
    grid.writes.clear();
    form.tmrScheduler_Timer();
    EXPECT_TRUE(world.runner.Starts().empty());
    EXPECT_EQ(S().getJXTasks().Count(), 1);
    EXPECT_TRUE(grid.writes.empty());
    EXPECT_EQ(grid.Cell(1, ColumnOf(1)), "B");
    EXPECT_FALSE(S().flags.TickBusy);
}

TEST_F(Tick, ShutdownChosenInsideTheTickRunsAfterIt) {
    WithCondition(Scheduled("A"), "1", "1");
    ShowGrid();
    At(8, 0, 0);
    bool shutDown = false;
    bool busyWhenRun = true;
    AtDoEvents(2, [&] {
        form.RequestShutdown([&] {
            busyWhenRun = S().flags.TickBusy;
            shutDown = true;
        });
        // The request arrives while the tick is busy, so it is only stored; the callback runs once
        // the tick has finished, and A is still started.
        EXPECT_FALSE(shutDown);
    });
    form.tmrScheduler_Timer();
    EXPECT_TRUE(shutDown);
    EXPECT_FALSE(busyWhenRun);
    EXPECT_TRUE(S().flags.ShutdownAcknowledged);
    EXPECT_FALSE(form.tmrScheduler.Enabled());
    EXPECT_EQ(world.runner.Starts().size(), 1u);
}

TEST_F(Tick, ClockSetBackAWeekGetsAFreshNextTime) {
    JXTask& task = Scheduled("A");
    ShowGrid();
    // Enabling a week ahead gives 11 March 09:30. Back on 4 March that would leave the task idle
    // for seven days, so the tick works out 09:30 today.
    vb::SetClockForTesting(TickMonday(9, 10, 0) + 7);
    task.setEnabled(true);
    const double far = task.nextTime();
    At(9, 10, 0);
    form.tmrScheduler_Timer();
    EXPECT_LT(task.nextTime(), far);
    EXPECT_EQ(sched::WholeSeconds(task.nextTime()), sched::WholeSeconds(TickMonday(9, 30, 0)));
}

TEST_F(Tick, NextTaskIndexCircular) {
    Scheduled("A");
    JXTask& b = Scheduled("B");
    JXTask& c = Event("C", "");
    At(7, 0, 0);
    // The search begins after the given position and wraps round. At 07:00 A is not due, so it
    // finds B, then C, an event task that needs no due time. With both disabled it comes back to
    // 2, where it began.
    b.setnextTime(TickMonday(6, 0, 0));
    EXPECT_EQ(form.NextTaskIndex(1), 2);
    b.setEnabled(false);
    EXPECT_EQ(form.NextTaskIndex(1), 3);
    c.setEnabled(false);
    EXPECT_EQ(form.NextTaskIndex(2), 2);
}

// After examining a task that is not due, the tick moves on to the next candidate: an enabled
// event task or an enabled task due by the present second, read when the tick moves on.
struct MoveOnCase {
    const char* name;
    int nextSecondsAfterEight;  // of the third task
    bool event;
    bool enabled;
    bool secondTurnsDuringTick;
    int32_t expectedIndex;
};

TEST_F(Tick, MovesOnToTheNextCandidate) {
    // The first and last cases share the next time 08:00:01; only the clock turning during the
    // tick makes the last one due. The event task is chosen although its own time is 09:00.
    const MoveOnCase cases[] = {
        {"none due stays", 1, false, true, false, 1},
        {"due task", 0, false, true, false, 3},
        {"event task", 3600, true, true, false, 3},
        {"disabled due task", 0, false, false, false, 1},
        {"due in the second the tick reaches", 1, false, true, true, 3},
    };
    for (const MoveOnCase& c : cases) {
        SCOPED_TRACE(c.name);
        S().getJXTasks().Clear();
        world.runner.Script("/bin/long", 300);
        bool turnSecond = false;
        // The runner's clock serves as a hook: when the tick asks about the running R, the
        // scheduler's clock moves to 08:00:01. Returning 0.0 keeps R's 300 seconds from passing.
        world.runner.UseClock([&] {
            if (turnSecond) At(8, 0, 1);
            return 0.0;
        });
        At(8, 0, 0);
        JXTask& examined = Scheduled("X");
        JXTask& running = Scheduled("R", "/bin/long");
        JXTask& third = c.event ? Event("Y", "") : Scheduled("Y");
        ShowGrid();
        ASSERT_TRUE(running.RunTask());
        third.setEnabled(c.enabled);
        // Next times are set after enabling, since enabling works them out anew and would
        // overwrite them.
        examined.setnextTime(TickMonday(9, 0, 0));
        running.setnextTime(TickMonday(9, 0, 0));
        third.setnextTime(TickMonday(8, 0, 0) + c.nextSecondsAfterEight / 86400.0);
        turnSecond = c.secondTurnsDuringTick;
        form.CurrentIndex = 1;
        form.tmrScheduler_Timer();
        EXPECT_EQ(world.runner.StartsOf("/bin/run"), 0);
        EXPECT_EQ(form.CurrentIndex, c.expectedIndex);
        running.CloseHandles();
    }
}

}  // namespace
