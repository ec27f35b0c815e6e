// The scheduler's costs, each as a ratio against a baseline timed in the same iterations: one
// examining tick over 5,000 enabled tasks, 1,000 of them running, against a plain loop that reads
// each task's Status and asks the runner about each running one; and filling the status grid with
// 2,000 tasks of 23 columns against adding the same rows plainly with one fitting at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioCompare.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "scheduler/ComServerClient.h"
#include "scheduler/SchedulerForm.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/qt/GridViews.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "scheduler/testing/RecordingStatusGrid.h"

namespace {

QApplication& App() {
    return jxbench::OffscreenApp();
}
using jxbench::Compare;

struct Schedule {
    explicit Schedule(int tasks, int running = 0) {
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 4) + vb::TimeSerial(9, 0, 0));
        runner.Script("/bin/long", std::nullopt);
        for (int i = 1; i <= tasks; ++i) {
            sched::JXTask& task =
                scheduler.getJXTasks().Add("Task" + std::to_string(i), vb::TimeSerial(8, 0, 0),
                                           vb::TimeSerial(0, 30, 0), "/bin/long", "comment");
            task.setEndTime(1.0);
            task.setParameters("-n %TASKNAME% --at=%RUNTIME%");
            for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
            task.setEnabled(true);
            if (i <= running) task.RunTask();
            task.setnextTime(vb::DateSerial(2024, 3, 5));  // none due: each tick examines one task
        }
        scheduler.objTaskGrid->setSelectedList();
    }
    schedtest::FakeProcessRunner runner;
    sched::JXScheduler scheduler{runner, [] { return std::make_unique<sched::ComServerClient>(); }};
};

// Ratio target: within 2.
void BM_ExaminingTick(benchmark::State& state) {
    Schedule schedule(5000, 1000);
    schedtest::RecordingStatusGrid grid;
    sched::Repaint_Status(grid, *schedule.scheduler.objTaskGrid);
    for (int i = 0; i < 5000; ++i) grid.AddRow("\tScheduled");
    sched::SchedulerForm form(schedule.scheduler, grid);
    int running = 0;
    Compare(
        state,
        [&] {
            running = 0;
            for (sched::JXTask& task : schedule.scheduler.getJXTasks()) {
                if (task.Status()) running += schedule.runner.HasEnded(task.ProcessHandle()) ? 0 : 1;
            }
            benchmark::DoNotOptimize(running);
        },
        [&] { form.tmrScheduler_Timer(); });
    state.counters["running"] = running;
}
BENCHMARK(BM_ExaminingTick)->Unit(benchmark::kMillisecond);

// Ratio target: within 3.
void BM_LoadGridInfo(benchmark::State& state) {
    App();
    Schedule schedule(2000);
    jxgrid::Grid plain;
    jxgrid::Grid grid;
    sched::qt::StatusGrid view(grid);
    std::vector<std::string> rows;
    for (const sched::JXTask& task : schedule.scheduler.getJXTasks()) {
        std::vector<std::string> cells = {"", sched::TaskTypeText(task)};
        for (int32_t item = 1; item <= 23; ++item) cells.push_back(sched::TaskColumnText(task, item));
        rows.push_back(vb::Join(cells, "\t"));
    }
    Compare(
        state,
        [&] {
            plain.Model().SetRows(1);
            plain.Model().SetCols(25);
            for (const std::string& row : rows) plain.AddItem(row);
            plain.AutoSize(0, 24, true, 15);
        },
        [&] {
            sched::Repaint_Status(view, *schedule.scheduler.objTaskGrid);
            sched::Load_GridINfo(schedule.scheduler, view);
        });
}
BENCHMARK(BM_LoadGridInfo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
