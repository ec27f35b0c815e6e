// The confirmed deletion of a task against the recording status grid and real value files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/TaskDeletion.h"
#include "scheduler/ValueFile.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

// Gives each test a scheduler, a recording grid and a folder whose value files really exist, so
// that a deletion can be followed in the task list, the grid and on disk.
class TaskDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Must come before AddTasks, because the rows are added for the columns selected here.
        world.scheduler.objTaskGrid->setSelectedList();
    }
    // Makes three things per task that a deletion has to deal with: the list entry, the grid row
    // and the value file. Task i gets index i and row i.
    void AddTasks(int count) {
        for (int i = 1; i <= count; ++i) {
            JXTask& task = world.scheduler.getJXTasks().Add("Task" + std::to_string(i), 0, 0, "", "");
            sched::Add2Grid(world.scheduler, grid, task);
            folder.Write("program/Task" + std::to_string(i) + ".jxs", "x");
        }
    }
    // The deletion is given the task itself and not its index, which may have changed by the time
    // the user confirms.
    std::weak_ptr<JXTask> Ptr(int32_t index) { return world.scheduler.getJXTasks().ItemPtr(index); }
    bool ValueFileExists(const std::string& name) { return files::exists(*sched::ValueFilePath(name)); }
    // Starts at row 1 to pass over the heading; column 2 holds the task name.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int32_t row = 1; row < grid.Rows(); ++row) names.push_back(grid.Cell(row, 2));
        return names;
    }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingStatusGrid grid;
};

// Task4 and Task5 move up and their row data is renumbered to 3 and 4, so a row still leads to the
// right index. The selection goes to the row above the deleted one.
TEST_F(TaskDeletion, ThirdOfFiveMovesTheRowsBelowUp) {
    AddTasks(5);
    world.scheduler.WriteTaskFile();
    const std::string before = files::ReadAllBytes(world.scheduler.Filename);
    // Fetched beforehand, since the task can no longer be reached through the list after the
    // deletion.
    const auto address = world.scheduler.getJXTasks().Item(3).AddressObj();
    ASSERT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, Ptr(3)));
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 4);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Task1", "Task2", "Task4", "Task5"}));
    EXPECT_EQ(grid.RowData(3), 3);
    EXPECT_EQ(grid.RowData(4), 4);
    EXPECT_EQ(grid.currentRow, 2);
    EXPECT_EQ(grid.currentCol, 1);
    EXPECT_FALSE(ValueFileExists("Task3"));
    EXPECT_TRUE(ValueFileExists("Task4"));
    // The deletion only marks the address and raises the pending flag. It does not write the
    // schedule file, whose bytes stay the same.
    EXPECT_TRUE(address->Delete);
    EXPECT_TRUE(world.scheduler.flags.DeletePending);
    EXPECT_EQ(files::ReadAllBytes(world.scheduler.Filename), before);
}

TEST_F(TaskDeletion, OnlyTaskLeavesTheHeading) {
    AddTasks(1);
    ASSERT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, Ptr(1)));
    EXPECT_EQ(grid.Rows(), 1);
    // With no task row left there is no current row either.
    EXPECT_EQ(grid.currentRow, -1);
    EXPECT_FALSE(ValueFileExists("Task1"));
    EXPECT_TRUE(world.scheduler.flags.DeletePending);
}

TEST_F(TaskDeletion, MissingValueFileIsNoError) {
    AddTasks(2);
    std::filesystem::remove(folder / "program/Task2.jxs");
    EXPECT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, Ptr(2)));
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Task1"});
}

// After the first deletion the third task sits at index 2. Going by the old index 3 would miss it,
// and Task2 has to survive.
TEST_F(TaskDeletion, FollowsItsTaskWhenTheListChangedMeanwhile) {
    AddTasks(3);
    const std::weak_ptr<JXTask> third = Ptr(3);
    ASSERT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, Ptr(1)));
    ASSERT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, third));
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Task2"});
    EXPECT_EQ(world.scheduler.getJXTasks().Item(1).TaskName(), "Task2");
    EXPECT_TRUE(ValueFileExists("Task2"));
}

TEST_F(TaskDeletion, GoneTaskChangesNothing) {
    AddTasks(2);
    const std::weak_ptr<JXTask> second = Ptr(2);
    ASSERT_TRUE(sched::DeleteConfirmedTask(world.scheduler, grid, second));
    // Cleared so that the second call can be seen not to set it again.
    world.scheduler.flags.DeletePending = false;
    EXPECT_FALSE(sched::DeleteConfirmedTask(world.scheduler, grid, second));
    EXPECT_FALSE(world.scheduler.flags.DeletePending);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Task1"});
}

}  // namespace
