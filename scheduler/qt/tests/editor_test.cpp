// The task editor window, offscreen: pages and captions, layout, enabling, paste and browse, the
// downtime template lists, and Add, Edit, Copy, OK and Cancel through the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimeEdit>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/qt/SchedulerMain.h"
#include "scheduler/qt/frmEdit.h"
#include "scheduler/qt/tests/QtTestSupport.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::qt::frmEdit;
using sched::qt::testing::App;
using sched::qt::testing::Screenshot;

// Makes the template `name` + ".jxt" with variables of the given names and inputs; returns its path.
std::string MakeTemplate(const jxtest::TempFolder& folder, const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& variables) {
    jxaccess::JXaccess access;
    // Date takes the first place, so the given variables count from 2: in a template with A and
    // Minutes, Minutes is variable 3.
    access.Fields()->Add("Date", "T", 8);
    for (const auto& [variable, input] : variables)
        access.Fields()->Add(variable, "N", 6)->setInputFile(input);
    access.setOpenMode(jxaccess::FileCreate);
    // The file is opened by its name without the extension; the returned path carries the ".jxt"
    // of the file that was made.
    access.OpenFile(vb::Variant((folder / name).string()));
    access.CloseFile();
    return (folder / (name + ".jxt")).string();
}

// A press on the box's indicator, as a user ticks it.
void Tick(QCheckBox& box) {
    // A check box reacts only on its indicator and label, so a click in the middle of a wide box
    // could miss. Six pixels from the left edge hits the indicator.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
}

std::vector<std::string> Entries(const QComboBox& box) {
    std::vector<std::string> entries;
    for (int i = 0; i < box.count(); ++i) entries.push_back(box.itemText(i).toStdString());
    return entries;
}

// Runs one editor window directly over a scheduler and a recording grid, without the main window.
// Tests reach widgets by name through W(), Box(), Button() and Page(), and the editor's own view
// of the same controls through Controls(); several compare the two, since a change on one side has
// to reach the other.
class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        world.scheduler.objTaskGrid->setSelectedList();
        editor = new frmEdit(world.scheduler, grid, nullptr);
        // The scheduler's ShowAdd and CopyVar calls reach the window through this callback, so
        // they have to act on the fixture's editor.
        world.scheduler.taskEditor = [this]() -> sched::TaskEditorWindow& { return *editor; };
    }
    void TearDown() override {
        // The editor holds references to the scheduler and the grid, so it goes before they do. If
        // it has already deleted itself, the QPointer is null and nothing happens.
        delete editor.data();
        // The clipboard belongs to the whole application, and a link left on it would show up in a
        // later test.
        jxqt::ClearClipboard();
    }
    template <typename T>
    T& W(const char* name) {
        // The type has to match the named widget, since the caller gets a typed reference; QWidget
        // will do where only the enabled state matters.
        return editor->Control<T>(name);
    }
    QLineEdit& Box(const char* name) { return W<QLineEdit>(name); }
    QPushButton& Button(const char* name) { return W<QPushButton>(name); }
    QFrame& Page(const char* name) { return W<QFrame>(name); }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingStatusGrid grid;
    QPointer<frmEdit> editor;
};

