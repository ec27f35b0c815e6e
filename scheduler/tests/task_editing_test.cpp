// Preparing the task editor for a new, an edited and a copied task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/testing/RecordingTaskEditor.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

// Prepares the scheduler to open a recording editor instead of a window. Tests set the flags or
// copy a task, open a page and then read the editor's controls and the list of its calls.
class TaskEditing : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // The scheduler asks this function for its editor. Tests that loop over cases replace it
        // with one that returns a fresh editor, so that no control keeps a value from the case
        // before.
        world.scheduler.taskEditor = [this]() -> sched::TaskEditorWindow& { return editor; };
        world.scheduler.mainWindow = &mainWindow;
    }
    JXTask& AddTask(const std::string& name) {
        return world.scheduler.getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(0, 30, 0),
                                                "/bin/prog", "note");
    }
    // Puts the scheduler in the state of editing the task at `index`. The index counts from 1, and
    // the grid row is the same number.
    void Edit(int32_t index) {
        world.scheduler.flags.IsNewTask = false;
        world.scheduler.flags.EditIndex = index;
        world.scheduler.flags.EditRow = index;
    }
    sched::frmEditControls& C() { return editor.controls; }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingTaskEditor editor;
    // Only its address is used, to recognise the owner passed to the editor.
    int mainWindow = 0;
};

// The controls are first set to the opposite of the default or to a stale text, which shows what
// each page really sets. The interval is enabled on all three pages and the DDE field on the event
// page only. The run value becomes 0 on the downtime page, while the other two leave the stale
// text alone.
TEST_F(TaskEditing, NewTaskDefaultsForEachKind) {
    struct Case {
        const char* name;
        void (sched::JXScheduler::*show)(const JXTask*);
        const char* page;
    };
    const std::vector<Case> cases = {{"schedule", &sched::JXScheduler::ShowAddSchedule, "ShowSchedule"},
                                     {"event", &sched::JXScheduler::ShowAddEvent, "ShowEvent"},
                                     {"downtime", &sched::JXScheduler::ShowAddDowntime, "ShowDowntime"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedtest::RecordingTaskEditor fresh;
        world.scheduler.taskEditor = [&fresh]() -> sched::TaskEditorWindow& { return fresh; };
        fresh.controls.txtInterval.Enabled = false;
        fresh.controls.txtDDE.Enabled = false;
        fresh.controls.lblDDE.Enabled = false;
        fresh.controls.txtRunValue.setText("stale");
        world.scheduler.flags.IsNewTask = true;
        (world.scheduler.*c.show)(nullptr);
        const sched::frmEditControls& k = fresh.controls;
        // The window is shown last, after the page and the first tab have been chosen.
        EXPECT_EQ(fresh.calls, (std::vector<std::string>{c.page, "SelectFirstTab", "ShowModeless"}));
        EXPECT_EQ(fresh.owner, &mainWindow);
        for (int16_t day = 1; day <= 7; ++day) EXPECT_EQ(fresh.controls.chkWeekdays(day).Value(), 1);
        EXPECT_EQ(k.txtStartTime.Value, 0);
        EXPECT_EQ(k.txtEndTime.Value, 0);
        EXPECT_TRUE(k.txtInterval.Enabled);
        EXPECT_EQ(k.cboShowOption.ListIndex, 0);
        EXPECT_EQ(k.cboRunMode.ListIndex, 0);
        EXPECT_EQ(k.chkRunCondition.Value(), 0);
        EXPECT_EQ(k.chkDates.Value(), 0);
        EXPECT_EQ(k.txtDDE.Enabled, std::string(c.page) == "ShowEvent" ? true : false);
        EXPECT_EQ(k.lblDDE.Enabled, std::string(c.page) == "ShowEvent");
        EXPECT_EQ(k.txtRunValue.Text(), std::string(c.page) == "ShowDowntime" ? "0" : "stale");
    }
    // Opening the editor for a new task does not add one to the list.
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 0);
}

