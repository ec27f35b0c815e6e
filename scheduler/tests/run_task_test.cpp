/*
 * Runs single tasks against a scripted runner and checks what RunTask returns and leaves behind.
 * For an event task it compares the watcher's value with the stored one and starts the program
 * only on a change. A successful start is what moves the stored value, the value file, the run
 * count and the log forward. The clock is fixed, so the dates and times written are known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/vb/DateTime.h"
#include "scheduler/testing/TaskWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

class RunTask : public ::testing::Test {
protected:
    void SetUp() override { vb::SetClockForTesting(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9)); }
    void TearDown() override { vb::ResetClockForTesting(); }

    // The task has "ABC" stored as its last value, so any other `watcherValue` counts as a change.
    // A false `status` means that the watcher has no current value.
    JXTask& EventTask(const std::string& name, const std::string& watcherValue, bool status = true) {
        JXTask& task = world.tasks.Add(name, 0, 0, "/bin/prog", "");
        task.setIsEvent(true);
        task.setEventValue("ABC");
        task.AddressObj()->EventValue = watcherValue;
        task.AddressObj()->EventStatus = status;
        // One counter serves all tasks of a test.
        task.TaskExecuted.Connect([this] { ++executed; });
        return task;
    }
    std::filesystem::path ValueFile(const std::string& name) const {
        return std::filesystem::path(files::ProgramDirectory()) / (name + ".jxs");
    }

    jxtest::TempFolder folder;
    schedtest::TaskWorld world;
    int executed = 0;
};

// " abc " equals the stored "ABC" once trimmed and put in capitals. Nothing to do is a success, so
// true alone does not mean that a program was started.
TEST_F(RunTask, UnchangedValueStartsNothing) {
    JXTask& task = EventTask("A", " abc ");
    EXPECT_TRUE(task.RunTask());
    EXPECT_FALSE(task.Status());
    EXPECT_TRUE(world.runner.Starts().empty());
    EXPECT_TRUE(world.logged.empty());
    EXPECT_EQ(task.TimesRun(), 0);
    EXPECT_EQ(executed, 0);
}

TEST_F(RunTask, NoCurrentValueFails) {
    EXPECT_FALSE(EventTask("A", "xyz", false).RunTask());
    JXTask& empty = EventTask("B", "");
    EXPECT_FALSE(empty.RunTask());
    EXPECT_FALSE(empty.Status());
    EXPECT_TRUE(world.runner.Starts().empty());
}

TEST_F(RunTask, ChangedValueStartsWritesAndLogs) {
    JXTask& task = EventTask("A", "xyz");
    ASSERT_TRUE(task.RunTask());
    std::string expected = "\"XYZ\",\"2024-03-05\",\"14:07:09\"\r\n\x1a";
    // The record has a fixed length: 32 bytes of text, line end and end mark, then 96 spaces up to
    // 128.
    expected.resize(128, ' ');
    EXPECT_EQ(files::ReadAllBytes(ValueFile("A").string()), expected);
    EXPECT_EQ(world.runner.Starts().size(), 1u);
    EXPECT_EQ(world.runner.Starts()[0].workingFolder, "/bin/");
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(task.TimesRun(), 1);
    EXPECT_EQ(task.EventValue(), "XYZ");
    EXPECT_EQ(task.EventDate(), "2024-03-05");
    EXPECT_EQ(task.EventTime(), "14:07:09");
    EXPECT_TRUE(task.Status());
    EXPECT_NE(task.ProcessHandle(), 0);
    EXPECT_EQ(task.ThreadHandle(), task.ProcessHandle());
    EXPECT_EQ(world.logged, std::vector<std::string>{"A"});
}

// Only the first start fails. As the stored value is still "ABC", the same "xyz" counts as a
// change again and the second call starts the program.
TEST_F(RunTask, FailedStartKeepsTheOldValueForTheNextTry) {
    JXTask& task = EventTask("A", "xyz");
    world.runner.FailNextStart("/bin/prog");
    EXPECT_FALSE(task.RunTask());
    EXPECT_EQ(task.EventValue(), "ABC");
    EXPECT_FALSE(task.Status());
    EXPECT_FALSE(std::filesystem::exists(ValueFile("A")));
    EXPECT_TRUE(world.logged.empty());
    EXPECT_TRUE(task.RunTask());
    EXPECT_EQ(task.EventValue(), "XYZ");
}

// The log throws when the program is already running. RunTask must still report success and keep
// the handle, or nobody would notice the program's end.
TEST_F(RunTask, LateErrorStillFollowsTheProgram) {
    world.services->logTaskMessage = [](JXTask&) { throw std::runtime_error("log down"); };
    JXTask& task = EventTask("A", "xyz");
    EXPECT_TRUE(task.RunTask());
    EXPECT_TRUE(task.Status());
    EXPECT_EQ(task.TimesRun(), 1);
    EXPECT_EQ(world.runner.OpenHandles(), 1);
}

// The program runs under each of these names, but no file is written, since the name would lead
// out of the folder or hold a separator or control character.
TEST_F(RunTask, UnsafeNameWritesNoValueFile) {
    for (const char* name : {"..", "../up", "a\\b", "tab\tname"}) {
        JXTask& task = EventTask(name, "xyz");
        EXPECT_TRUE(task.RunTask()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(files::ProgramDirectory()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "up.jxs"));
}

TEST_F(RunTask, TrimmedNameNamesTheValueFile) {
    EventTask("  Pump 2 ", "xyz").RunTask();
    EXPECT_TRUE(std::filesystem::exists(ValueFile("Pump 2")));
}

TEST_F(RunTask, FollowedUntilTheProgramEnds) {
    // The program lasts 300 seconds of the test clock, so moving that clock by 5 minutes ends it
    // without waiting.
    world.runner.Script("/bin/sched", 300);
    JXTask& task = world.tasks.Add("S", 0, 0, "/bin/sched", "");
    ASSERT_TRUE(task.RunTask());
    EXPECT_FALSE(task.TestExitCode());
    vb::SetClockForTesting(vb::Now() + vb::TimeSerial(0, 5, 0));
    EXPECT_TRUE(task.TestExitCode());
    // An ended program keeps its handle and the task its status until this call.
    task.CloseHandles();
    EXPECT_FALSE(task.Status());
    EXPECT_EQ(task.ProcessHandle(), 0);
    EXPECT_EQ(world.runner.OpenHandles(), 0);
}

}  // namespace