TEST_F(Editor, TabsFollowTheMode) {
    struct Case {
        // A pointer to the member function lets the three ways of adding a task run through one
        // loop.
        void (sched::JXScheduler::*add)(const sched::JXTask*);
        const char* page;
        const char* tab1;
        const char* tab2;
        const char* caption;
    };
    const Case cases[] = {
        {&sched::JXScheduler::ShowAddSchedule, "fraTask", "Task Detail", "Run Schedule",
         "JXSchedule - Edit Task Detail"},
        {&sched::JXScheduler::ShowAddEvent, "fraEvent", "Event Detail", "Scan Schedule",
         "JXSchedule - Edit Event Detail"},
        {&sched::JXScheduler::ShowAddDowntime, "fraDowntime", "Downtime Detail", "Scan Schedule",
         "JXSchedule - Edit Downtime Event Detail"},
    };
    QTabBar& tabs = W<QTabBar>("tbsEdit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // As "Add" opens it: the new task's defaults, the kind's page, the first tab.
        world.scheduler.flags.IsNewTask = true;
        (world.scheduler.*c.add)(nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(W<QComboBox>("cboRunMode").currentText(), "Normal");
        EXPECT_EQ(W<QComboBox>("cboShowOption").currentText(), "Show Normal");
        EXPECT_TRUE(W<QCheckBox>("chkWeekdays1").isChecked());
        // Exactly one of the three modes may be on. The editor is reused from case to case, so
        // this also shows that the previous mode was cleared.
        EXPECT_EQ(int(editor->ScheduleMode) + int(editor->EventMode) + int(editor->DowntimeMode), 1);
        const std::string page = c.page;
        for (int tab = 1; tab <= 3; ++tab) {
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab - 1).center());
            // Only the first tab depends on the kind of task. The second and third show the same
            // two pages for all three kinds.
            const char* shown = tab == 1 ? c.page : tab == 2 ? "fraSchedule" : "fraOptions";
            for (const char* name : {"fraTask", "fraEvent", "fraDowntime", "fraSchedule", "fraOptions"}) {
                EXPECT_EQ(Page(name).isVisible(), std::string(name) == shown) << name << " on tab " << tab;
            }
            // Cutting off the first three letters turns "fraTask" into "Task", so the first
            // picture is scheduler_editor_Task_tab1.png.
            const std::string file =
                "scheduler_editor_" + page.substr(3) + "_tab" + std::to_string(tab) + ".png";
            Screenshot(*editor, file.c_str());
        }
        // The loop ended on the third tab; going back shows that the kind's own page returns.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
        EXPECT_TRUE(Page(c.page).isVisible());
        EXPECT_EQ(tabs.tabText(0).toStdString(), c.tab1);
        EXPECT_EQ(tabs.tabText(1).toStdString(), c.tab2);
        EXPECT_EQ(tabs.tabText(2).toStdString(), "Task Options");
        EXPECT_EQ(editor->windowTitle().toStdString(), c.caption);
    }
}

TEST_F(Editor, ANewDowntimeTaskShowsNoTriggerVariableChosen) {
    world.scheduler.flags.IsNewTask = true;
    world.scheduler.ShowAddDowntime(nullptr);
    const QComboBox& trigger = W<QComboBox>("cboTrigger");
    // Without a template there is no variable to offer, so the list holds just NONE and cannot be
    // used.
    EXPECT_EQ(Entries(trigger), std::vector<std::string>{"NONE"});
    EXPECT_EQ(trigger.currentText(), "NONE");
    EXPECT_FALSE(trigger.isEnabled());
    Screenshot(*editor, "scheduler_editor_new_downtime.png");
}

TEST_F(Editor, ArrangeControlsPlacesByTheInnerSize) {
    editor->ShowSchedule();
    editor->ShowModeless(nullptr);
    // The size is converted from twips because the expected places below are worked out in twips
    // and rounded to pixels one by one.
    editor->resize(jxqt::TwipsToPixels(9000), jxqt::TwipsToPixels(7500));
    QApplication::processEvents();
    const auto px = [](double twips) { return jxqt::TwipsToPixels(twips); };
    EXPECT_EQ(W<QTabBar>("tbsEdit").geometry(), QRect(px(100), px(100), px(9000 - 200), px(300)));
    // OK and Cancel keep their distance from the right and bottom edges: at 9000 by 7500 twips
    // they start at 6400 and 7700, both at height 7075.
    EXPECT_EQ(Button("cmdOK").pos(), QPoint(px(9000 - 2600), px(7500 - 425)));
    EXPECT_EQ(Button("cmdCancel").pos(), QPoint(px(9000 - 1300), px(7500 - 425)));
    EXPECT_EQ(Button("cmdHelpEdit").pos(), QPoint(px(100), px(7500 - 425)));
    for (const char* name : {"fraTask", "fraEvent", "fraDowntime", "fraSchedule", "fraOptions"}) {
        // All five pages take the same rectangle, 8900 by 6600 twips, because one lies over the
        // other and only one is visible.
        EXPECT_EQ(Page(name).geometry(), QRect(px(50), px(400), px(9000 - 100), px(7500 - 900))) << name;
    }
    // Each tab is a third of the strip less its margin.
    const QTabBar& tabs = W<QTabBar>("tbsEdit");
    // A third of 8650 twips is about 2883. The tolerance of three pixels allows for rounding in
    // the tab bar.
    EXPECT_NEAR(tabs.tabRect(0).width(), px((9000 - 200 - 150) / 3.0), 3);

    const QRect before = Page("fraTask").geometry();
    editor->showMinimized();
    // While minimized the editor must not arrange its controls: the page keeps the rectangle it
    // had before this resize.
    editor->resize(px(8000), px(6500));
    ASSERT_TRUE(editor->isMinimized());
    EXPECT_EQ(Page("fraTask").geometry(), before);
}

