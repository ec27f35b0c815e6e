// The options dialog, offscreen: loading from the scheduler, the OK steps and their refusals, Cancel,
// the log file browse and the one window of the main window's "Options".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "platform/fs/Folders.h"
#include "platform/ini/tests/TraceCapture.h"
#include "platform/qt/QtDialogs.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "scheduler/qt/SchedulerMain.h"
#include "scheduler/qt/frmColumnPicker.h"
#include "scheduler/qt/frmOptions.h"
#include "scheduler/qt/tests/QtTestSupport.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

using sched::qt::frmOptions;
using sched::qt::testing::App;
using sched::qt::testing::Screenshot;

// Each test gets its own scheduler world, two timers and an open dialog built on them. A test sets
// controls by their names, presses a button, then compares the scheduler's settings, the timers
// and the recorded message boxes with what it expects.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made, so this comes before
        // Open.
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Keeps the settings store below the test's own folder; the refused log file test relies
        // on that when it writes the store by a path relative to the folder.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        // The settings must stand before Open, since the dialog shows what the scheduler held when
        // it was opened. A test that changes one later has to delete the dialog and open it again.
        S().LogToFile = true;
        S().LogFilePath = "/var/log/sched.log";
        Open();
    }
    void TearDown() override {
        // The pointer is null if the dialog has already deleted itself, and deleting null does
        // nothing. Deleting here, before the fixture's members go, means the dialog never outlives
        // the scheduler and timers it was given.
        delete dialog.data();
        unsetenv("XDG_CONFIG_HOME");
    }
    // Overwrites the pointer without deleting what it held, so the earlier dialog must be gone
    // first. The dialog has no parent to delete it.
    void Open() {
        dialog = new frmOptions(S(), tick, comsrv, nullptr);
        dialog->show();
    }
    sched::JXScheduler& S() { return world.scheduler; }
    QLineEdit& Box(const char* name) { return dialog->Control<QLineEdit>(name); }
    QCheckBox& Check(const char* name) { return dialog->Control<QCheckBox>(name); }
    void Press(const char* name) { dialog->Control<QPushButton>(name).click(); }
    // What the headless message boxes were asked.
    std::vector<std::string> Messages() const {
        // Each entry is "prompt / title", in the order shown. Other recorded kinds, such as the
        // "SaveFile" of the browse button, are left out.
        std::vector<std::string> prompts;
        for (const ui::Shown& shown : ui::headless::Log()) {
            if (shown.kind == "MsgBox") prompts.push_back(shown.prompt + " / " + shown.title);
        }
        return prompts;
    }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    sched::LoopTimer tick{[] {}};
    sched::LoopTimer comsrv{[] {}};
    // Becomes null by itself once the dialog is destroyed, which is how the tests see that OK
    // really disposed of it.
    QPointer<frmOptions> dialog;
};

TEST_F(Options, LoadShowsTheSettings) {
    EXPECT_EQ(dialog->windowTitle(), "JXSchedule Options");
    EXPECT_EQ(Box("txtTimerINterval").text(), "25");
    EXPECT_EQ(Box("txtTimerINterval").maxLength(), 5);
    EXPECT_EQ(Box("txtlines").text(), "50");
    EXPECT_EQ(Box("txtlines").maxLength(), 3);
    EXPECT_TRUE(Box("txtLogFile").isReadOnly());
    EXPECT_EQ(Box("txtLogFile").text(), "/var/log/sched.log");
    EXPECT_TRUE(Box("txtLogFile").isEnabled());
    EXPECT_TRUE(dialog->Control<QPushButton>("cmdHelpOptions").isDefault());
    EXPECT_EQ(dialog->Control<QComboBox>("cboWindowstate").count(), 3);
    Screenshot(*dialog, "scheduler_options.png");
}

// OK works in steps: the log limit is stored before the interval is checked, so a refusal leaves
// 77 in LogViewMax while TimerInterval is still 25. 0 is refused too, and 65001 is the first whole
// number above the range.
TEST_F(Options, IntervalOutsideItsRangeIsRefusedAfterTheLogLimitIsTaken) {
    for (const char* typed : {"0", "-5", "65001", "99999", "abc"}) {
        SCOPED_TRACE(typed);
        ui::headless::Clear();
        // The pass before left 77 here; without the reset the later check for 77 would hold even
        // if OK stored nothing.
        S().LogViewMax = 50;
        Box("txtlines").setText("77");
        Box("txtTimerINterval").setText(QString::fromLatin1(typed));
        Press("OKButton");
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Timer interval must be between 0 and 65000 / JXSchedule"});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), &Box("txtTimerINterval"));
        EXPECT_EQ(S().LogViewMax, 77);
        EXPECT_EQ(S().TimerInterval, 25);
    }
}

