/*
 * Drives the scheduler's real Qt main window in one process and checks what a user would see:
 * grids, menus, status bar, tray, dialogs, shutdown and autostart. Tests that need the window call
 * Start(), which hands a fake process runner to sched::qt::Main and keeps the returned program;
 * W() and S() then reach its window and its scheduler. Tasks normally enter through AddTask(),
 * which puts a task in the schedule and its row in the status grid, so grid row n shows task n
 * below the heading row. Clock, tray and configuration folder are process-wide overrides, set
 * before and undone after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Units.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/qt/RegistryEdit.h"
#include "scheduler/qt/SchedulerMain.h"
#include "scheduler/qt/frmConfirm.h"
#include "scheduler/qt/tests/QtTestSupport.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "testing/TempFolder.h"

namespace {

using sched::RowState;

using sched::qt::testing::App;
using sched::qt::testing::Screenshot;

class Window : public ::testing::Test {
protected:
    // The overrides have to be in place before Start(), because the program picks them up as it
    // comes up. The clock stands at 09:00:00 on 4 March 2024 until a test moves it.
    void SetUp() override {
        App();
        ui::headless::SetQuiet(true);
        // Forcing the answer keeps the results independent of whether the desktop running the
        // tests has a tray.
        jxqt::SysTray::SetAvailableForTesting(true);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 4) + vb::TimeSerial(9, 0, 0));
    }
    void TearDown() override {
        // The program goes first, so that its destructors still see the test clock, the forced
        // tray and the temporary configuration folder.
        program.reset();
        jxqt::SysTray::SetAvailableForTesting(std::nullopt);
        vb::ResetClockForTesting();
        unsetenv("XDG_CONFIG_HOME");
    }
    void Start() {
        auto runner = std::make_unique<schedtest::FakeProcessRunner>();
        // The raw pointer is taken before the move empties `runner`. The program owns the object
        // from then on, so `fake` may be used only while the program lives.
        fake = runner.get();
        program = sched::qt::Main(std::move(runner));
        ASSERT_TRUE(program);
        // Delivers the events queued during start-up, so that a test finds the window shown and
        // laid out.
        QApplication::processEvents();
    }
    // W() and S() dereference `program`, so they may be called only after Start() has succeeded.
    sched::qt::frmJXScheduler& W() { return *program->window; }
    sched::JXScheduler& S() { return *program->scheduler; }
    // Adds a task starting at 08:00 and shows it in the grid. The command is built from the name:
    // "A" gives "/bin/pA", the path a test must use to script that program on the fake runner.
    sched::JXTask& AddTask(const std::string& name, bool enabled) {
        sched::JXTask& task = S().getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(0, 30, 0),
                                                   "/bin/p" + name, "");
        // Times are fractions of a day, so 1.0 is a full 24 hours and the task's window lasts to
        // the end of the day.
        task.setEndTime(1.0);
        for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
        task.setEnabled(enabled);
        sched::Add2Grid(S(), W().StatusView(), task);
        return task;
    }
    // To be called before Start(), since the settings in the file are read while the program
    // starts.
    void WriteSchedule(const std::string& text) { folder.Write("program/JXSchedule.ijx", text); }

    jxtest::TempFolder folder;
    std::unique_ptr<sched::qt::SchedulerProgram> program;
    schedtest::FakeProcessRunner* fake = nullptr;
};

// Five tasks and the heading make 6 status rows; nine task messages, one error message and the
// heading make 11 log rows.
TEST_F(Window, FiveStatesAndTenLogRows) {
    Start();
    W().resize(1000, 640);
    const std::vector<RowState> states = {RowState::Waiting, RowState::Running, RowState::Condition,
                                          RowState::Error, RowState::Disabled};
    int n = 0;
    for (RowState state : states) {
        // The incremented n serves as both the task's number and its grid row, as row 0 holds the
        // headings.
        AddTask("Task" + std::to_string(++n), state != RowState::Disabled);
        W().StatusView().PaintRow(n, state);
    }
    // Cycles through the 1-based tasks: i = 0 to 8 gives items 1, 2, 3, 4, 5, 1, 2, 3, 4.
    for (int i = 0; i < 9; ++i) S().LogTaskMessage(S().getJXTasks().Item(i % 5 + 1));
    S().LogErrorMessage("Error Log File Path is Blank. Please enter a path in the options screen.");
    EXPECT_EQ(W().grdTasks().Model().Rows(), 6);
    EXPECT_EQ(W().grdLog().Model().Rows(), 11);
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(W().StatusView().StateOf(row), states[static_cast<size_t>(row - 1)]);
    W().StatusView().SelectCell(-1, -1);  // no selection over the five colours
    W().LogView().SelectRow(1);
    Screenshot(W(), "scheduler_main_window.png");
}

// The box is modeless, so trigger() returns while it is still open and the test can go on to
// inspect it.
TEST_F(Window, AboutOpensModelessOverTheWindow) {
    Start();
    QAction* item = nullptr;
    // findChildren() searches all levels, which is needed because the item sits in a submenu and
    // not on the bar itself.
    for (QAction* action : W().menuBar()->findChildren<QAction*>())
        if (action->text() == "&About") item = action;
    ASSERT_NE(item, nullptr);
    item->trigger();
    QPointer<jxqt::AboutBox> about = W().findChild<jxqt::AboutBox*>();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->lblAppTitle().text(), "JXSchedule");
    EXPECT_EQ(about->lblVersion().text(), jxqt::BuildVersionText());
    EXPECT_EQ(about->cmdOK().text(), "&OK");
    about->cmdOK().click();
    // The closed box is deleted through a deferred-delete event. Sending those events explicitly
    // makes the deletion happen now, and the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

// With no tasks, only the heading row is left. The status headings start at column 1, as column 0
// holds the check box, while the log's start at column 0.
TEST_F(Window, StatusGridColumnsAndEmptySchedule) {
    Start();
    EXPECT_EQ(W().grdTasks().Model().Rows(), 1);
    EXPECT_EQ(W().grdTasks().Model().Cols(), 25);
    EXPECT_EQ(W().grdTasks().Model().TextMatrix(0, 1), "Task Type");
    EXPECT_EQ(W().grdLog().Model().TextMatrix(0, 0), "Date");
    EXPECT_EQ(W().grdLog().Model().Cols(), 25);
}

// Widths grown one row at a time must equal those of a single fit over all rows. The wide row
// stands between two narrow ones, so a row added later must not shrink a column.
TEST_F(Window, FittingRowByRowEqualsAFullFit) {
    Start();
    for (const char* name : {"A", "A much longer task name", "B"}) {
        sched::JXTask& task = AddTask(name, true);
        // The comment is as long as the name (1, 23 and 1 characters), which gives a second column
        // of varying width. It is set after AddTask() drew the row, so the rows are added again
        // below.
        task.setComments(std::string(static_cast<size_t>(task.TaskName().size()), 'w'));
    }
    jxgrid::GridModel& model = W().grdTasks().Model();
    sched::Repaint_Status(W().StatusView(), *S().objTaskGrid);
    for (const sched::JXTask& task : S().getJXTasks()) sched::Add2Grid(S(), W().StatusView(), task);
    // The widths are copied first because AutoSize() overwrites them in the same model.
    std::vector<int> rowByRow;
    for (int col = 0; col < model.Cols(); ++col) rowByRow.push_back(model.ColWidth(col));
    // The extra width of 15 has to match what adding a row applies, or the columns would differ by
    // that amount.
    W().grdTasks().AutoSize(0, model.Cols() - 1, true, 15);
    for (int col = 0; col < model.Cols(); ++col)
        EXPECT_EQ(rowByRow[static_cast<size_t>(col)], model.ColWidth(col)) << col;
}

TEST_F(Window, LoadingAndRewritingFitAsAFullFit) {
    Start();
    for (const char* name : {"A", "A much longer task name", "B"}) AddTask(name, true);
    jxgrid::GridModel& model = W().grdTasks().Model();
    // Notes the current widths, refits all columns and compares. As a side effect the grid is left
    // fully fitted, so the next stage starts from known widths; `when` names the stage in a
    // failure.
    auto expectFullFit = [&](const char* when) {
        std::vector<int> fitted;
        for (int col = 0; col < model.Cols(); ++col) fitted.push_back(model.ColWidth(col));
        W().grdTasks().AutoSize(0, model.Cols() - 1, true, 0);
        for (int col = 0; col < model.Cols(); ++col)
            EXPECT_EQ(fitted[static_cast<size_t>(col)], model.ColWidth(col)) << when << " " << col;
    };
    sched::Repaint_Status(W().StatusView(), *S().objTaskGrid);
    sched::Load_GridINfo(S(), W().StatusView());
    expectFullFit("loaded");
    // Rows appended without a fitting in between, then one fitting.
    W().StatusView().AddRow("\tScheduled\tan appended row far wider than the others");
    // The narrow row comes last on purpose: a fit that looked only at the newest row would miss
    // the wide one before it.
    W().StatusView().AddRow("\tScheduled\tx");
    W().StatusView().AutoSizeColumns(0);
    expectFullFit("appended");
    // A rewritten cell may narrow its column.
    W().StatusView().SetCell(4, 2, "y");
    // Row 4 is the wide appended row, after the tasks in rows 1 to 3. With its long text replaced
    // by "y", a fit that can only widen columns would fail here.
    W().StatusView().AutoSizeColumns(0);
    expectFullFit("rewritten");
}

// Calls the toggle handler directly, once to disable and once to enable, and checks tick, colours,
// text and file.
TEST_F(Window, CheckBoxClickOnTheGridControl) {
    Start();
    AddTask("A", true);
    sched::ToggleTaskEnabled(S(), W().StatusView(), 1);
    EXPECT_EQ(W().grdTasks().Model().CellChecked(1, 0), jxgrid::gridUnchecked);
    EXPECT_EQ(W().grdTasks().Model().Format(1, 1).backColor, 0xFFFFFFu);
    EXPECT_EQ(W().grdTasks().Model().Format(1, 2).foreColor, 0x808080u);
    // GridIndex leaves out the check box column, hence the 1 added to get the grid's own column.
    const int nextTimeCol = S().objTaskGrid->getReportItems().Item(12).GridIndex + 1;
    EXPECT_EQ(W().grdTasks().Model().TextMatrix(1, nextTimeCol), "Disabled");
    // No save is requested in between, so the toggle itself must have written the schedule file.
    EXPECT_NE(files::ReadAllBytes(S().Filename).find("= False"), std::string::npos);
    sched::ToggleTaskEnabled(S(), W().StatusView(), 1);
    EXPECT_EQ(W().grdTasks().Model().Format(1, 1).backColor, 0xA3FEA7u);
    EXPECT_EQ(W().grdTasks().Model().CellChecked(1, 0), jxgrid::gridChecked);
}

TEST_F(Window, SplitterLimits) {
    Start();
    W().resize(900, 700);
    QApplication::processEvents();
    // A drop at the very top is held at 1000, the smallest distance from the upper edge.
    W().ReleaseSplitter(0);
    EXPECT_NEAR(W().Layout().imgSplit.top, 1000, 1e-6);
    // The split position is the height times Splitpercent, so dividing gives the height back: a
    // top of 1000 at 0.1 means 10000, and the lower limit is then 9000.
    const double H = W().Layout().imgSplit.top / S().Splitpercent;
    W().ReleaseSplitter(1e6);
    EXPECT_NEAR(W().Layout().imgSplit.top, H - 1000, 1);
    W().ResetSplitter();
    EXPECT_EQ(S().Splitpercent, 0.5);
}

TEST_F(Window, SmallResizeKeepsTheLayout) {
    Start();
    W().resize(900, 700);
    QApplication::processEvents();
    const sched::MainLayout before = W().Layout();
    // Asks for a size far too narrow to lay out: 400 twips are about 27 pixels at 96 dpi. Both
    // grids must keep their previous rectangles.
    W().resize(jxqt::TwipsToPixels(400), jxqt::TwipsToPixels(5000));
    QApplication::processEvents();
    EXPECT_EQ(W().Layout().grdTasks, before.grdTasks);
    EXPECT_EQ(W().Layout().grdLog, before.grdLog);
}

// One enabled and one disabled task, so that both row styles are checked for legibility.
TEST_F(Window, MainWindowShowsItsTextsWhole) {
    Start();
    AddTask("Nightly Report", true);
    AddTask("Shift Summary", false);
    jxtesting::ExpectLegible(W(), "scheduler_main");
}

// Closing only hides the window: the scheduler timer stays enabled, and a left press on the tray
// icon brings the window back unminimised.
TEST_F(Window, CloseBoxHidesAndTheTickGoesOn) {
    Start();
    ASSERT_TRUE(W().isVisible());
    W().close();
    QApplication::processEvents();
    EXPECT_FALSE(W().isVisible());
    EXPECT_TRUE(W().Tick().tmrScheduler.Enabled());
    W().JXSysTray().IconMessage(jxqt::SysTray::LeftDown);
    QApplication::processEvents();
    EXPECT_TRUE(W().isVisible());
    EXPECT_FALSE(W().isMinimized());
}

TEST_F(Window, WithoutATrayTheCloseBoxMinimises) {
    // Overrides the value from SetUp() and must come before Start(). Without a tray icon a hidden
    // window could not be called back, so closing minimises it instead.
    jxqt::SysTray::SetAvailableForTesting(false);
    Start();
    W().close();
    QApplication::processEvents();
    EXPECT_TRUE(W().isVisible());
    EXPECT_TRUE(W().isMinimized());
}

TEST_F(Window, StatusBarAndMenus) {
    Start();
    const std::vector<std::string> texts = {"Waiting", "Running", "Condition", "Error", "Disabled"};
    const std::vector<std::string> tips = {
        "Task is currently waiting for its next time or event to run", "Task is Currently Running",
        "The task's run condition has not been met",
        "The task encountered an Error while trying to run; check your filenames, paths, and event address'",
        "Task is disabled"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(W().Panel(i).text().toStdString(), texts[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(W().Panel(i).toolTip().toStdString(), tips[static_cast<size_t>(i - 1)]);
    }
    // The timer handler is called directly, so no waiting is needed; panel 7 then shows the fixed
    // test clock.
    W().Tick().tmrScheduler_Timer();
    EXPECT_EQ(W().Panel(7).text().toStdString(), "09:00:00");
    std::vector<std::string> bar;
    for (QAction* action : W().menuBar()->actions()) bar.push_back(action->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"Task", "Options", "Help"}));
    std::vector<std::string> task;
    // Separators are written as "-", which lets one list check both the order and the grouping.
    for (QAction* action : W().mnuTask().actions())
        task.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    EXPECT_EQ(task, (std::vector<std::string>{"&Add", "&EditTask", "&Copy Task", "&Delete Task", "-",
                                              "&Force Task to Run", "-", "&Shutdown JXSchedule"}));
}

TEST_F(Window, RightClickBelowTheRowsDisablesTheCommands) {
    Start();
    AddTask("A", true);
    W().resize(900, 700);
    QApplication::processEvents();
    QWidget* viewport = W().grdTasks().viewport();
    const QRect first = W().grdTasks().CellRect(1, 2);
    QTest::mousePress(viewport, Qt::LeftButton, {}, first.center());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, first.center());
    // The left click on a task row enables the commands first, so the later false proves that the
    // right click changed them.
    EXPECT_TRUE(W().TaskCommandsEnabled());
    // Five pixels above the viewport's lower edge, well below the single task row in a window this
    // tall.
    const QPoint below(first.center().x(), viewport->height() - 5);
    QTest::mousePress(viewport, Qt::RightButton, {}, below);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, below);
    QApplication::processEvents();
    EXPECT_FALSE(W().TaskCommandsEnabled());
    EXPECT_TRUE(W().mnuTask().isVisible());
    // The popup is closed so that it does not stay open into the teardown.
    W().mnuTask().hide();
}

TEST_F(Window, ShutdownLeavesProgramsRunningAndWritesTheFile) {
    Start();
    // An empty run length means the program never ends, so it is still running when Shutdown() is
    // called.
    fake->Script("/bin/pA", std::nullopt);
    sched::JXTask& task = AddTask("A", true);
    ASSERT_TRUE(task.RunTask());
    bool ended = false;
    W().onShutdown = [&] { ended = true; };
    W().Shutdown();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(S().flags.ShuttingDown);
    // Zero open handles means the handle was closed, not that the program ended.
    EXPECT_EQ(fake->OpenHandles(), 0);
    EXPECT_EQ(task.ProcessHandle(), 0);
    EXPECT_NE(files::ReadAllBytes(S().Filename).find("   Name                      = A"), std::string::npos);
}

TEST_F(Window, ShutdownUnloadsTheEditorAndTheOptions) {
    Start();
    AddTask("A", true);
    W().EditTask(1);
    W().ShowOptions();
    // QPointer turns null when its widget is deleted, so the checks below show that both windows
    // are gone by the time Shutdown() returns.
    QPointer<QWidget> editor = W().Editor();
    QPointer<QWidget> options = W().Options();
    ASSERT_TRUE(editor && options);
    W().Shutdown();
    EXPECT_FALSE(editor);
    EXPECT_FALSE(options);
}

TEST_F(Window, GridsAndHeadingsTakeTheSchemeColours) {
    Start();
    const QColor cells(0, 168, 168), fixed(165, 210, 210);
    for (jxgrid::Grid* grid : {&W().grdTasks(), &W().grdLog()}) {
        const jxgrid::GridLook& look = grid->Look();
        EXPECT_EQ(jxqt::ToQColor(look.backColor), cells);
        EXPECT_EQ(jxqt::ToQColor(look.foreColor), QColor(Qt::black));
        EXPECT_EQ(jxqt::ToQColor(look.backColorFixed), fixed);
        EXPECT_EQ(jxqt::ToQColor(look.foreColorFixed), QColor(Qt::black));
        EXPECT_EQ(jxqt::ToQColor(look.backColorSel), QColor(Qt::black));
        EXPECT_EQ(jxqt::ToQColor(look.foreColorSel), QColor(Qt::white));
    }
    const QList<QLabel*> labels = W().centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    int headings = 0;
    for (QLabel* label : labels) {
        if (label->text() != "Status Window" && label->text() != "Log Window") continue;
        ++headings;
        // A label paints its Window colour only when it fills its background, so the palette alone
        // would prove nothing.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(QPalette::Window), fixed);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // Guards against a vacuous pass: if the headings were renamed, the loop would skip every
    // label.
    EXPECT_EQ(headings, 2);
}

// Both guards live in this one process. The second one's check also notifies the first, whose
// callback sets `restored`; a guard on another folder is unaffected.
TEST_F(Window, SecondGuardOnOneFolderFindsTheFirst) {
    auto first = sched::qt::ProgramGuard("/some/folder");
    ASSERT_FALSE(first->OtherCopyRuns());
    bool restored = false;
    first->Listen([&] { restored = true; }, [] { return true; });
    auto second = sched::qt::ProgramGuard("/some/folder");
    EXPECT_TRUE(second->OtherCopyRuns());
    // Up to 5 s: on a loaded machine the first copy's answer can take a while.
    for (int i = 0; i < 500 && !restored; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
    EXPECT_TRUE(restored);
    auto other = sched::qt::ProgramGuard("/other/folder");
    EXPECT_FALSE(other->OtherCopyRuns());
}

TEST_F(Window, RunValueTable) {
    const std::string autostart = sched::qt::AutostartFolder() + "/JXScheduler.desktop";
    const char* runKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    sched::qt::setWindowsStartup(true, "/opt/jx/JXSchedule");
    EXPECT_TRUE(sched::qt::RunValueExists());
    EXPECT_EQ(registry::OpenKey(runKey)->QueryString("JXScheduler"), "\"/opt/jx/JXSchedule\"");
    EXPECT_TRUE(std::filesystem::exists(autostart));
    // An existing entry is kept: enabling again with a different path leaves the first path in the
    // registry.
    sched::qt::setWindowsStartup(true, "/elsewhere/JXSchedule");
    EXPECT_EQ(registry::OpenKey(runKey)->QueryString("JXScheduler"), "\"/opt/jx/JXSchedule\"");
    sched::qt::setWindowsStartup(false, "/opt/jx/JXSchedule");
    EXPECT_FALSE(sched::qt::RunValueExists());
    EXPECT_FALSE(std::filesystem::exists(autostart));
}

TEST_F(Window, StartsMinimisedInTheTray) {
    // WindowState 1 is minimised in Visual Basic. With a tray available the window stays hidden
    // and only the icon appears.
    WriteSchedule("[GENERAL]\r\nWindowState=1\r\n");
    Start();
    EXPECT_FALSE(W().isVisible());
    EXPECT_TRUE(W().JXSysTray().Added());
}

}  // namespace

namespace {

TEST_F(Window, DeleteTaskAsksAndYesDeletesTheSelectedTask) {
    Start();
    AddTask("A", true);
    AddTask("B", true);
    W().resize(900, 700);
    QApplication::processEvents();
    // Row 2 is task B, so A must be the one left over.
    W().StatusView().SelectCell(2, 1);
    QAction* deleteTask = nullptr;
    for (QAction* action : W().mnuTask().actions()) {
        if (action->text() == "&Delete Task") deleteTask = action;
    }
    ASSERT_NE(deleteTask, nullptr);
    // The selection was made from code and not by a click, so the command is enabled by hand;
    // trigger() does nothing on a disabled action.
    deleteTask->setEnabled(true);
    deleteTask->trigger();
    auto* confirm = W().findChild<sched::qt::frmConfirm*>();
    ASSERT_NE(confirm, nullptr);
    // The row to delete is stored when the question opens, before Yes is clicked.
    EXPECT_EQ(S().flags.DeleteTaskIndex, 2);
    QTest::mouseClick(&confirm->cmdyes(), Qt::LeftButton);
    EXPECT_EQ(S().getJXTasks().Count(), 1);
    EXPECT_EQ(S().getJXTasks().Item(1).TaskName(), "A");
    EXPECT_EQ(W().StatusView().Rows(), 2);
    EXPECT_TRUE(S().flags.DeletePending);
}

TEST_F(Window, DisplayErrorShowsTheMessageWindow) {
    Start();
    S().DisplayError("Short", S().mainWindow);
    ASSERT_NE(program->dialogs->MessageWindow(), nullptr);
    EXPECT_EQ(program->dialogs->MessageWindow()->parentWidget(), &W());
    EXPECT_EQ(program->dialogs->MessageWindow()->lblMessage().text(), "Short");
}

}  // namespace