TEST_F(Editor, DatesFollowTheirBoxAndGreyChangesNothing) {
    sched::frmEditControls& c = editor->Controls();
    editor->ShowSchedule();
    editor->ShowModeless(nullptr);
    editor->SelectTab(2);
    QCheckBox& chkDates = W<QCheckBox>("chkDates");
    Tick(chkDates);
    EXPECT_EQ(c.chkDates.Value(), 1);
    EXPECT_TRUE(W<QWidget>("txtStartDate").isEnabled());
    EXPECT_TRUE(W<QWidget>("txtEndDate").isEnabled());
    // Value 2 is the grey state. It leaves the date boxes as they were: enabled here, and disabled
    // when it is set again after the box was cleared.
    c.chkDates.setValue(2);
    EXPECT_TRUE(c.txtStartDate.Enabled);
    // The numbers differ between the two sides: the control uses 1 for ticked and 2 for grey,
    // while Qt's enumeration has them the other way round.
    EXPECT_EQ(chkDates.checkState(), Qt::PartiallyChecked);
    Tick(chkDates);
    // The second click brings the box from grey to 0, and only that value disables the dates.
    Tick(chkDates);
    EXPECT_EQ(c.chkDates.Value(), 0);
    EXPECT_FALSE(W<QWidget>("txtStartDate").isEnabled());
    EXPECT_FALSE(W<QWidget>("txtEndDate").isEnabled());
    c.chkDates.setValue(2);
    EXPECT_FALSE(c.txtStartDate.Enabled);
    EXPECT_FALSE(c.txtEndDate.Enabled);
}

TEST_F(Editor, RunConditionEnablesItsControls) {
    sched::frmEditControls& c = editor->Controls();
    editor->ShowEvent();
    editor->ShowModeless(nullptr);
    editor->SelectTab(3);
    // The list includes the frame and the labels, because they are greyed together with the fields
    // they describe.
    const char* controls[] = {"cboCondition", "txtConditionValue", "txtConditionAddress",
                              "fraCondition", "lblValue",          "lblcondition"};
    for (const char* name : controls) EXPECT_FALSE(W<QWidget>(name).isEnabled()) << name;
    Tick(W<QCheckBox>("chkRunCondition"));
    for (const char* name : controls) EXPECT_TRUE(W<QWidget>(name).isEnabled()) << name;
    // The editor's own control records are checked as well as the widgets, since the scheduler's
    // code reads and writes these records.
    EXPECT_TRUE(c.fraCondition.Enabled && c.lblValue.Enabled && c.lblcondition.Enabled &&
                c.cboCondition.Enabled);
    Tick(W<QCheckBox>("chkRunCondition"));
    for (const char* name : controls) EXPECT_FALSE(W<QWidget>(name).isEnabled()) << name;
    EXPECT_FALSE(c.txtConditionAddress.Enabled);
}

