/*
 * Checks how a row of the hub becomes an editor command, and how that command is started and
 * waited for. The command tests compare only the program path and argument that are built. Two
 * waiting tests pass ShellandWait a RecordingRunner, which starts no process but counts the exit
 * code reads, while the headless UI supplies the clock and the message log. The last test runs a
 * real shell script through MakeProcessRunner. Headless state outlives a fixture, so SetUp clears
 * the log and TearDown turns quiet mode and the manual clock off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini/tests/TraceCapture.h"
#include "platform/ui/EventLoop.h"
#include "platform/vb/Error.h"
#include "setup/hub/EditorStart.h"
#include "setup/hub/SectionRows.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

using jxsetup::EditorCommand;

// Records each start; the program reports "still active" for `runningReads` reads.
class RecordingRunner : public jxsetup::ProgramRunner {
public:
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Started> started;
    int runningReads = 0;
    int reads = 0;
    bool fail = false;

    std::unique_ptr<jxsetup::RunningProgram> Start(const std::string& program,
                                                   const std::vector<std::string>& arguments) override {
        // Thrown before anything is recorded, so a failed start leaves `started` empty.
        if (fail) throw vb::Error(53, program, "File not found");
        started.push_back({program, arguments});
        return std::make_unique<Program>(*this);
    }

private:
    class Program : public jxsetup::RunningProgram {
    public:
        explicit Program(RecordingRunner& runner) : runner_(runner) {}
        // The read is counted before it is compared: with runningReads = 3, reads 1 to 3 give 259
        // and the fourth gives 0. The count lives in the runner, so it runs on across programs
        // started by the same one.
        int ExitCode() override { return ++runner_.reads <= runner_.runningReads ? 259 : 0; }

    private:
        // A reference, so the runner must outlive the programs it hands out.
        RecordingRunner& runner_;
    };
};

class EditorStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        temp_.Write("bin/jxAppl", "#!/bin/sh\n");
        temp_.Write("bin/jxGlobal", "#!/bin/sh\n");
        bin_ = (temp_ / "bin").string();
        // The space in the folder name shows whether the path stays one argument; the closing
        // slash lets the tests append a file name directly.
        project_ = (temp_ / "my project").string() + "/";
    }
    void TearDown() override {
        ui::headless::SetQuiet(false);
        ui::headless::UseManualClock(false);
    }

    jxtest::TempFolder temp_;
    std::string bin_, project_;
};

TEST_F(EditorStartTest, CommandsOfTheRows) {
    struct Case {
        int section;
        bool firstRow;
        std::string program, argument;
    };
    const std::vector<Case> cases = {
        {jxsetup::Applications, false, bin_ + "/jxAppl", "@" + project_ + "LINE1.JXT"},
        {jxsetup::Applications, true, bin_ + "/jxAppl", "@" + project_},
        {jxsetup::Popups, false, bin_ + "/jxpopup", "@" + project_ + "LINE1.JXT"},
        {jxsetup::Rules, false, bin_ + "/jxGlobal", "@RULES"},
        {jxsetup::Units, true, bin_ + "/jxGlobal", "@UNITS"},
        {jxsetup::Security, false, bin_ + "/jxGlobal", "@SECURITY"},
    };
    for (const Case& c : cases) {
        // Each case passes the same file name, so the first-row case of Applications shows that
        // the name is dropped and the folder alone remains.
        const auto command = jxsetup::CommandForRow(c.section, c.firstRow, project_, "LINE1.JXT", bin_);
        ASSERT_TRUE(command) << c.section;
        EXPECT_EQ(command->program, c.program);
        EXPECT_EQ(command->argument, c.argument);
    }
    EXPECT_FALSE(jxsetup::CommandForRow(jxsetup::DirectoryFiles, false, project_, "a.dir", bin_));
    EXPECT_FALSE(jxsetup::SettingsCommand(jxsetup::Applications, bin_));
    // Only the extension after the last dot changes; the dot in the folder `a.b` stays.
    EXPECT_EQ(jxsetup::DataFileOf("C:\\a.b\\LINE1.JXT"), "C:\\a.b\\LINE1.JXD");
}

TEST_F(EditorStartTest, WaitReadsTheExitCodeEvery200MsThenTraces) {
    schedtest::TraceCapture traces(temp_.path());
    ui::headless::UseManualClock(true);
    RecordingRunner runner;
    runner.runningReads = 3;
    const EditorCommand command{bin_ + "/jxAppl", "@" + project_ + "LINE1.JXT"};
    jxsetup::ShellandWait(command, runner);
    ASSERT_EQ(runner.started.size(), 1u);
    EXPECT_EQ(runner.started[0].program, command.program);
    EXPECT_EQ(runner.started[0].arguments, std::vector<std::string>{"@" + project_ + "LINE1.JXT"});
    EXPECT_EQ(runner.reads, 4);
    // Four reads at 200 ms each: the read that finds the program ended has its sleep too.
    EXPECT_EQ(ui::headless::SleptMs(), 800);
    EXPECT_TRUE(traces.Contains("Shell: " + command.Text() + " and waiting for return"));
    EXPECT_TRUE(traces.Contains("Shell Returned for: " + command.Text()));
}

TEST_F(EditorStartTest, AProgramThatCannotStartShowsTheStatement) {
    RecordingRunner runner;
    runner.fail = true;
    const auto command = jxsetup::CommandForRow(jxsetup::Popups, true, project_, "", bin_);
    jxsetup::ShellandWait(*command, runner);
    // The runner's vb::Error must end inside ShellandWait as one message; if it escaped, the test
    // would fail here.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Error Executing the Following Statement:\r\n\r\n" + command->Text());
    EXPECT_EQ(ui::headless::Log()[0].title, "Jexline");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
}

TEST_F(EditorStartTest, RealProgramRunsWithItsOneArgument) {
    const std::string out = (temp_ / "args.txt").string();
    // The script writes its argument count and first argument. The space, `$` and `;` in the file
    // name below would split or expand if a shell parsed the command, and the count would no
    // longer be 1.
    temp_.Write("bin/jxpopup", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out + "'\n");
    std::filesystem::permissions(temp_ / "bin/jxpopup", std::filesystem::perms::owner_all);
    const auto command = jxsetup::CommandForRow(jxsetup::Popups, false, project_, "a $b;c.YPT", bin_);
    jxsetup::ShellandWait(*command, *jxsetup::MakeProcessRunner());
    EXPECT_EQ(temp_.Read("args.txt"), "1|@" + project_ + "a $b;c.YPT");
}

}  // namespace
