/*
 * Drives the scheduler's log methods with a frozen clock and checks both outputs: the rows of the
 * recording log grid and the bytes of the log file. The fixture supplies the scheduler, a
 * temporary folder and a helper that picks the log columns. Row 0 of the grid is the heading, so a
 * message count is Rows() less one. A log file that cannot be written shows up as an extra red row
 * after the message's own row, which is why many tests count rows first and then look at fixed row
 * numbers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "platform/vb/DateTime.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

class SchedulerLog : public ::testing::Test {
protected:
    // With the clock fixed, the date and time cells can be compared as the literals 2024-03-05 and
    // 14:07:09. TearDown must undo it, or tests that run later would inherit the frozen time.
    void SetUp() override { vb::SetClockForTesting(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9)); }
    void TearDown() override { vb::ResetClockForTesting(); }

    sched::JXScheduler& S() { return world.scheduler; }
    // Adds a further task at each call, so a test that needs the same task twice keeps the
    // reference.
    JXTask& Task() { return S().getJXTasks().Add("Pump1", vb::TimeSerial(8, 0, 0), 0, "/bin/p", "a,b"); }
    // The position in `items` becomes the column order: {1, 20, 6} gives item 1 order 1, item 20
    // order 2 and item 6 order 3.
    void ChooseLogColumns(const std::vector<int32_t>& items) {
        auto& list = S().objReport->getReportItems();
        for (sched::ReportItem& item : list) item.Enabled = false;
        int32_t order = 0;
        for (int32_t n : items) {
            list.Item(n).Enabled = true;
            list.Item(n).OrderIndex = ++order;
        }
        // Comes last because the selected list is built from the flags and order set above.
        S().objReport->setSelectedList();
    }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
};

// The limit counts the new row too: with a maximum of 3 and 5 old rows, 2 old ones stay beside the
// new one. A maximum of 0 still leaves the row just written, so the result is 1 and not 0.
TEST_F(SchedulerLog, TrimsToLogViewMaxBeforeATaskRow) {
    struct Case {
        int16_t max;
        int entries;
        int after;
    };
    for (const Case& c : std::vector<Case>{{3, 5, 3}, {50, 50, 50}, {1, 4, 1}, {0, 4, 1}}) {
        // Drops the rows of the case before but keeps the heading.
        world.log.rows.resize(1);
        S().LogViewMax = c.max;
        for (int i = 0; i < c.entries; ++i) world.log.AddRow("old\t" + std::to_string(i));
        S().LogTaskMessage(Task());
        EXPECT_EQ(world.log.Rows() - 1, c.after) << c.max;
        EXPECT_EQ(world.log.rows.back().cells[0], "2024-03-05");
        EXPECT_EQ(world.log.selected, world.log.Rows() - 1);
        EXPECT_EQ(world.log.lastExtra, 15);
    }
}

// Error rows ignore LogViewMax: with a limit of 2, four errors leave the heading and all four
// rows. Only a task message trims.
TEST_F(SchedulerLog, ErrorRowsTrimNothingAndAreRed) {
    S().LogViewMax = 2;
    for (int i = 0; i < 4; ++i) S().LogErrorMessage("bad " + std::to_string(i));
    EXPECT_EQ(world.log.Rows(), 5);
    EXPECT_EQ(world.log.rows[4].cells, (std::vector<std::string>{"2024-03-05", "14:07:09", "bad 3"}));
    EXPECT_EQ(world.log.rows[4].back, 192u);
    EXPECT_EQ(world.log.rows[4].fore, 0xFFFFFFu);
}

// Date and time come first even when no column is chosen. After them the cells follow the chosen
// order, not the item numbers, so item 20 (the comment) stands before item 6 (the start time).
TEST_F(SchedulerLog, ChosenColumns) {
    JXTask& task = Task();
    ChooseLogColumns({});
    S().LogTaskMessage(task);
    EXPECT_EQ(world.log.rows.back().cells, (std::vector<std::string>{"2024-03-05", "14:07:09"}));
    ChooseLogColumns({1, 20, 6});
    S().LogTaskMessage(task);
    EXPECT_EQ(world.log.rows.back().cells,
              (std::vector<std::string>{"2024-03-05", "14:07:09", "Pump1", "a,b", "08:00:00"}));
    // An unknown item number gives an empty text instead of raising.
    EXPECT_EQ(sched::TaskColumnText(task, 99), "");
}

// Pins the record byte for byte. The parameters are written in upper case with the task name put
// in for the placeholder, the comment "a,b" keeps its comma without quotes, and a blank line ends
// each record. The second message appends instead of replacing.
TEST_F(SchedulerLog, RecordPerStartInTheLogFile) {
    S().LogToFile = true;
    S().LogFilePath = (folder / "logs.log").string();
    JXTask& task = Task();
    task.setParameters("-x %TASKNAME%");
    S().LogTaskMessage(task);
    S().LogTaskMessage(task);
    const std::string record =
        "Pump1,/bin/p, -X  "
        "Pump1,,,False,0,a,b,08:00:00,00:00:00,00:00:00,,,,0,00:00:00,1899-12-30,00:00:00,,,,,\r\n\r\n";
    EXPECT_EQ(files::ReadAllBytes(S().LogFilePath), record + record);
    // The new file may be read and written by its owner alone.
    EXPECT_EQ(std::filesystem::status(S().LogFilePath).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Heading and two task rows: no error row was added.
    EXPECT_EQ(world.log.Rows(), 3);
}

// A path of spaces counts as blank. The task row is still shown, and the red row follows it.
TEST_F(SchedulerLog, BlankPathGivesTheRedRowAndNoFile) {
    S().LogToFile = true;
    S().LogFilePath = "   ";
    S().LogTaskMessage(Task());
    ASSERT_EQ(world.log.Rows(), 3);
    EXPECT_EQ(world.log.rows[2].cells[2],
              "Error Log File Path is Blank. Please enter a path in the options screen.");
    EXPECT_EQ(world.log.rows[2].back, 192u);
}

// A failed log write must not stop the task: the program is started and its handle stays open. The
// folder is not created on the way.
TEST_F(SchedulerLog, MissingFolderShowsTheReasonAndTheRunGoesOn) {
    S().LogToFile = true;
    S().LogFilePath = (folder / "none/log.log").string();
    JXTask& task = Task();
    EXPECT_TRUE(task.RunTask());
    EXPECT_TRUE(task.Status());
    EXPECT_EQ(world.runner.OpenHandles(), 1);
    ASSERT_EQ(world.log.Rows(), 3);
    ASSERT_EQ(world.log.rows[2].cells.size(), 3u);
    EXPECT_EQ(world.log.rows[2].back, 192u);
    // rfind with position 0 is a starts-with test. The reason after the path is left open here.
    EXPECT_EQ(world.log.rows[2].cells[2].rfind("Error Writing Log File " + S().LogFilePath + ": ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

// The files a log must never go to, beside a new one it may: each refused one keeps its bytes, every
// task start and error says in a red row why the line was not written, and the run goes on.
TEST_F(SchedulerLog, ALogFileOfAnApplicationOrOfTheSystemTakesNoLine) {
    jxtest::WriteEveryMember(folder, "apps/Line1");
    jxtest::WriteEveryMember(folder, "other/Real");
    folder.Write("other/tbl.ypd", std::string(40, '\x03'));
    folder.Write("home/notes.txt", "my notes\r\n");
    const std::string store = registry::StoreFile();
    // Write takes a path relative to the folder while the store's path is a full one, hence the
    // conversion.
    folder.Write(std::filesystem::relative(store, folder.path()).string(), "[HKEY_CURRENT_USER]\r\n");
    std::filesystem::create_directories(folder / "program");
    std::filesystem::create_symlink(folder / "home/notes.txt", folder / "program/JXScheduler.LOG");
    // Both names lead to the same file, so a line written to hard.log would change Real.jxd.
    std::filesystem::create_hard_link(folder / "other/Real.jxd", folder / "program/hard.log");
    ASSERT_EQ(mkfifo((folder / "program/pipe.log").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "program/folder.log");
    const struct Case {
        std::string path, why;
    } cases[] = {
        {(folder / "other/Real.jxd").string(), "a file of the application"},
        {(folder / "apps/Line1.jxd").string(), "a file of the application"},
        {(folder / "apps/LINE1.JXT").string(), "a file of the application"},
        {(folder / "apps/New.jxd").string(), "named as a file of an application"},
        {store, "the settings store"},
        {(folder / "other/tbl.ypd").string(), "a popup table"},
        {(folder / "program/JXScheduler.LOG").string(), "a symbolic link"},
        {(folder / "program/hard.log").string(), "other names"},
        {(folder / "program/pipe.log").string(), "a FIFO"},
        {(folder / "program/folder.log").string(), "a folder"},
    };
    // Taken after all files are in place, so that any later difference comes from logging.
    const auto before = jxtest::FilesBelow(folder.path());
    S().LogToFile = true;
    JXTask& task = Task();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        world.log.rows.resize(1);
        S().LogFilePath = c.path;
        // Opening a FIFO for writing can block until a reader comes. The alarm then ends the
        // process instead of letting the test hang.
        alarm(30);
        S().LogTaskMessage(task);
        S().LogErrorMessage("Pump stopped");
        alarm(0);
        // Heading, task row, its red row, error row, its red row. The failure report for an error
        // adds one row and does not set off another report.
        ASSERT_EQ(world.log.Rows(), 5);
        for (const int row : {2, 4}) {
            const std::string& shown = world.log.rows[row].cells[2];
            EXPECT_EQ(shown.rfind("Error Writing Log File " + c.path + ": Log file names " + c.path, 0), 0u)
                << shown;
            EXPECT_NE(shown.find(c.why), std::string::npos) << shown;
            EXPECT_EQ(world.log.rows[row].back, 192u);
        }
        EXPECT_EQ(world.log.rows[3].cells[2], "Pump stopped");
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder.path())), std::vector<std::string>{});

    // An ordinary new name in the same folder is accepted. The text after the first 20 bytes is
    // this one message, so none of the refused lines was kept back and written later.
    S().LogFilePath = (folder / "program/run.log").string();
    S().LogErrorMessage("Pump stopped");
    EXPECT_EQ(files::ReadAllBytes(S().LogFilePath).substr(20), "Pump stopped\r\n");
}

// Repainting drops the old rows and leaves a heading built from the chosen items in their chosen
// order, behind Date and Time.
TEST_F(SchedulerLog, RepaintWithThreeColumns) {
    ChooseLogColumns({12, 1, 4});
    world.log.AddRow("x\ty");
    sched::Repaint_log(world.log, *S().objReport);
    ASSERT_EQ(world.log.Rows(), 1);
    EXPECT_EQ(world.log.rows[0].cells,
              (std::vector<std::string>{"Date", "Time", "Next Time", "Task Name", "Event Value"}));
}

}  // namespace