TEST_F(Editor, PasteTakesALinkOnceAndPlainTextAsItIs) {
    const std::pair<const char*, const char*> buttons[] = {{"cmdPaste", "txtDDE"},
                                                           {"cmdPasteCondition", "txtConditionAddress"},
                                                           {"cmdPasteDowntime", "txtDDEDowntime"},
                                                           {"cmdAckDDE", "txtAckDDE"}};
    // The condition's paste button works only with the condition in use.
    editor->Controls().chkRunCondition.setValue(1);
    for (const auto& [button, box] : buttons) {
        SCOPED_TRACE(button);
        // The old text shows that a paste replaces the whole box and does not add to it.
        Box(box).setText("old text");
        jxqt::ClearClipboard();
        // A link is pasted with "DDE:" in front and used up: afterwards the clipboard holds
        // neither the link nor any text, so a second press could not paste it again.
        jxqt::SetClipboardLink("S|T!X");
        Button(button).click();
        EXPECT_EQ(Box(box).text().toStdString(), "DDE:S|T!X");
        EXPECT_FALSE(jxqt::ClipboardLink().has_value());
        EXPECT_EQ(jxqt::ClipboardText(), "");

        // This text contains the same | and ! as a link, but it was put there as plain text. It is
        // taken unchanged, without a prefix, and stays on the clipboard.
        jxqt::SetClipboardText("C:\\plain|x!y");
        Button(button).click();
        EXPECT_EQ(Box(box).text().toStdString(), "C:\\plain|x!y");
        EXPECT_EQ(jxqt::ClipboardText(), "C:\\plain|x!y");

        jxqt::ClearClipboard();
        // An empty clipboard empties the box; the previous text is not kept.
        Button(button).click();
        EXPECT_EQ(Box(box).text().toStdString(), "");
    }
    // The first button left this box empty, and the three used after it must not have written to
    // it.
    EXPECT_EQ(editor->Controls().txtDDE.Text(), "");
}

TEST_F(Editor, ProgramReplacesTheBoxAndAParameterOnlyTheSelection) {
    sched::frmEditControls& c = editor->Controls();
    // Answers are queued before the click, because the headless dialog takes its answer from the
    // queue as soon as it is opened.
    ui::headless::QueueAnswer(ui::Answer::Files({"/opt/tools/run.bat"}));
    Box("txtRunSchedule").setText("old");
    Button("cmdBrowseTask").click();
    EXPECT_EQ(c.txtRunSchedule.Text(), "/opt/tools/run.bat");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "JXSchedule - Select Program to Run");
    EXPECT_EQ(ui::headless::Log()[0].folder, files::ProgramDirectory());

    // Two files are answered, but only the first one is used.
    ui::headless::QueueAnswer(ui::Answer::Files({"/data/a.txt", "/data/b.txt"}));
    Box("txtParamSchedule").setText("-in OLD -out");
    // Four characters in, three long: the selection is exactly "OLD", and the text on both sides
    // of it must survive.
    Box("txtParamSchedule").setSelection(4, 3);
    Button("cmdBrowseParamTask").click();
    // Joined with the folder's own separator.
    EXPECT_EQ(c.txtParamSchedule.Text(), "-in /data/a.txt -out");
    EXPECT_EQ(ui::headless::Log()[1].title, "JXSchedule - Select Parameters to Include");

    // An answer without a value stands for a cancelled dialog, after which the boxes keep what
    // they had, here nothing.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    Button("cmdbrowseParamsEvent").click();
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    Button("cmdBrowseEvent").click();
    EXPECT_EQ(c.txtParamEvent.Text(), "");
    EXPECT_EQ(c.txtRunEvent.Text(), "");
}

TEST_F(Editor, ParameterFileReplacesWhatWasSelectedBeforeTheButtonTookTheFocus) {
    editor->ShowSchedule();
    editor->ShowModeless(nullptr);
    // A widget gets the real focus only in the active window, and this test depends on the text
    // box losing it.
    QApplication::setActiveWindow(editor);
    QLineEdit& parameters = Box("txtParamSchedule");
    parameters.setText("-a OLD -b");
    parameters.setFocus();
    // Selects "OLD", which starts after the three characters of "-a ".
    parameters.setSelection(3, 3);
    ui::headless::QueueAnswer(ui::Answer::Files({"/p/params.txt"}));
    // A real mouse click moves the focus to the button before its handler runs, unlike click().
    // The file still has to replace the text that was selected before that move.
    QTest::mouseClick(&Button("cmdBrowseParamTask"), Qt::LeftButton);
    EXPECT_EQ(parameters.text().toStdString(), "-a /p/params.txt -b");
}

