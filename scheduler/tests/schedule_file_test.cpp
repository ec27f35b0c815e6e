/*
 * Writes the schedule file through JXScheduler, reads it back and compares text, objects, message
 * boxes and log rows. A reload builds a whole new scheduler, so what it holds afterwards comes
 * from the file or from defaults, not from the objects that were written. Other tests hand in text
 * of their own to check how incomplete, older or wrongly owned files are taken. Clock and dialogs
 * are replaced, and the files are kept in a temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

// The folder is declared before `world`, so it exists when the scheduler is made and is removed
// after it.
class ScheduleFile : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 4) + vb::TimeSerial(7, 0, 0));
    }
    void TearDown() override {
        vb::ResetClockForTesting();
        ui::headless::Clear();
    }

    // Fetched anew for each use, because Reload replaces the world and leaves earlier references
    // to it or its tasks dangling.
    sched::JXScheduler& S() { return world->scheduler; }
    std::string FileText() const { return files::ReadAllBytes(world->scheduler.Filename); }
    void WriteSchedule(const std::string& text) { folder.Write("program/JXSchedule.ijx", text); }
    // A fresh scheduler that reads the file.
    void Reload() {
        // The new world is complete before the assignment destroys the old one, so for a moment
        // both exist.
        world = std::make_unique<schedtest::SchedulerWorld>();
        S().LoadScheduleFile();
    }
    // Counts since the last Clear, so a loop over cases has to clear the log for each of them.
    int MessagesShown() const {
        int count = 0;
        for (const ui::Shown& shown : ui::headless::Log()) count += shown.kind == "MsgBox" ? 1 : 0;
        return count;
    }
    // Leaves the scheduled task as item 1, the event task as item 2 and the downtime task as item
    // 3; the tests address them by these numbers.
    void AddOneOfEachKind() {
        JXTask& scheduled =
            S().getJXTasks().Add("Sched", vb::TimeSerial(9, 0, 0), vb::TimeSerial(0, 30, 0), "/bin/a", "c1");
        scheduled.setParameters("-n %TASKNAME%");
        scheduled.setEndTime(vb::TimeSerial(17, 0, 0));
        scheduled.setWeekdays(2, true);
        scheduled.setEnabled(true);
        JXTask& event = S().getJXTasks().Add("Ev", 0, 0, "/bin/b", "");
        event.setIsEvent(true);
        event.setEventAddress("DDE:S|T!X");
        event.setHasCondition(true);
        event.setConditionAddress("c.io");
        event.setCondition(">=");
        event.setConditionValue("5");
        event.setHighPriority(true);
        JXTask& downtime = S().getJXTasks().Add("Line1", 0, vb::TimeSerial(0, 0, 1), "/x/jxtrigger.exe", "");
        downtime.setIsEvent(true);
        downtime.setIsDowntime(true);
        downtime.setDowntimeTemplate("T.jxt");
        downtime.setDowntimeMinDownIO("M.io");
        downtime.setDowntimeRunValue("1");
        downtime.setAckAddress("DDE:A");
        // Comes last because it builds the parameter line from the downtime fields set above:
        // "T.jxt,M.io,Line1,%EVENTTRIGGER%,1,DDE:A".
        sched::SetDowntimeParameters(downtime);
    }

    jxtest::TempFolder folder;
    std::unique_ptr<schedtest::SchedulerWorld> world = std::make_unique<schedtest::SchedulerWorld>();
};

// Holds the file's exact text, including the padding, the blank lines and the spellings "LEft" and
// "FAlSE". Times are fractions of a day: 9:00 is 9/24 = 0.375 and one second is 1/86400, written
// with 15 digits.
TEST_F(ScheduleFile, GoldenLayout) {
    S().top = 1234;
    S().left = 100;
    S().TimerInterval = 25;
    S().objTaskGrid->getReportItems().Item(5).Enabled = false;
    AddOneOfEachKind();
    ASSERT_TRUE(S().WriteTaskFile());
    const std::string text = FileText();
    EXPECT_EQ(text.substr(0, 11), "[GENERAL]\r\n");
    for (const char* line :
         {"   Top                       = 1234\r\n", "   LEft                      = 100\r\n",
          "   TimerInterval             = 25\r\n\r\n\r\n[TASKGRID]\r\n"
          "   1                         = 1,TRUE\r\n",
          "   5                         = 5,FAlSE\r\n",
          "   23                        = 23,TRUE\r\n\r\n[LOGGRID]\r\n",
          "   Start                     = 0.375\r\n", "   SplitPercent              = 0.5\r\n",
          "   Interval                  = 1.15740740740741E-05\r\n",
          "\r\n[JXTASK]\r\n   Date                      =\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Cuts the text at the task headers: the scheduled task ends where the second header starts,
    // and the downtime task runs to the end of the file.
    const size_t first = text.find("[JXTASK]");
    const size_t second = text.find("[JXTASK]", first + 1);
    const size_t third = text.find("[JXTASK]", second + 1);
    const std::string scheduled = text.substr(first, second - first);
    const std::string downtime = text.substr(third);
    EXPECT_EQ(scheduled.find("EventAddress"), std::string::npos);
    EXPECT_NE(scheduled.find("   Params                    = -n %TASKNAME%\r\n"), std::string::npos);
    // A downtime task is stored by its single fields; the parameter line is built again from them
    // on loading, as ReadsBackTheSameObjects shows.
    EXPECT_EQ(downtime.find("Params"), std::string::npos);
    EXPECT_NE(downtime.find("   DowntimeTemplate          = T.jxt\r\n"), std::string::npos);
    // Keys of a task in the file's order.
    const std::vector<std::string> order = {
        "Date",     "Time",         "Name",         "ShowOption",       "IsDaily",   "Comments",
        "File",     "Start",        "End",          "Start Date",       "End Date",  "UseDates",
        "Interval", "Enabled",      "Sunday",       "Saturday",         "IsEvent",   "IsDowntime",
        "Params",   "HighPriority", "HasCondition", "ConditionAddress", "Condition", "ConditionValue",
        "ShellMode"};
    size_t at = 0;
    for (const std::string& key : order) {
        // Each search starts at the key before, so a key in the wrong place is not found. The
        // spaces around the key keep "Condition" from matching "ConditionAddress".
        const size_t found = scheduled.find("   " + key + " ", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // Only the owner may read and write the file. The mask leaves the permission bits alone to be
    // compared.
    EXPECT_EQ(
        std::filesystem::status(files::resolve(S().Filename)).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ScheduleFile, ReadsBackTheSameObjects) {
    S().top = 1234;
    S().Splitpercent = 0.3;
    S().SingleMode = true;
    S().LogToFile = true;
    S().objReport->getReportItems().Item(2).Enabled = false;
    // Items 2 and 3 trade places, so the order has to come from the file and cannot pass by being
    // the default.
    S().objReport->getReportItems().Item(2).OrderIndex = 3;
    S().objReport->getReportItems().Item(3).OrderIndex = 2;
    AddOneOfEachKind();
    S().getJXTasks().Item(1).setUseDates(true);
    ASSERT_TRUE(S().WriteTaskFile());
    const std::string written = FileText();
    Reload();
    ASSERT_EQ(S().getJXTasks().Count(), 3);
    EXPECT_EQ(S().top, 1234);
    EXPECT_DOUBLE_EQ(S().Splitpercent, 0.3);
    EXPECT_TRUE(S().SingleMode);
    EXPECT_TRUE(S().LogToFile);
    EXPECT_FALSE(S().objReport->getReportItems().Item(2).Enabled);
    EXPECT_EQ(S().objReport->getReportItems().Item(3).OrderIndex, 2);
    const JXTask& scheduled = S().getJXTasks().Item(1);
    EXPECT_DOUBLE_EQ(scheduled.StartTime(), vb::TimeSerial(9, 0, 0));
    EXPECT_TRUE(scheduled.Enabled());
    EXPECT_TRUE(scheduled.UseDates());
    EXPECT_TRUE(scheduled.Weekdays(2));
    EXPECT_EQ(scheduled.Parameters(), "-n %TASKNAME%");
    const JXTask& event = S().getJXTasks().Item(2);
    EXPECT_EQ(event.AddressObj()->EventAddress, "DDE:S|T!X");
    EXPECT_EQ(event.AddressObj()->ConditionAddress, "c.io");
    EXPECT_TRUE(event.HighPriority());
    EXPECT_EQ(event.Condition(), ">=");
    const JXTask& downtime = S().getJXTasks().Item(3);
    EXPECT_EQ(downtime.Parameters(), "T.jxt,M.io,Line1,%EVENTTRIGGER%,1,DDE:A");
    EXPECT_EQ(MessagesShown(), 0);
    ASSERT_TRUE(S().WriteTaskFile());
    // Writing what was just read must give the same bytes. This also covers the fields that are
    // not compared one by one above.
    EXPECT_EQ(FileText(), written);
}

// Section and key names are accepted in any case, and "0,25" with a decimal comma is read as 0.25.
// A task header without keys still makes a task, with default values and disabled. The show option
// 5.5 is rounded to 6.
TEST_F(ScheduleFile, HeaderOnlyTaskAndLowerCaseKeys) {
    std::string grid;
    // All 23 log grid lines are given, because fewer would reset the columns and show a message.
    for (int n = 1; n <= 23; ++n) grid += std::to_string(n) + "=" + std::to_string(n) + ",true\r\n";
    WriteSchedule("[general]\r\ntop = 77\r\nsplitpercent = 0,25\r\ntimerinterval=70000\r\n[loggrid]\r\n" +
                  grid + "[JXTASK]\r\n[jxtask]\r\nname=Second\r\nenabled=true\r\nshowoption=5.5\r\n");
    Reload();
    ASSERT_EQ(S().getJXTasks().Count(), 2);
    const JXTask& first = S().getJXTasks().Item(1);
    EXPECT_EQ(first.TaskName(), "X");
    EXPECT_EQ(first.ExecutableFilePath(), "C:\\");
    EXPECT_EQ(first.Comments(), "System");
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(S().getJXTasks().Item(2).TaskName(), "Second");
    EXPECT_TRUE(S().getJXTasks().Item(2).Enabled());
    EXPECT_EQ(S().getJXTasks().Item(2).ShowOption(), 6);
    EXPECT_EQ(S().top, 77);
    EXPECT_DOUBLE_EQ(S().Splitpercent, 0.25);
    EXPECT_EQ(S().TimerInterval, 25);  // outside 1..65000: kept
    EXPECT_EQ(MessagesShown(), 0);
}

// Exactly 23 lines with a number from 1 to 23 are expected. Repeats count, so 22 lines and two
// more for 22 make 24 and fail; the numbers 0 and 24 do not count, so the third case comes to 23
// and passes.
TEST_F(ScheduleFile, IncompleteLogGridResetsBothModels) {
    struct Case {
        const char* name;
        std::string logGrid;
        int messages;
    };
    std::string lines22;
    for (int n = 1; n <= 22; ++n) lines22 += std::to_string(n) + "=1,FALSE\r\n";
    const std::vector<Case> cases = {
        {"22 lines", "[LOGGRID]\r\n" + lines22, 1},
        {"24 with a repeat", "[LOGGRID]\r\n" + lines22 + "22=1,FALSE\r\n22=1,FALSE\r\n", 1},
        {"23 and out-of-range lines", "[LOGGRID]\r\n" + lines22 + "0=1,FALSE\r\n24=1,FALSE\r\n23=1,FALSE\r\n",
         0},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        // Column 1 is switched off in both grids. If it is on after loading, the reset has
        // happened, and a fault in the log grid's section has to reset the task grid too.
        WriteSchedule("[TASKGRID]\r\n1=5,FALSE\r\n" + c.logGrid);
        Reload();
        EXPECT_EQ(MessagesShown(), c.messages) << c.name;
        const bool reset = c.messages == 1;
        EXPECT_EQ(S().objTaskGrid->getReportItems().Item(1).Enabled, reset) << c.name;
        EXPECT_EQ(S().objReport->getReportItems().Item(1).Enabled, reset) << c.name;
    }
}

TEST_F(ScheduleFile, DisableAllTasksAndValueFiles) {
    AddOneOfEachKind();
    S().getJXTasks().Item(2).setEnabled(true);
    ASSERT_TRUE(S().WriteTaskFile());
    folder.Write("program/Ev.jxs", "\"LAST\",\"2024-03-01\",\"10:00:00\"\r\n\x1a");
    // Done by hand instead of with Reload, because the flag must be set between making the
    // scheduler and loading the file.
    world = std::make_unique<schedtest::SchedulerWorld>();
    S().flags.DisableAllTasks = true;
    S().LoadScheduleFile();
    for (const JXTask& task : S().getJXTasks()) EXPECT_FALSE(task.Enabled()) << task.TaskName();
    // The last value is read from the task's own file even though the task is disabled.
    EXPECT_EQ(S().getJXTasks().Item(2).EventValue(), "LAST");
    EXPECT_EQ(S().getJXTasks().Item(3).EventValue(), "");  // no value file
}

// The line is split at its commas and the blanks around each part are dropped. The 5 in fourth
// place does not come back: the rebuilt line has %EVENTTRIGGER% and the run value 0 there,
// followed by the acknowledge address and the last part.
TEST_F(ScheduleFile, OlderDowntimeLineParsed) {
    WriteSchedule(
        "[JXTASK]\r\nName=Line1\r\nIsEvent=TRUE\r\nIsDowntime=TRUE\r\nParams= T.jxt , "
        "M.io,Line1,5,DDE:A,V.io\r\n");
    Reload();
    const JXTask& task = S().getJXTasks().Item(1);
    EXPECT_EQ(task.DowntimeTemplate(), "T.jxt");
    EXPECT_EQ(task.AckAddress(), "DDE:A");
    EXPECT_EQ(task.DowntimeTriggerValueIO(), "V.io");
    EXPECT_EQ(task.Parameters(), "T.jxt,M.io,Line1,%EVENTTRIGGER%,0,DDE:A,V.io");
}

TEST_F(ScheduleFile, WorldWritableFileLoadsDisabled) {
    WriteSchedule("[JXTASK]\r\nName=A\r\nEnabled=True\r\n");
    namespace fs = std::filesystem;
    // Adds this one bit and leaves the others as they were, so it is the only reason for the tasks
    // to be disabled.
    fs::permissions(folder / "program/JXSchedule.ijx", fs::perms::others_write, fs::perm_options::add);
    Reload();
    EXPECT_FALSE(S().getJXTasks().Item(1).Enabled());
    ASSERT_EQ(world->log.Rows(), 2);
    // The error is the second row, and its text is in the last cell.
    EXPECT_EQ(world->log.rows[1].cells.back(),
              "Error: JXSchedule INI File can be changed by other users. All tasks have been disabled.");
    EXPECT_EQ(world->log.rows[1].back, 192u);
}

TEST_F(ScheduleFile, FileOwnedByAnotherUserLoadsDisabled) {
    WriteSchedule("[JXTASK]\r\nName=A\r\nEnabled=True\r\n");
    // chown needs a path of the system, so the schedule's own file name is resolved first.
    const std::string native = files::resolve(S().Filename);
    // The group argument -1 leaves the group unchanged. Without the privilege the call fails and
    // the test is skipped, not failed.
    if (::chown(native.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "only a privileged user can give a file away";
    Reload();
    EXPECT_FALSE(S().getJXTasks().Item(1).Enabled());
    ASSERT_EQ(world->log.Rows(), 2);
    EXPECT_EQ(world->log.rows[1].cells.back(),
              "Error: JXSchedule INI File can be changed by other users. All tasks have been disabled.");
}

// A failed write must lose nothing: the old file keeps its text and the new task stays in memory,
// so that the next write can save it.
TEST_F(ScheduleFile, FailedWriteKeepsOldFileAndTriesAgain) {
    AddOneOfEachKind();
    ASSERT_TRUE(S().WriteTaskFile());
    const std::string before = FileText();
    S().getJXTasks().Add("New", 0, 0, "", "");
    files::SetWriteFaultForTesting(ENOSPC);
    const bool written = S().WriteTaskFile();
    // Taken back before any check, since a failing ASSERT would leave the test and let the fault
    // reach the tests after it.
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(written);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(S().getJXTasks().Count(), 4);
    ASSERT_EQ(world->log.Rows(), 2);
    // Comparing with rfind at position 0 tests only the beginning; the reason after the colon is
    // left open.
    EXPECT_EQ(world->log.rows[1].cells[2].rfind("Error Writing Schedule File " + S().Filename + ": ", 0), 0u);
    EXPECT_TRUE(S().WriteTaskFile());
    EXPECT_NE(FileText().find("= New"), std::string::npos);
}

// A temporary file left from before must neither stop the write nor remain after it.
TEST_F(ScheduleFile, StaleTemporaryFileRemoved) {
    folder.Write("program/JXScheduler.tmp", "old");
    ASSERT_TRUE(S().WriteTaskFile());
    EXPECT_FALSE(std::filesystem::exists(folder / "program/JXScheduler.tmp"));
}

TEST_F(ScheduleFile, DefaultsCentreA640By480Window) {
    // 15 twips to a pixel, so 640 by 480 becomes 9600 by 7200. On a screen of 15360 by 11520 that
    // gives left 2880 and top 2160.
    S().screen = sched::ScreenMetrics{15, 15, 1024 * 15, 768 * 15};
    // Set to true first, so that the check below shows SetDefaults clearing it.
    S().WindowsStartup = true;
    S().SetDefaults();
    EXPECT_EQ(S().Width, 9600);
    EXPECT_EQ(S().Height, 7200);
    EXPECT_EQ(S().left, (1024 * 15 - 9600) / 2);
    EXPECT_EQ(S().top, (768 * 15 - 7200) / 2);
    EXPECT_EQ(S().LogViewMax, 50);
    EXPECT_EQ(S().TimerInterval, 25);
    EXPECT_FALSE(S().WindowsStartup);
    // The last 16 characters are the backslash and the 15 of the file name; the folder before them
    // is not checked.
    EXPECT_EQ(S().LogFilePath.substr(S().LogFilePath.size() - 16), "\\JXScheduler.LOG");
}

}  // namespace