// The stored show option is not the list index: 5, 3, 6 and 0 stand at positions 0 to 3, and 7 and
// 1 have no entry, which gives -1. Conditions are compared exactly. LIKE is entry 6, but "like",
// an empty text and "=>" are not recognised and fall back to entry 0, the same one as ">".
TEST_F(TaskEditing, ShowOptionAndConditionLists) {
    struct Case {
        int16_t showOption;
        std::string condition;
        int32_t showIndex;
        int32_t conditionIndex;
    };
    const std::vector<Case> cases = {{5, ">", 0, 0},  {3, ">=", 1, 1},  {6, "=", 2, 2},    {0, "<=", 3, 3},
                                     {7, "<", -1, 4}, {1, "<>", -1, 5}, {5, "LIKE", 0, 6}, {5, "like", 0, 0},
                                     {5, "", 0, 0},   {5, "=>", 0, 0}};
    JXTask& task = AddTask("T");
    task.setHasCondition(true);
    task.setConditionAddress("DDE:C");
    task.setConditionValue("RUN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition + " " + std::to_string(c.showOption));
        schedtest::RecordingTaskEditor fresh;
        world.scheduler.taskEditor = [&fresh]() -> sched::TaskEditorWindow& { return fresh; };
        task.setShowOption(c.showOption);
        task.setCondition(c.condition);
        Edit(1);
        world.scheduler.ShowAddSchedule(nullptr);
        EXPECT_EQ(fresh.controls.cboShowOption.ListIndex, c.showIndex);
        EXPECT_EQ(fresh.controls.cboCondition.ListIndex, c.conditionIndex);
        EXPECT_EQ(fresh.controls.txtConditionAddress.Text(), "DDE:C");
        EXPECT_EQ(fresh.controls.txtConditionValue.Text(), "RUN");
        EXPECT_TRUE(fresh.controls.fraCondition.Enabled);
    }
}

// Daily wins over a stored interval: with 00:30 stored the picker is still disabled and shows 0.
// An interval of 0 on a task that is not daily leaves it enabled, so only the daily setting
// decides.
TEST_F(TaskEditing, IntervalPickerByDailyAndInterval) {
    struct Case {
        const char* name;
        bool daily;
        double interval;
        bool enabled;
        double shown;
        int16_t chkDaily;
    };
    const double halfHour = vb::TimeSerial(0, 30, 0);
    const std::vector<Case> cases = {{"daily with a stored interval", true, halfHour, false, 0, 1},
                                     {"daily without interval", true, 0, false, 0, 1},
                                     {"not daily, interval 0", false, 0, true, 0, 0},
                                     {"not daily, every 00:30", false, halfHour, true, halfHour, 0}};
    JXTask& task = AddTask("T");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedtest::RecordingTaskEditor fresh;
        // Starts from the opposite state, so the check fails if the editor does not touch the
        // control.
        fresh.controls.txtInterval.Enabled = !c.enabled;
        world.scheduler.taskEditor = [&fresh]() -> sched::TaskEditorWindow& { return fresh; };
        task.setIsDaily(c.daily);
        task.setInterval(c.interval);
        Edit(1);
        world.scheduler.ShowAddSchedule(nullptr);
        EXPECT_EQ(fresh.controls.txtInterval.Enabled, c.enabled);
        EXPECT_NEAR(fresh.controls.txtInterval.Value, c.shown, 1e-9);
        EXPECT_EQ(fresh.controls.chkDaily.Value(), c.chkDaily);
    }
}

// In an edit the task comes from EditIndex: the first task is passed in, yet the editor shows the
// second. Filling in the boxes for condition and dates also runs their Click handlers, once each.
TEST_F(TaskEditing, EditShowsTheTaskAtEditIndexAndRunsTheBoxHandlers) {
    AddTask("First");
    JXTask& task = AddTask("Second");
    task.setIsEvent(true);
    task.setEventAddress("DDE:S|T!X");
    task.setHighPriority(true);
    task.setShellMode(true);
    for (int16_t day = 2; day <= 6; ++day) task.setWeekdays(day, true);
    task.setUseDates(true);
    task.setStartDate(45000);
    task.setEndDate(45010);
    task.setHasCondition(true);
    int conditionClicks = 0;
    int dateClicks = 0;
    C().chkRunCondition.Click = [&] { ++conditionClicks; };
    C().chkDates.Click = [&] { ++dateClicks; };
    Edit(2);
    world.scheduler.ShowAddEvent(&world.scheduler.getJXTasks().Item(1));
    EXPECT_EQ(C().txtEventName.Text(), "Second");
    EXPECT_EQ(C().txtRunEvent.Text(), "/bin/prog");
    EXPECT_EQ(C().txtcomments.Text(), "note");
    EXPECT_EQ(C().txtDDE.Text(), "DDE:S|T!X");
    EXPECT_EQ(C().chkPriorityEvent.Value(), 1);
    // Shell mode is entry 1 of the run mode list; a new task starts with entry 0.
    EXPECT_EQ(C().cboRunMode.ListIndex, 1);
    EXPECT_NEAR(C().txtStartTime.Value, vb::TimeSerial(8, 0, 0), 1e-9);
    EXPECT_EQ(C().chkWeekdays(1).Value(), 0);
    EXPECT_EQ(C().chkWeekdays(2).Value(), 1);
    EXPECT_EQ(C().chkWeekdays(7).Value(), 0);
    EXPECT_EQ(C().txtStartDate.Value, 45000);
    EXPECT_EQ(C().txtEndDate.Value, 45010);
    EXPECT_TRUE(C().txtEndDate.Enabled);
    EXPECT_EQ(conditionClicks, 1);
    EXPECT_EQ(dateClicks, 1);
    // The copy-only labels stay as loaded for an edit.
    C().lblcondition.Enabled = false;
    // Opening the page again for an edit must leave the label disabled; the copy test below
    // expects the same label to be enabled.
    world.scheduler.ShowAddEvent(nullptr);
    EXPECT_FALSE(C().lblcondition.Enabled);
    // Weekday boxes are numbered 1 to 7, and a number beyond them raises instead of giving some
    // other box.
    EXPECT_THROW(C().chkWeekdays(8), vb::Error);
}