TEST_F(Editor, TemplateBrowseKeepsOnlyATemplateWithAFileInput) {
    sched::frmEditControls& c = editor->Controls();
    // Both inputs are live links, one with a lower-case prefix, so this template counts as having
    // no input file and is refused.
    const std::string live = MakeTemplate(folder, "Live", {{"A", "dde:S|T!A"}, {"B", "OPC:Server.B"}});
    const std::string filed = MakeTemplate(folder, "Filed", {{"A", "DDE:S|T!A"}, {"Minutes", "m.io"}});
    editor->ShowDowntime();
    editor->ShowModeless(nullptr);
    std::vector<std::string> offered;
    std::vector<bool> hiddenMeanwhile;
    std::string answer = live;
    editor->chooseTemplate = [&](const std::string& initialPath) {
        offered.push_back(initialPath);
        hiddenMeanwhile.push_back(!editor->isVisible());
        return answer;
    };
    Box("txtDowntimeJXT").setText("/old/path.jxt");
    // Earlier entries are dropped, so the one entry found next is the message about this template.
    ui::headless::Clear();
    Button("cmdbrowseTemplate").click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Invalid Template. Downtime tasks require the template to contain at least 1 variable with an "
              "input file specified.");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly);
    // A refused template leaves the old path in the box, and the editor comes back into view.
    EXPECT_EQ(c.txtDowntimeJXT.Text(), "/old/path.jxt");
    EXPECT_TRUE(editor->isVisible());

    answer = filed;
    Button("cmdbrowseTemplate").click();
    EXPECT_EQ(c.txtDowntimeJXT.Text(), filed);
    const std::vector<std::string> minutes = Entries(W<QComboBox>("cboDowntime"));
    ASSERT_EQ(minutes.size(), 1u);
    // The entry is made of the variable's number, name and input file: Date is 1, A is 2, Minutes
    // is 3. A is left out because its input is a link.
    EXPECT_EQ(minutes[0].rfind("V3 - Minutes [", 0), 0u) << minutes[0];
    EXPECT_TRUE(minutes[0].ends_with("/m.io]")) << minutes[0];
    // The trigger list offers the same variables after a leading NONE, so its indexes run one
    // ahead of those in the minutes list.
    EXPECT_EQ(Entries(W<QComboBox>("cboTrigger")), (std::vector<std::string>{"NONE", minutes[0]}));
    EXPECT_EQ(W<QComboBox>("cboTrigger").currentIndex(), 0);
    EXPECT_EQ(W<QComboBox>("cboDowntime").currentIndex(), 0);
    EXPECT_TRUE(W<QComboBox>("cboDowntime").isEnabled());

    // An empty path means that nothing was chosen, so the template accepted before stays.
    answer = "";
    Button("cmdbrowseTemplate").click();
    EXPECT_EQ(c.txtDowntimeJXT.Text(), filed);
    // The dialog starts in the program folder all three times, even though the box already held a
    // path elsewhere.
    EXPECT_EQ(offered, std::vector<std::string>(3, files::ProgramDirectory()));
    EXPECT_EQ(hiddenMeanwhile, std::vector<bool>(3, true));
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(Editor, TemplateBrowseOpensTheApplicationDialog) {
    editor->ShowDowntime();
    editor->ShowModeless(nullptr);
    Box("txtDowntimeJXT").setText("/old/path.jxt");
    QString title;
    // The driver takes the user's place: it gets the modal dialog, reads its title and rejects it,
    // so the click below returns.
    jxqt::SetModalDriverForTesting([&](QDialog& shown) {
        title = shown.findChild<QLabel*>("lblAppTitle")->text();
        shown.reject();
    });
    Button("cmdbrowseTemplate").click();
    // The driver refers to the local `title`, so it is removed before the test ends.
    jxqt::SetModalDriverForTesting(nullptr);
    EXPECT_EQ(title, "JXSchedhule");
    EXPECT_EQ(Box("txtDowntimeJXT").text(), "/old/path.jxt");
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(Editor, TypedTemplatePathRefillsBothLists) {
    const std::string empty = MakeTemplate(folder, "Empty", {{"A", ""}, {"B", "OPC:X"}});
    const std::string filed = MakeTemplate(folder, "Filed", {{"A", "a.io"}});
    struct Case {
        std::string path;
        size_t triggers;
        size_t minutes;
    };
    // With an input file, NONE and the variable are triggers and the variable gives minutes. A
    // readable template without one leaves NONE alone, and a missing file leaves both lists empty.
    // The order matters too: the later cases show that entries of the previous template are
    // removed.
    const Case cases[] = {{filed, 2, 1}, {empty, 1, 0}, {(folder / "missing.jxt").string(), 0, 0}};
    editor->ShowDowntime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Changing the text is enough to refill the lists; neither the browse button nor OK is
        // involved.
        Box("txtDowntimeJXT").setText(QString::fromStdString(c.path));
        QComboBox& trigger = W<QComboBox>("cboTrigger");
        QComboBox& minutes = W<QComboBox>("cboDowntime");
        EXPECT_EQ(size_t(trigger.count()), c.triggers);
        EXPECT_EQ(size_t(minutes.count()), c.minutes);
        if (c.triggers > 0) {
            EXPECT_EQ(trigger.itemText(0), "NONE");
            EXPECT_EQ(trigger.currentIndex(), 0);
        }
        // An empty combo box has no current entry, which Qt reports as -1.
        EXPECT_EQ(minutes.currentIndex(), c.minutes > 0 ? 0 : -1);
        EXPECT_TRUE(trigger.isEnabled());
        EXPECT_TRUE(minutes.isEnabled());
    }
}