TEST_F(Options, AcceptedIntervalReachesBothTimers) {
    schedtest::TraceCapture trace(folder.path());
    for (const char* typed : {"25", "40000", "1", "200.5"}) {
        SCOPED_TRACE(typed);
        // The first pass uses the dialog from SetUp; each later one needs a new dialog, because OK
        // destroyed the last.
        if (!dialog) Open();
        Box("txtTimerINterval").setText(QString::fromLatin1(typed));
        Press("OKButton");
        // The closed dialog is deleted through a posted event, and no event loop runs here to
        // deliver it. Without this line the pointer would not yet be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog, nullptr);
        // "200.5" is stored as 200: the fraction is dropped and the entry is not refused.
        const int expected = std::string(typed) == "200.5" ? 200 : std::stoi(typed);
        EXPECT_EQ(S().TimerInterval, expected);
        EXPECT_EQ(tick.Interval(), expected);
        EXPECT_EQ(comsrv.Interval(), expected);
    }
    EXPECT_NE(trace.Text().find("Options Saved"), std::string::npos);
}

TEST_F(Options, UntickedLogClearsThePathAndReopensDisabled) {
    // SetUp turned logging on, so this one click unticks the box.
    Check("chkLog").click();
    EXPECT_FALSE(Box("txtLogFile").isEnabled());
    EXPECT_FALSE(dialog->Control<QPushButton>("cmdOpen").isEnabled());
    Press("OKButton");
    EXPECT_FALSE(S().LogToFile);
    EXPECT_EQ(S().LogFilePath, "");
    // Lets the closed dialog be deleted before Open replaces the only pointer to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open();
    EXPECT_EQ(Box("txtLogFile").text(), "");
    EXPECT_FALSE(Box("txtLogFile").isEnabled());
    EXPECT_FALSE(Check("chkLog").isChecked());
}

TEST_F(Options, BlankLogPathIsRefusedWithWhatIsTakenKept) {
    S().LogFilePath = "  ";
    // The dialog from SetUp still shows the earlier path; only a new one loads the two spaces.
    // They count as blank, though the string is not empty.
    delete dialog.data();
    Open();
    Press("OKButton");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Log File Path field blank. Please enter a path for the Log file. / JXSchedule"});
    EXPECT_TRUE(S().LogToFile);
    EXPECT_EQ(S().LogFilePath, "  ");
    EXPECT_EQ(dialog->focusWidget(), &Box("txtLogFile"));
    EXPECT_TRUE(dialog->isVisible());
}

// A log file the log may not go to is named in the message, the settings stay as they were, the
// window stays open on the path; a new file in a folder of the user's is taken.
TEST_F(Options, ALogFileOfAnApplicationOrOfTheSystemIsNotTaken) {
    jxtest::WriteEveryMember(folder, "apps/Line1");
    folder.Write("apps/tbl.ypd", std::string(40, '\x03'));
    folder.Write("home/notes.txt", "my notes\r\n");
    const std::string store = registry::StoreFile();
    // The store's path is absolute while Write takes one relative to the folder, hence the
    // conversion.
    folder.Write(std::filesystem::relative(store, folder.path()).string(), "[HKEY_CURRENT_USER]\r\n");
    std::filesystem::create_directories(folder / "program");
    std::filesystem::create_symlink(folder / "home/notes.txt", folder / "program/JXScheduler.LOG");
    // Opening a FIFO for writing normally waits for a reader, so a check that opened the path in
    // that way would hang the test here.
    ASSERT_EQ(mkfifo((folder / "program/pipe.log").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "program/folder.log");
    const struct Case {
        std::string path, why;
    } cases[] = {
        {(folder / "apps/Line1.jxd").string(),
         "a file of the application " + (folder / "apps/Line1").string()},
        {(folder / "apps/line1.JXT").string(), "a file of the application"},
        {store, "the settings store"},
        {(folder / "apps/tbl.ypd").string(), "a popup table"},
        {(folder / "program/JXScheduler.LOG").string(), "a symbolic link"},
        {(folder / "program/pipe.log").string(), "a FIFO, not a file"},
        {(folder / "program/folder.log").string(), "a folder, not a file"},
    };
    // Taken after the setup, so any file that a refused path creates or changes shows up as a
    // difference.
    const auto before = jxtest::FilesBelow(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ui::headless::Clear();
        Box("txtLogFile").setText(QString::fromStdString(c.path));
        Press("OKButton");
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        // rfind from position 0 finds the text only at the very start, so this is a prefix test.
        // That lets a case give just the beginning of its reason, such as "a file of the
        // application".
        EXPECT_EQ(shown[0].rfind("Log file names " + c.path + ", " + c.why, 0), 0u) << shown[0];
        EXPECT_TRUE(shown[0].ends_with(": nothing is written to it / JXSchedule")) << shown[0];
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), &Box("txtLogFile"));
        EXPECT_TRUE(S().LogToFile);
        EXPECT_EQ(S().LogFilePath, "/var/log/sched.log");
    }
    // The message as the user sees it.
    const std::string prompt = ui::headless::Log().back().prompt;
    const auto box = jxqt::MakeMessageBox(prompt, ui::vbOKOnly | ui::vbExclamation, "JXSchedule");
    box->show();
    Screenshot(*box, "scheduler_options_refused_log.png");
    box->close();
    // Compared before the accepted path is tried, so the result speaks for the refused paths
    // alone.
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder.path())), std::vector<std::string>{});

    const std::string fresh = (folder / "home/run.log").string();
    Box("txtLogFile").setText(QString::fromStdString(fresh));
    Press("OKButton");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(S().LogFilePath, fresh);
}

