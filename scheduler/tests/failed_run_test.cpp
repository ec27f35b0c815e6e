// Programs that fail or are killed, run for real: the status grid shows the error and the log says
// which task, which status and what the program wrote to standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/ComServerClient.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/RealProcessRunner.h"
#include "scheduler/SchedulerForm.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/testing/RecordingLogGrid.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "testing/TempFolder.h"

namespace {

using sched::RowState;

// Compared with the `back` value of the log row that reports a failed program.
constexpr uint32_t kErrorBack = 192;

// 4 March 2024 at the given time. A date counts whole days and a time is a fraction of one, so
// their sum is a single moment: 8:00 adds 8/24.
double Monday(int h, int m, int s) {
    return vb::DateSerial(2024, 3, 4) + vb::TimeSerial(h, m, s);
}

// Only the clock is set by hand here; the programs run in real time. That is why the tests tick
// the form and sleep between ticks instead of moving the clock on.
class FailedRun : public ::testing::Test {
protected:
    // The clock starts a minute before the tasks are due, so nothing starts while the grid is
    // being filled. The log file settings come after SetDefaults so that no default can replace
    // them.
    void SetUp() override {
        vb::SetClockForTesting(Monday(7, 59, 0));
        scheduler.logView = &log;
        scheduler.SetDefaults();
        scheduler.LogToFile = true;
        scheduler.LogFilePath = (folder / "JXScheduler.LOG").string();
    }
    void TearDown() override { vb::ResetClockForTesting(); }

    // A program of the test: a shell script with that body.
    std::string Program(const std::string& name, const std::string& body) {
        const auto path = folder.Write(name, "#!/bin/sh\n" + body + "\n");
        // The script is started directly as a program, so it needs the execute bit as well as its
        // first line.
        chmod(path.c_str(), 0755);
        return path.string();
    }
    void Task(const std::string& name, const std::string& program) {
        // Due at 8:00 and then every half hour on all seven days, until the end time 1.0, a whole
        // day.
        sched::JXTask& task =
            scheduler.getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(0, 30, 0), program, "");
        task.setEndTime(1.0);
        for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
        task.setEnabled(true);
    }
    // Ticks until no started program runs any more.
    void RunToTheEnd() {
        scheduler.objTaskGrid->setSelectedList();
        sched::Repaint_Status(grid, *scheduler.objTaskGrid);
        sched::Load_GridINfo(scheduler, grid);
        vb::SetClockForTesting(Monday(8, 0, 0));
        // Bounded so that a hanging program fails the test: 2000 rounds with 2 ms of sleep are at
        // least 4 seconds.
        for (int i = 0; i < 2000; ++i) {
            form.tmrScheduler_Timer();
            // Nothing is followed before the first start either, so the first five ticks (i from 0
            // to 4) never count as the end.
            if (runner.Followed() == 0 && !scheduler.flags.TaskStarted && i > 4) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // FAIL leaves only this method; the calling test goes on to its own checks.
        FAIL() << "the programs did not end";
    }
    // The log window's row that names the task.
    const schedtest::RecordingLogGrid::Row* LogRowOf(const std::string& task) const {
        // Returns the first match, or nullptr when the task was not logged. The size check keeps
        // short rows from being read at cell 2.
        for (const auto& row : log.rows)
            if (row.cells.size() >= 3 && row.cells[2].starts_with(task + " - ")) return &row;
        return nullptr;
    }

    jxtest::TempFolder folder;
    sched::RealProcessRunner runner;
    schedtest::RecordingLogGrid log;
    // Built from `runner`, as `form` is from `scheduler` and `grid`, so the order of these members
    // matters.
    sched::JXScheduler scheduler{runner, [] { return std::make_unique<sched::ComServerClient>(); }};
    schedtest::RecordingStatusGrid grid;
    sched::SchedulerForm form{scheduler, grid};
};

TEST_F(FailedRun, ProgramsThatFailOrAreKilledShowAsErrorsWithTheirStatusAndMessage) {
    const struct Case {
        const char* task;
        std::string body;
        RowState row;
        const char* logged;  // what the error row says after the program's path; "" none
    } cases[] = {
        {"Fails", "echo 'No such application: /data/line1' >&2\necho 'second line' >&2\nexit 3",
         RowState::Error, " ended with exit status 3: No such application: /data/line1"},
        {"Killed", "echo 'about to go' >&2\nkill -9 $$", RowState::Error,
         " was ended by signal 9 (exit status 137): about to go"},
        {"Works", "echo 'a warning only' >&2\nexit 0", RowState::Waiting, ""},
    };
    // All programs are added before the first tick, so they become due together and their messages
    // must not be mixed up.
    for (const Case& c : cases) Task(c.task, Program(std::string(c.task) + ".sh", c.body));
    RunToTheEnd();
    const std::string logFile = folder.Read("JXScheduler.LOG");

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The first task is in grid row 1, so case i is found in row i + 1.
        EXPECT_EQ(grid.rows[i + 1].state, c.row) << c.task;
        const auto* row = LogRowOf(c.task);
        // An empty text means that exit status 0 must leave no row, even though the program wrote
        // to standard error.
        if (!*c.logged) {
            EXPECT_EQ(row, nullptr) << c.task;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.task;
        const std::string expected =
            std::string(c.task) + " - " + (folder / (std::string(c.task) + ".sh")).string() + c.logged;
        EXPECT_EQ(row->cells[2], expected);
        EXPECT_EQ(row->back, kErrorBack) << c.task;
        // In the file the same text follows a tab and ends its line with CR LF.
        EXPECT_NE(logFile.find("\t" + expected + "\r\n"), std::string::npos) << logFile;
    }
    // The last lines stay with the task for its log entry.
    EXPECT_EQ(scheduler.getJXTasks().Item(1).LastErrorLines(),
              (std::vector<std::string>{"No such application: /data/line1", "second line"}));
}

}  // namespace