TEST_F(Editor, GotFocusSelectsTheWholeTextExceptTheRunValue) {
    editor->ShowDowntime();
    editor->ShowModeless(nullptr);
    QApplication::setActiveWindow(editor);
    for (const char* name : {"txtDowntimeName", "txtRunValue"}) {
        Box(name).setText("Line 1");
        // Placing the cursor clears any selection, so what is selected later comes from the focus
        // change.
        Box(name).setCursorPosition(2);
    }
    Box("txtDowntimeName").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Box("txtDowntimeName").selectedText(), "Line 1");
    // Qt itself selects a line edit's text when Tab brings the focus, so this box stays unselected
    // only if the editor prevents it.
    Box("txtRunValue").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Box("txtRunValue").selectedText(), "");
}

TEST_F(Editor, CancelClosesAndClearsTheCopyFlag) {
    world.scheduler.getJXTasks().Add("Line1", 0, 0, "", "");
    // Copying opens the editor on a prefilled new name; the task itself is not added until OK, so
    // the count is still 1 after Cancel.
    world.scheduler.CopyVar(1);
    EXPECT_TRUE(world.scheduler.flags.IsCopy);
    EXPECT_EQ(Box("txtScheduleName").text(), "COPYOF_Line1");
    Button("cmdCancel").click();
    EXPECT_FALSE(world.scheduler.flags.IsCopy);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 1);
}

// Through the program's own main window and its menus.
class EditorInProgram : public ::testing::Test {
protected:
    // Starts the whole scheduler with its outside world replaced: the tray is reported as present,
    // the clock stands at nine o'clock, and a fake runner takes the place of real process starts.
    // The tray and the clock have to be set before Main(), which builds the program.
    void SetUp() override {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        jxqt::SysTray::SetAvailableForTesting(true);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 4) + vb::TimeSerial(9, 0, 0));
        program = sched::qt::Main(std::make_unique<schedtest::FakeProcessRunner>());
        ASSERT_TRUE(program);
        // Gives the tasks a program path that exists as a file.
        folder.Write("bin/prog", "x");
    }
    void TearDown() override {
        // The program is destroyed first, so that its shutdown still runs with the test's tray and
        // clock.
        program.reset();
        jxqt::SysTray::SetAvailableForTesting(std::nullopt);
        vb::ResetClockForTesting();
    }
    sched::qt::frmJXScheduler& Main() { return *program->window; }
    sched::JXScheduler& S() { return *program->scheduler; }
    std::string Program() const { return (folder / "bin/prog").string(); }
    // Finds an item by its exact text, including any & for the shortcut, in the menu or one level
    // below it. A missing item fails the test, and the menu's own action is returned so that the
    // caller still gets a valid reference.
    QAction& Action(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) return *action;
            if (action->menu()) {
                for (QAction* inner : action->menu()->actions()) {
                    if (inner->text() == text) return *inner;
                }
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return *menu.menuAction();
    }
    // The main window is asked again on every call, because the editor is deleted after closing
    // and a new one is made at the next opening. A reference must not be kept across Unloaded().
    frmEdit& Editor() {
        EXPECT_NE(Main().Editor(), nullptr);
        return *Main().Editor();
    }
    QLineEdit& Box(const char* name) { return Editor().Control<QLineEdit>(name); }
    // Carries out the deletion that closing the editor has posted; without a running event loop it
    // would stay pending, and Main().Editor() would not become null.
    void Unloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Builds a watching task as the program would hold it: start at 8:00, every 30 minutes, on all
    // seven days. It is added to both the task list and the grid, because the edit commands start
    // from the selected grid row.
    sched::JXTask& AddEventTask(const std::string& name) {
        sched::JXTask& task =
            S().getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(0, 30, 0), Program(), "");
        task.setIsEvent(true);
        task.setEventAddress("DDE:S|T!E");
        for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
        sched::Add2Grid(S(), Main().StatusView(), task);
        return task;
    }

    jxtest::TempFolder folder;
    std::unique_ptr<sched::qt::SchedulerProgram> program;
};

