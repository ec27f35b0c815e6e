/*
 * Checks the status grid of the scheduler: its heading, one row per task, the enable box, the
 * update after an edit and the balloon text. Show selects the columns, paints the heading and then
 * loads the rows, and the tests read the result from a recording grid. The enable box is also
 * followed into the schedule file, since a click saves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;
using sched::RowState;

class StatusGrid : public ::testing::Test {
protected:
    // One hour before the start time of the tasks, so an enabled one is waiting and its next time
    // is 08:00:00.
    void SetUp() override { vb::SetClockForTesting(vb::DateSerial(2024, 3, 4) + vb::TimeSerial(7, 0, 0)); }
    void TearDown() override { vb::ResetClockForTesting(); }

    sched::JXScheduler& S() { return world.scheduler; }
    void Show() {
        S().objTaskGrid->setSelectedList();
        sched::Repaint_Status(grid, *S().objTaskGrid);
        sched::Load_GridINfo(S(), grid);
    }
    // Every task gets the event value V1, also those that are no events, so that a test can tell
    // whether a row shows it. A task stays disabled until a test enables it.
    JXTask& Add(const std::string& name, bool event = false, bool downtime = false) {
        JXTask& task =
            S().getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(1, 0, 0), "/bin/x", "");
        task.setIsEvent(event);
        task.setIsDowntime(downtime);
        task.setEventValue("V1");
        return task;
    }
    // The added 1 steps over the Task Type column, which stands before the chosen ones.
    int ColumnOf(int32_t item) { return S().objTaskGrid->getReportItems().Item(item).GridIndex + 1; }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingStatusGrid grid;
};

TEST_F(StatusGrid, EmptyScheduleHasTheHeaderOnly) {
    Show();
    ASSERT_EQ(grid.Rows(), 1);
    ASSERT_EQ(grid.rows[0].cells.size(), 25u);
    EXPECT_EQ(grid.rows[0].cells[1], "Task Type");
    EXPECT_EQ(grid.rows[0].cells[2], "Task Name");
    EXPECT_EQ(grid.rows[0].cells[24], "Condition Value");
}

// A task that is both event and downtime shows as Downtime. Each row carries the index of its task
// as row data. In the column of item 4 a scheduled task shows the word Scheduled instead of its
// stored V1. After loading, the last row is the current one.
TEST_F(StatusGrid, RowsCarryTypeDataTickAndColours) {
    Add("S").setEnabled(true);
    Add("E", true);
    Add("D", true, true);
    Show();
    ASSERT_EQ(grid.Rows(), 4);
    const std::vector<std::string> types = {"Scheduled", "Event", "Downtime"};
    for (int32_t row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid.Cell(row, 1), types[static_cast<size_t>(row - 1)]);
        EXPECT_EQ(grid.RowData(row), row);
    }
    EXPECT_EQ(grid.Cell(1, ColumnOf(4)), "Scheduled");
    EXPECT_EQ(grid.Cell(2, ColumnOf(4)), "V1");
    EXPECT_TRUE(grid.rows[1].checked);
    EXPECT_EQ(grid.rows[1].state, RowState::Waiting);
    EXPECT_FALSE(grid.rows[2].checked);
    EXPECT_EQ(grid.rows[2].state, RowState::Disabled);
    EXPECT_EQ(grid.currentRow, 3);
    EXPECT_EQ(grid.currentCol, 1);
}

// Each toggle changes the task, its row and the saved file together. While the task is disabled,
// the column of the next time reads Disabled; enabling it again brings back 08:00:00.
TEST_F(StatusGrid, CheckBoxClickTogglesAndSaves) {
    Add("S").setEnabled(true);
    Show();
    sched::ToggleTaskEnabled(S(), grid, 1);
    EXPECT_FALSE(S().getJXTasks().Item(1).Enabled());
    EXPECT_EQ(grid.rows[1].state, RowState::Disabled);
    EXPECT_FALSE(grid.rows[1].checked);
    EXPECT_EQ(grid.Cell(1, ColumnOf(12)), "Disabled");
    EXPECT_NE(files::ReadAllBytes(S().Filename).find("   Enabled                   = False"),
              std::string::npos);
    sched::ToggleTaskEnabled(S(), grid, 1);
    EXPECT_EQ(grid.rows[1].state, RowState::Waiting);
    EXPECT_EQ(grid.Cell(1, ColumnOf(12)), "08:00:00");
    EXPECT_NE(files::ReadAllBytes(S().Filename).find("   Enabled                   = True"),
              std::string::npos);
}

TEST_F(StatusGrid, EditUpdateTouchesOnlyItsRow) {
    Add("A");
    Add("B");
    Show();
    // Forgets the writes made by Show, so that the loop below sees those of the update only.
    grid.writes.clear();
    grid.SelectCell(1, 1);
    JXTask& b = S().getJXTasks().Item(2);
    b.setTaskName("B2");
    sched::EditUpdateGrid(S(), grid, b, 2);
    for (const auto& [row, what] : grid.writes) EXPECT_EQ(row, 2) << what;
    EXPECT_EQ(grid.Cell(2, ColumnOf(1)), "B2");
    // The update writes the stored event value, whereas loading shows Scheduled for a task of this
    // kind.
    EXPECT_EQ(grid.Cell(2, ColumnOf(4)), "V1");
    EXPECT_EQ(grid.currentRow, 1);
}

// Start and end date appear as plain serial numbers, not as formatted dates. Show option 3 reads
// Maximized; with 7 the entry is left out altogether. A daily task shows Daily even though its
// interval of one hour is still stored.
TEST_F(StatusGrid, BalloonTextOfAnEventTaskWithDates) {
    JXTask& task = Add("Ev", true);
    task.setEventAddress("DDE:S|T!X");
    task.setUseDates(true);
    task.setStartDate(38353);
    task.setEndDate(38353.5);
    task.setShowOption(3);
    task.setWeekdays(2, true);
    task.setComments("note");
    EXPECT_EQ(sched::Task_TipText(task),
              "TaskName: Ev\r\nStart Time: 08:00:00\r\nEnd Time: 00:00:00\r\nInterval: 01:00:00\r\n"
              "Event Address: DDE:S|T!X\r\nEvent Value: V1\r\nHigh Priority: False\r\nexecutable:/bin/x\r\n"
              "Start Date: 38353\r\nEnd Date: 38353.5\r\nRun Mode: Normal\r\nShow Option: Maximized\r\n"
              "Weekdays: Mon\r\nComments: note");
    task.setShowOption(7);
    task.setIsDaily(true);
    const std::string text = sched::Task_TipText(task);
    EXPECT_EQ(text.find("Show Option"), std::string::npos);
    EXPECT_NE(text.find("Interval: Daily"), std::string::npos);
}

}  // namespace