// The single mode box acts on its click, without OK, and Cancel does not take it back. The line
// limit, window state and log tick wait for OK, so Cancel drops them.
TEST_F(Options, SingleModeIsTakenAtOnceAndCancelChangesNothingElse) {
    Check("chkSingleMode").click();
    EXPECT_TRUE(S().SingleMode);
    Box("txtlines").setText("9");
    dialog->Control<QComboBox>("cboWindowstate").setCurrentIndex(2);
    Check("chkLog").click();
    Press("CancelButton");
    EXPECT_TRUE(S().SingleMode);
    EXPECT_EQ(S().LogViewMax, 50);
    EXPECT_EQ(S().WindowState, 0);
    EXPECT_TRUE(S().LogToFile);
}

// Enter goes to the dialog's default button, which is help and not OK, so the typed 9 is not
// stored and the limit stays 50.
TEST_F(Options, EnterInABoxPressesTheHelpButton) {
    Box("txtlines").setText("9");
    Box("txtlines").setFocus();
    QTest::keyClick(&Box("txtlines"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(S().LogViewMax, 50);
}

TEST_F(Options, BrowseFillsTheFullPath) {
    // Answers are queued before the press, because the file dialog asks for its answer during the
    // click.
    ui::headless::QueueAnswer(ui::Answer::Text("/srv/logs/run.txt"));
    Press("cmdOpen");
    EXPECT_EQ(Box("txtLogFile").text(), "/srv/logs/run.txt");
    ASSERT_FALSE(ui::headless::Log().empty());
    const ui::Shown& asked = ui::headless::Log().back();
    EXPECT_EQ(asked.kind, "SaveFile");
    EXPECT_EQ(asked.title, "JXSchedule - Select or Type a Log File");
    EXPECT_EQ(asked.folder, files::ProgramDirectory());
    // An answer without text stands for a cancelled file dialog; the path chosen before must
    // remain.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    Press("cmdOpen");
    EXPECT_EQ(Box("txtLogFile").text(), "/srv/logs/run.txt");
}

// The list has three entries, indexes 0 to 2, so a stored 7 matches none and the first is shown.
TEST_F(Options, StoredWindowStateWithoutAnEntryShowsNormal) {
    S().WindowState = 7;
    delete dialog.data();
    Open();
    EXPECT_EQ(dialog->Control<QComboBox>("cboWindowstate").currentIndex(), 0);
}

TEST_F(Options, ShowsItsTextsWhole) {
    jxtesting::ExpectLegible(*dialog, "scheduler_options");
}

TEST(OptionsInProgram, OneWindowOwningItsPickers) {
    App();
    ui::headless::SetQuiet(true);
    jxtest::TempFolder folder;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    jxqt::SysTray::SetAvailableForTesting(true);
    auto program = sched::qt::Main(std::make_unique<schedtest::FakeProcessRunner>());
    ASSERT_TRUE(program);
    sched::qt::frmJXScheduler& main = *program->window;
    main.ShowOptions();
    QPointer<frmOptions> first = main.Options();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), &main);
    main.ShowOptions();
    EXPECT_EQ(main.Options(), first.data());
    first->Control<QPushButton>("cmdReport").click();
    first->Control<QPushButton>("cmdStatus").click();
    // The pickers are found as children of the options dialog, so they are destroyed along with
    // it.
    const auto pickers = first->findChildren<sched::qt::frmColumnPicker*>();
    ASSERT_EQ(pickers.size(), 2);
    EXPECT_TRUE(program->scheduler->flags.GridPickerOpen);
    first->Control<QLineEdit>("txtTimerINterval").setText("40");
    first->Control<QPushButton>("OKButton").click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(main.Tick().tmrScheduler.Interval(), 40);
    EXPECT_EQ(main.Watcher().tmrComsrv.Interval(), 40);
    // The flag was set while the pickers were open; it must be clear again once they went with
    // their owner.
    EXPECT_FALSE(program->scheduler->flags.GridPickerOpen);
    // The program ends while the tray setting and the configuration folder it started with are
    // still in force; only then are both put back.
    program.reset();
    jxqt::SysTray::SetAvailableForTesting(std::nullopt);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