TEST_F(EditorInProgram, AddedTaskIsSavedAndTheEditorUnloads) {
    Action(Main().mnuTask(), "Scheduled Task").trigger();
    EXPECT_TRUE(S().flags.IsNewTask);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().windowTitle(), "JXSchedule - Edit Task Detail");
    EXPECT_EQ(Editor().parentWidget(), &Main());
    Box("txtScheduleName").setText("Pump");
    Box("txtRunSchedule").setText(QString::fromStdString(Program()));
    Editor().Control<QTimeEdit>("txtInterval").setTime(QTime(0, 15, 0));
    Editor().Control<QPushButton>("cmdOK").click();
    Unloaded();
    EXPECT_EQ(Main().Editor(), nullptr);
    ASSERT_EQ(S().getJXTasks().Count(), 1);
    const sched::JXTask& task = S().getJXTasks().Item(1);
    EXPECT_EQ(task.TaskName(), "Pump");
    EXPECT_EQ(task.ExecutableFilePath(), Program());
    EXPECT_DOUBLE_EQ(task.Interval(), vb::TimeSerial(0, 15, 0));
    // A newly added task starts out disabled.
    EXPECT_FALSE(task.Enabled());
    // The heading and the new task make two rows.
    EXPECT_EQ(Main().StatusView().Rows(), 2);
    // OK writes the task file at once, so the name is already on disk.
    EXPECT_NE(files::ReadAllBytes(S().Filename).find("Pump"), std::string::npos);
}