// A copy is handled as a new task with IsCopy set as well. The editor gets the name with COPYOF_
// in front, and the parameters keep their placeholder as typed. Nothing is added to the list yet,
// and the original keeps its name and its run count of 12.
TEST_F(TaskEditing, CopyOpensTheEditorOnACopyWithoutRunState) {
    JXTask& line = AddTask("Line1");
    line.setIsEvent(true);
    line.setHighPriority(true);
    line.setEventAddress("DDE:E");
    line.setParameters("-n %taskname%");
    line.setUseDates(true);
    line.setTimesRun(12);
    line.setEventValue("7");
    world.scheduler.CopyVar(1);
    EXPECT_TRUE(world.scheduler.flags.IsNewTask);
    EXPECT_TRUE(world.scheduler.flags.IsCopy);
    EXPECT_EQ(editor.calls.front(), "ShowEvent");
    EXPECT_EQ(C().txtEventName.Text(), "COPYOF_Line1");
    EXPECT_EQ(C().txtParamEvent.Text(), "-n %taskname%");
    EXPECT_EQ(C().chkPriorityEvent.Value(), 1);
    EXPECT_TRUE(C().lblcondition.Enabled);
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 1);
    EXPECT_EQ(line.TimesRun(), 12);
    EXPECT_EQ(line.TaskName(), "Line1");
}

// A downtime task is an event task too, so the downtime flag has to be looked at first: with both
// set, the downtime page opens.
TEST_F(TaskEditing, CopyChoosesTheEditorPageByKind) {
    struct Case {
        bool isEvent;
        bool isDowntime;
        const char* page;
    };
    const std::vector<Case> cases = {
        {false, false, "ShowSchedule"}, {true, false, "ShowEvent"}, {true, true, "ShowDowntime"}};
    JXTask& task = AddTask("K");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        schedtest::RecordingTaskEditor fresh;
        world.scheduler.taskEditor = [&fresh]() -> sched::TaskEditorWindow& { return fresh; };
        task.setIsEvent(c.isEvent);
        task.setIsDowntime(c.isDowntime);
        world.scheduler.CopyVar(1);
        EXPECT_EQ(fresh.calls.front(), c.page);
    }
}

class DowntimeTemplate : public TaskEditing {
protected:
    void SetUp() override {
        // The base version sets the editor up and has to be called explicitly, because this
        // override replaces it.
        TaskEditing::SetUp();
        jxaccess::JXaccess access;
        // The field is added before the file is created. The file is opened as T here, and the
        // tasks refer to it as T.jxt.
        access.Fields()->Add("Date", "T", 8);
        access.setOpenMode(jxaccess::FileCreate);
        access.OpenFile(vb::Variant((folder / "T").string()));
        access.CloseFile();
        // The editor's refill of its two variable lists when the template name changes.
        C().txtDowntimeJXT.Change = [this] {
            ++refills;
            C().cboDowntime.List = variables;
            C().cboDowntime.ListIndex = variables.empty() ? -1 : 0;
            // NONE takes entry 0, so a variable's index in the trigger list is one higher than in
            // the downtime list.
            C().cboTrigger.List = {"NONE"};
            C().cboTrigger.List.insert(C().cboTrigger.List.end(), variables.begin(), variables.end());
            C().cboTrigger.ListIndex = 0;
        };
    }
    // Sets both kind flags, as the downtime page is for tasks that are events as well. The two
    // arguments are the texts looked up in the downtime list and the trigger list.
    JXTask& Downtime(const std::string& minutesDown, const std::string& trigger) {
        JXTask& task = AddTask("Line1");
        task.setIsEvent(true);
        task.setIsDowntime(true);
        task.setDowntimeTemplate((folder / "T.jxt").string());
        task.setDowntimeMinDownIO(minutesDown);
        task.setDowntimeTriggerValueIO(trigger);
        task.setAckAddress("DDE:A");
        task.setDowntimeRunValue("1");
        task.setEventAddress("DDE:E");
        return task;
    }
    std::vector<std::string> variables = {"V1 - Count [c.io]", "V2 - Minutes [m.io]",
                                          "V3 - Minutes2 [M.IO2]"};
    int refills = 0;
};

