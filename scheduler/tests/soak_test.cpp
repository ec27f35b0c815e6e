/*
 * Runs the whole scheduler through simulated days, one second at a time, and checks which tasks
 * started and when. Soak wires the scheduler, its form and the event watcher to a lockstep clock,
 * a fake process runner and recording grids. Tasks are added first, then Begin enables them and
 * loads the windows, then RunUntil steps the clock and carries out timed actions such as value
 * file changes and clock jumps. Each start is noted with its due time and its actual time, and the
 * tests judge the run from that list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/ComServerClient.h"
#include "scheduler/EventWatcher.h"
#include "scheduler/SchedulerForm.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "scheduler/testing/LockstepClock.h"
#include "scheduler/testing/RecordingLogGrid.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

// Day 0 is Monday, 4 March 2024, which matters for tasks that run on weekdays only. DateSerial
// carries days over month ends, so day -28 is 5 February, again a Monday.
double At(int day, int h, int m, int s = 0) {
    return vb::DateSerial(2024, 3, 4 + day) + vb::TimeSerial(h, m, s);
}
double T(int h, int m) {
    return vb::TimeSerial(h, m, 0);
}

struct Soak {
    explicit Soak(double start) : clock(start) {
        ui::headless::SetQuiet(true);
        scheduler.logView = &log;
        scheduler.SetDefaults();
        scheduler.TimerInterval = 1000;
        scheduler.LogToFile = true;
        scheduler.LogFilePath = (folder / "soak.log").string();
        // Programs run for their time whatever the wall clock does.
        runner.UseClock([] { return static_cast<double>(ui::TickCount()) / 1000.0; });
    }
    // The program path is made from the name, so Script("/bin/A", ...) applies to task A. Weekday
    // 1 is Sunday; weekdaysOnly leaves 2 to 6, Monday to Friday.
    JXTask& Task(const std::string& name, double start, double end, double interval,
                 bool weekdaysOnly = false) {
        JXTask& task = scheduler.getJXTasks().Add(name, start, interval, "/bin/" + name, "");
        task.setEndTime(end);
        for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, !weekdaysOnly || (d >= 2 && d <= 6));
        return task;
    }
    // Date and time in the record are constant, so writing the same value again gives the same
    // bytes.
    void ValueFile(const std::string& name, const std::string& value) {
        folder.Write(name, "\"" + value + "\",\"2024-03-04\",\"00:00:00\"\r\n");
    }
    // Call it once, after the last task is added: only tasks in the list at this point are enabled
    // and recorded. The column selections come before the repaint that uses them.
    void Begin() {
        for (JXTask& task : scheduler.getJXTasks()) {
            task.setEnabled(true);
            task.TaskExecuted.Connect([this, &task] {
                starts.push_back({task.TaskName(), task.LastTimeExecuted(), clock.Now()});
            });
        }
        scheduler.objReport->setSelectedList();
        scheduler.objTaskGrid->setSelectedList();
        sched::Repaint_Status(grid, *scheduler.objTaskGrid);
        sched::Load_GridINfo(scheduler, grid);
        form.Load();
        watcher.Load(scheduler.TimerInterval);
    }
    // Runs second by second up to `until`; `at` holds actions for given moments.
    void RunUntil(double until, std::map<double, std::function<void()>>& at) {
        // The limits are wall clock times, so a jump made by an action counts at once. The 1e-9 of
        // a day, under 0.1 ms, absorbs rounding in the time sums.
        while (clock.Now() < until - 1e-9) {
            for (auto it = at.begin(); it != at.end() && it->first <= clock.Now() + 1e-9;) {
                it->second();
                // An action is erased once it has run, so setting the clock back does not repeat
                // it.
                it = at.erase(it);
            }
            clock.Step(1000);
        }
    }
    int RunsOf(const std::string& name) const {
        int count = 0;
        for (const auto& start : starts) count += start.task == name ? 1 : 0;
        return count;
    }

    // `due` is the task's LastTimeExecuted when it signals the start; `at` is the wall clock at
    // that moment.
    struct Start {
        std::string task;
        double due;
        double at;
    };
    // The order of these members matters: the scheduler is built on the runner, and the form and
    // watcher on the scheduler, so each must be constructed later and destroyed earlier than what
    // it uses.
    jxtest::TempFolder folder;
    schedtest::LockstepClock clock;
    schedtest::FakeProcessRunner runner;
    schedtest::RecordingLogGrid log;
    schedtest::RecordingStatusGrid grid;
    sched::JXScheduler scheduler{runner, [] { return std::make_unique<sched::ComServerClient>(); }};
    sched::SchedulerForm form{scheduler, grid};
    sched::frmEventHandler watcher{scheduler.flags, scheduler.getJXTasks(), scheduler.getTaskAddresses(),
                                   [this] { return scheduler.SingleMode; },
                                   std::make_unique<sched::ComServerClient>()};
    std::vector<Start> starts;
};

// Counts from `from` up to but not including `to`, so a start at midnight belongs to one day only.
int RunsBetween(const Soak& soak, const std::string& name, double from, double to) {
    int count = 0;
    for (const auto& start : soak.starts)
        count += start.task == name && start.at >= from && start.at < to ? 1 : 0;
    return count;
}

TEST(Soak, ThreeDaysWithAJumpAndAStepBack) {
    Soak soak(At(0, 0, 0));
    soak.runner.Script("/bin/A", 300);
    // No run time: this program never ends by itself.
    soak.runner.Script("/bin/E", std::nullopt);
    // The window closes five minutes after the last due time: with five tasks examined in turn, a
    // due time on the window's last second would be examined only after the window closed.
    soak.Task("A", T(8, 0), T(17, 5), T(0, 30), true);
    JXTask& b = soak.Task("B", T(6, 15), T(23, 0), 1.0);
    b.setIsDaily(true);
    JXTask& c = soak.Task("C", 0, 1.0, 0);
    c.setIsEvent(true);
    c.setEventAddress((soak.folder / "c.io").string());
    JXTask& d = soak.Task("D", 0, 1.0, T(0, 5));
    d.setHasCondition(true);
    d.setCondition("=");
    d.setConditionValue("RUN");
    d.setConditionAddress((soak.folder / "d.io").string());
    soak.Task("E", 0, 1.0, T(0, 10));
    soak.ValueFile("c.io", "idle");
    soak.ValueFile("d.io", "STOP");
    soak.Begin();

    std::map<double, std::function<void()>> at = {
        {At(0, 9, 0), [&] { soak.ValueFile("c.io", "abc"); }},
        {At(0, 10, 0),
         [&] {
             soak.ValueFile("c.io", "Abc");
             soak.ValueFile("d.io", "RUN");
         }},
        {At(0, 10, 29), [&] { soak.ValueFile("d.io", "STOP"); }},
        {At(1, 9, 10),
         [&] {
             // Jumps from 09:10 to 12:20, past the due times of A from 09:30 to 12:00.
             soak.clock.SetWallClock(At(1, 12, 20));
             soak.ValueFile("c.io", "xyz");
         }},
        {At(1, 12, 20, 1), [&] { soak.ValueFile("c.io", "xyz"); }},
        {At(2, 13, 5), [&] { soak.clock.SetWallClock(At(2, 12, 5)); }},
    };
    soak.RunUntil(At(3, 0, 0), at);

    // 08:00 to 17:00 every half hour makes 19 starts. On the second day there are 3 before the
    // jump, 1 to catch up and 10 from 12:30 on, 14 in all. On the third day the hour lived twice
    // adds none.
    EXPECT_EQ(RunsBetween(soak, "A", At(0, 0, 0), At(1, 0, 0)), 19);
    EXPECT_EQ(RunsBetween(soak, "A", At(1, 0, 0), At(2, 0, 0)), 14);
    EXPECT_EQ(RunsBetween(soak, "A", At(2, 0, 0), At(3, 0, 0)), 19);
    EXPECT_EQ(soak.RunsOf("B"), 3);
    // The starts are for abc, Abc and xyz: a change of case counts as a change, while the first
    // value and the rewritten xyz do not.
    EXPECT_EQ(soak.RunsOf("C"), 3);
    // One overdue start when the value turns to RUN at 10:00, then 10:05 to 10:25; STOP arrives
    // before 10:30.
    EXPECT_EQ(soak.RunsOf("D"), 6);
    // Due every ten minutes, but its first run never ends, so it is not started again.
    EXPECT_EQ(soak.RunsOf("E"), 1);
    for (const auto& start : soak.starts) {
        if (start.task == "D" && start.due == At(0, 0, 5)) {
            EXPECT_GE(start.at, At(0, 10, 0));
        }
        if (start.task == "A" && start.at >= At(1, 12, 20) && start.at < At(1, 12, 21)) {
            // The catch-up start carries the first due time that was missed, not the latest.
            EXPECT_EQ(sched::WholeSeconds(start.due), sched::WholeSeconds(At(1, 9, 30)));
        }
        if (start.task != "A" && start.task != "B") continue;
        const bool afterJump = start.at >= At(1, 12, 20) && start.at < At(1, 12, 21);
        // A due time left over from the evening before is due when the window opens.
        const double opened =
            std::max(start.due, std::floor(start.at) + (start.task == "A" ? T(8, 0) : T(6, 15)));
        if (!afterJump) {
            EXPECT_LE(start.at - opened, 10.0 / 86400) << start.task << " " << start.at;
        }
    }
    std::vector<double> dueOfA;
    for (const auto& start : soak.starts) {
        if (start.task == "A") dueOfA.push_back(start.due);
    }
    for (size_t i = 1; i < dueOfA.size(); ++i) EXPECT_NE(dueOfA[i], dueOfA[i - 1]);  // nothing repeated
    EXPECT_EQ(soak.grid.rows[5].state, sched::RowState::Running);
    const std::string logText = files::ReadAllBytes(soak.scheduler.LogFilePath);
    size_t records = 0;
    for (size_t pos = logText.find("\r\n\r\n"); pos != std::string::npos;
         pos = logText.find("\r\n\r\n", pos + 4))
        ++records;
    // One record per start: 19 + 14 + 19 for A, 3 for B, 3 for C, 6 for D and 1 for E.
    EXPECT_EQ(records, 65u);
    EXPECT_LE(soak.log.Rows() - 1, soak.scheduler.LogViewMax);
    EXPECT_EQ(soak.runner.OpenHandles(), 1);
}

// The next due time, 09:30 on 4 March, lies four weeks ahead once the clock is set back. The task
// must not wait for it: the first start after the change is due at 09:30 on the new date.
TEST(Soak, ClockSetBackFourWeeks) {
    Soak soak(At(0, 7, 0));
    soak.runner.Script("/bin/A", 300);
    soak.Task("A", T(8, 0), T(17, 0), T(0, 30), true);
    soak.Begin();
    std::map<double, std::function<void()>> none;
    soak.RunUntil(At(0, 9, 5), none);
    soak.clock.SetWallClock(At(-28, 9, 5));
    const size_t before = soak.starts.size();
    soak.RunUntil(At(-28, 9, 40), none);
    // Also guards the index below, which would be out of range without a new start.
    ASSERT_GT(soak.starts.size(), before);
    EXPECT_EQ(sched::WholeSeconds(soak.starts[before].due), sched::WholeSeconds(At(-28, 9, 30)));
}

}  // namespace