TEST_F(EditorInProgram, RefusedOkShowsTheMessageTabAndFocusAndChangesNothing) {
    AddEventTask("Watch");
    // Writing the file first gives a baseline, so the byte comparison below would notice any later
    // save.
    ASSERT_TRUE(S().WriteTaskFile());
    const std::string bytes = files::ReadAllBytes(S().Filename);
    Main().grdTasks().Select(1, 1, 1, 1);
    Action(Main().mnuTask(), "&EditTask").trigger();
    EXPECT_TRUE(Editor().EventMode);
    EXPECT_EQ(Box("txtDDE").text(), "DDE:S|T!E");
    EXPECT_EQ(Box("txtEventName").text(), "Watch");
    struct Case {
        const char* box;
        const char* text;
        const char* message;
        int tab;
    };
    const Case cases[] = {
        {"txtEventName", "a/b",
         "Task Name invalid. Task name cannot be blank or contain the following characters '/ [ ] : | < > + "
         "= ; \"'",
         1},
        {"txtConditionAddress", "",
         "Condition Address Cannot be blank when the Conditional Run checkbox is selected", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The refused name from the first case is still in its box and would be reported first, so
        // it is put right. The editor then goes back to tab 1, so that arriving on tab 3 is the
        // work of the refusal.
        if (std::string(c.box) == "txtConditionAddress") {
            Box("txtEventName").setText("Watch");
            Editor().SelectTab(3);
            Tick(Editor().Control<QCheckBox>("chkRunCondition"));
            Editor().SelectTab(1);
        } else {
            Box(c.box).setText(QString::fromLatin1(c.text));
        }
        Editor().Control<QPushButton>("cmdOK").click();
        ASSERT_NE(program->dialogs->MessageWindow(), nullptr);
        EXPECT_EQ(program->dialogs->MessageWindow()->Message, c.message);
        EXPECT_EQ(Editor().Control<QTabBar>("tbsEdit").currentIndex(), c.tab - 1);
        // focusWidget() names the editor's own focused child even while the message window is the
        // active one.
        EXPECT_EQ(Editor().focusWidget(), &Box(c.box));
        EXPECT_TRUE(Editor().isVisible());
        EXPECT_EQ(S().getJXTasks().Count(), 1);
        EXPECT_EQ(Main().StatusView().Rows(), 2);
        EXPECT_EQ(Main().grdTasks().Model().TextMatrix(1, 2), "Watch");
        EXPECT_EQ(S().getJXTasks().Item(1).TaskName(), "Watch");
        EXPECT_FALSE(S().getJXTasks().Item(1).HasCondition());
        // Together with the checks on the list and the grid, this shows that a refused OK stores
        // nothing, in memory or on disk.
        EXPECT_EQ(files::ReadAllBytes(S().Filename), bytes);
        // Closed here so that the next round cannot mistake this message for its own.
        program->dialogs->MessageWindow()->close();
        QApplication::processEvents();
    }
}

TEST_F(EditorInProgram, EditAndCopyOpenThePageOfTheTaskKind) {
    AddEventTask("Watch");
    sched::JXTask& downtime = AddEventTask("Line");
    // The task is now both an event and a downtime task; downtime has to win when the page is
    // chosen.
    downtime.setIsDowntime(true);
    Main().grdTasks().Select(2, 1, 2, 1);
    Action(Main().mnuTask(), "&EditTask").trigger();
    EXPECT_TRUE(Editor().DowntimeMode);
    // The second task stands in grid row 2, since row 0 is the heading, so index and row agree
    // here.
    EXPECT_EQ(S().flags.EditIndex, 2);
    EXPECT_EQ(S().flags.EditRow, 2);
    Editor().Control<QPushButton>("cmdCancel").click();
    Unloaded();
    Main().grdTasks().Select(1, 1, 1, 1);
    Action(Main().mnuTask(), "&Copy Task").trigger();
    EXPECT_TRUE(Editor().EventMode);
    EXPECT_TRUE(S().flags.IsCopy);
    EXPECT_EQ(Box("txtEventName").text(), "COPYOF_Watch");
    // OK on a copy adds a third task, keeps the kind of the original and ends the copy state; the
    // prefilled name is accepted as it stands.
    Editor().Control<QPushButton>("cmdOK").click();
    Unloaded();
    ASSERT_EQ(S().getJXTasks().Count(), 3);
    EXPECT_EQ(S().getJXTasks().Item(3).TaskName(), "COPYOF_Watch");
    EXPECT_TRUE(S().getJXTasks().Item(3).IsEvent());
    EXPECT_FALSE(S().flags.IsCopy);
}

}  // namespace

namespace {

// Each page of the editor, for each kind of task, shows its texts whole.
TEST_F(Editor, EveryPageShowsItsTextsWhole) {
    struct Case {
        void (sched::JXScheduler::*add)(const sched::JXTask*);
        const char* name;
    };
    const Case cases[] = {{&sched::JXScheduler::ShowAddSchedule, "task"},
                          {&sched::JXScheduler::ShowAddEvent, "event"},
                          {&sched::JXScheduler::ShowAddDowntime, "downtime"}};
    QTabBar& tabs = W<QTabBar>("tbsEdit");
    for (const Case& c : cases) {
        // Set again for every kind, so that each page is measured with a new task's defaults.
        world.scheduler.flags.IsNewTask = true;
        (world.scheduler.*c.add)(nullptr);
        for (int tab = 0; tab < 3; ++tab) {
            // The tab is clicked as a user would do it, because a page's texts can be measured
            // only while that page is shown.
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
            jxtesting::ExpectLegible(
                *editor, std::string("scheduler_editor_") + c.name + "_" + std::to_string(tab + 1));
        }
    }
}

}  // namespace