// An entry matches when it contains the address, whatever the case, and the first match wins:
// "M.IO" is found in both V2 and V3 and selects V2, index 1. For the trigger, "m.io2" is found in
// V3 only, index 2 plus 1 for NONE. Without a match the downtime list stays at the refill's 0,
// while the trigger goes to entry 1. A trigger of spaces selects NONE.
TEST_F(DowntimeTemplate, SelectsTheVariablesOfTheTask) {
    struct Case {
        const char* name;
        std::string minutesDown;
        std::string trigger;
        int32_t downtimeIndex;
        int32_t triggerIndex;
    };
    const std::vector<Case> cases = {
        {"first containing entry, any case", "M.IO", "c.io", 1, 1},
        {"trigger found after NONE", "c.io", "m.io2", 0, 3},
        {"no match keeps the refill and entry 1", "x.io", "y.io", 0, 1},
        {"blank trigger selects NONE", "m.io", "  ", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list so that the task added next has index 1, the one given to Edit.
        world.scheduler.ClearTasks();
        Downtime(c.minutesDown, c.trigger);
        // The editor is shared by all cases here, so the template name of the previous one is
        // removed first.
        C().txtDowntimeJXT.setText("");
        Edit(1);
        world.scheduler.ShowAddDowntime(nullptr);
        EXPECT_EQ(C().txtDowntimeJXT.Text(), (folder / "T.jxt").string());
        // The refill sets both lists back to entry 0, so an index other than 0 shows that the
        // selection was made after the refill.
        EXPECT_EQ(C().cboDowntime.ListIndex, c.downtimeIndex);
        EXPECT_EQ(C().cboTrigger.ListIndex, c.triggerIndex);
    }
    EXPECT_EQ(C().txtDowntimeName.Text(), "Line1");
    EXPECT_EQ(C().txtAckDDE.Text(), "DDE:A");
    EXPECT_EQ(C().txtRunValue.Text(), "1");
    EXPECT_EQ(C().txtDDEDowntime.Text(), "DDE:E");
}

// An unmatched trigger would normally go to entry 1, which does not exist here, so NONE at 0 is
// selected. The downtime list is empty and has no selection, -1.
TEST_F(DowntimeTemplate, TemplateWithoutVariablesSelectsNone) {
    variables.clear();
    Downtime("m.io", "v.io");
    Edit(1);
    world.scheduler.ShowAddDowntime(nullptr);
    EXPECT_EQ(C().cboTrigger.List, std::vector<std::string>{"NONE"});
    EXPECT_EQ(C().cboTrigger.ListIndex, 0);
    EXPECT_EQ(C().cboDowntime.ListIndex, -1);
}

// When the template file does not exist, its name is not put into the text box, so the Change
// handler does not run and the lists are not refilled. The rest of the page is filled in all the
// same.
TEST_F(DowntimeTemplate, MissingTemplateKeepsTheListsAsLoaded) {
    JXTask& task = Downtime("m.io", "v.io");
    task.setDowntimeTemplate((folder / "gone.jxt").string());
    Edit(1);
    world.scheduler.ShowAddDowntime(nullptr);
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(C().txtDowntimeJXT.Text(), "");
    EXPECT_EQ(C().cboTrigger.List, std::vector<std::string>{"NONE"});
    EXPECT_EQ(C().txtDowntimeName.Text(), "Line1");
    EXPECT_EQ(C().txtAckDDE.Text(), "DDE:A");
    EXPECT_EQ(C().txtRunValue.Text(), "1");
}

}  // namespace
