// The task editor's OK against the real core: the task list, its grid rows and the schedule file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/EditSave.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/RecordingTaskEditor.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

struct RecordingDialogs : sched::SchedulerDialogs {
    void ShowMessage(const std::string& Message, void* owner) override {
        messages.push_back(Message);
        owners.push_back(owner);
    }
    std::vector<std::string> messages;
    std::vector<void*> owners;
};

class EditSave : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(10, 0, 0));
        world.scheduler.taskEditor = [this]() -> sched::TaskEditorWindow& { return editor; };
        world.scheduler.dialogs = &dialogs;
        folder.Write("bin/prog", "x");
    }
    void TearDown() override { vb::ResetClockForTesting(); }

    sched::JXScheduler& S() { return world.scheduler; }
    sched::frmEditControls& C() { return editor.controls; }
    std::string Program() const { return (folder / "bin/prog").string(); }
    JXTask& AddShown(const std::string& name) {
        JXTask& task =
            S().getJXTasks().Add(name, vb::TimeSerial(8, 0, 0), vb::TimeSerial(1, 0, 0), Program(), "");
        for (int16_t day = 1; day <= 7; ++day) task.setWeekdays(day, true);
        task.setDateAdded("2020-01-01");
        sched::Add2Grid(S(), grid, task);
        return task;
    }
    void OpenEdit(int32_t index, void (sched::JXScheduler::*show)(const JXTask*)) {
        S().flags.IsNewTask = false;
        S().flags.EditIndex = index;
        (S().*show)(nullptr);
    }
    std::optional<sched::EditRefusal> Ok() { return sched::SaveTaskEditor(S(), grid, C(), &editor); }
    std::string FileText() const {
        return std::filesystem::exists(files::NativePath(world.scheduler.Filename))
                   ? files::ReadAllBytes(world.scheduler.Filename)
                   : "";
    }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingTaskEditor editor;
    schedtest::RecordingStatusGrid grid;
    RecordingDialogs dialogs;
};

TEST_F(EditSave, NewScheduledTaskIsAppendedDisabledAndFiled) {
    AddShown("First");
    S().flags.IsNewTask = true;
    S().ShowAddSchedule(nullptr);
    C().txtScheduleName.setText(" Pump 1");
    C().txtRunSchedule.setText(Program());
    C().txtParamSchedule.setText("-n %taskname%");
    C().txtStartTime.Value = vb::TimeSerial(9, 0, 0);
    C().txtInterval.Value = vb::TimeSerial(0, 30, 0);
    C().cboShowOption.ListIndex = 2;
    ASSERT_FALSE(Ok().has_value());
    ASSERT_EQ(S().getJXTasks().Count(), 2);
    const JXTask& task = S().getJXTasks().Item(2);
    EXPECT_EQ(task.TaskName(), " Pump 1");
    EXPECT_FALSE(task.Enabled());
    EXPECT_EQ(task.Parameters(), "-n %taskname%");
    EXPECT_EQ(task.ShowOption(), 6);
    EXPECT_EQ(task.DateAdded(), "2024-03-05");
    EXPECT_EQ(task.TimeAdded(), "10:00:00");
    // Due at 09:00 every 00:30 and saved at exactly 10:00:00: the next start is 10:30:00.
    EXPECT_DOUBLE_EQ(task.nextTime(), vb::DateSerial(2024, 3, 5) + vb::TimeSerial(10, 30, 0));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.currentRow, 2);
    EXPECT_EQ(grid.currentCol, 1);
    EXPECT_FALSE(S().flags.IsNewTask);
    EXPECT_FALSE(S().flags.IsCopy);
    const std::string file = FileText();
    EXPECT_NE(file.find("Pump 1"), std::string::npos);
    EXPECT_LT(file.find("First"), file.find("Pump 1"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditSave, DailyIntervalIsOneDay) {
    S().flags.IsNewTask = true;
    S().ShowAddSchedule(nullptr);
    C().txtScheduleName.setText("D");
    C().txtRunSchedule.setText(Program());
    C().chkDaily.setValue(1);
    C().txtInterval.Value = vb::TimeSerial(0, 0, 0);
    ASSERT_FALSE(Ok().has_value());
    EXPECT_EQ(S().getJXTasks().Item(1).Interval(), 1.0);
    EXPECT_TRUE(S().getJXTasks().Item(1).IsDaily());
}

TEST_F(EditSave, EditedEnabledTaskStaysEnabledAndOnlyItsRowIsRewritten) {
    AddShown("A");
    JXTask& b = AddShown("B");
    b.setHasCondition(true);
    b.setCondition("=");
    b.setConditionAddress("c.io");
    b.setConditionValue("RUN");
    b.setEnabled(true);
    b.setTimesRun(4);
    OpenEdit(2, &sched::JXScheduler::ShowAddSchedule);
    C().txtScheduleName.setText("B2");
    C().chkRunCondition.setValue(0);
    grid.writes.clear();
    ASSERT_FALSE(Ok().has_value());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.TaskName(), "B2");
    EXPECT_EQ(b.DateAdded(), "2020-01-01");
    EXPECT_EQ(b.TimesRun(), 4);
    EXPECT_FALSE(b.HasCondition());
    EXPECT_EQ(b.Condition(), "");
    EXPECT_EQ(b.ConditionAddress(), "");
    EXPECT_EQ(b.ConditionValue(), "");
    EXPECT_DOUBLE_EQ(b.nextTime(), vb::DateSerial(2024, 3, 5) + vb::TimeSerial(11, 0, 0));
    for (const auto& write : grid.writes) EXPECT_EQ(write.first, 2);
    EXPECT_FALSE(grid.writes.empty());
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(EditSave, RefusalChangesNothingAndNamesTabAndControl) {
    AddShown("Pump");
    S().WriteTaskFile();
    const std::string before = FileText();
    struct Case {
        const char* name;
        std::function<void(sched::frmEditControls&)> change;
        int16_t tab;
        std::string focus;
    };
    const std::vector<Case> cases = {
        {"duplicate name", [](auto& c) { c.txtScheduleName.setText("PUMP"); }, 1, "txtScheduleName"},
        {"missing program", [](auto& c) { c.txtRunSchedule.setText("/no/such"); }, 1, "txtRunSchedule"},
        {"dates in order", [](auto& c) { c.chkDates.setValue(1); }, 2, "txtEndDate"},
        {"blank condition value",
         [](auto& c) {
             c.chkRunCondition.setValue(1);
             c.txtConditionAddress.setText("c.io");
         },
         3, "txtConditionAddress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedtest::RecordingTaskEditor fresh;
        world.scheduler.taskEditor = [&fresh]() -> sched::TaskEditorWindow& { return fresh; };
        S().flags.IsNewTask = true;
        S().ShowAddSchedule(nullptr);
        fresh.controls.txtScheduleName.setText("New");
        fresh.controls.txtRunSchedule.setText(Program());
        c.change(fresh.controls);
        dialogs.messages.clear();
        const auto refusal = sched::SaveTaskEditor(S(), grid, fresh.controls, &fresh);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->tab, c.tab);
        EXPECT_EQ(refusal->focus, c.focus);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{refusal->message});
        EXPECT_EQ(dialogs.owners.back(), &fresh);
        EXPECT_EQ(S().getJXTasks().Count(), 1);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_TRUE(S().flags.IsNewTask);
        EXPECT_EQ(FileText(), before);
    }
}

TEST_F(EditSave, TaskDeletedWhileEditingIsNotOverwritten) {
    AddShown("A");
    AddShown("B");
    OpenEdit(1, &sched::JXScheduler::ShowAddSchedule);
    C().txtScheduleName.setText("A2");
    S().getJXTasks().Remove(1);
    const auto refusal = Ok();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, "This task has been deleted. Press Cancel to close the editor.");
    EXPECT_EQ(S().getJXTasks().Item(1).TaskName(), "B");
}

TEST_F(EditSave, EditFollowsItsTaskWhenTheListShifts) {
    AddShown("A");
    JXTask& b = AddShown("B");
    OpenEdit(2, &sched::JXScheduler::ShowAddSchedule);
    C().txtcomments.setText("moved");
    S().getJXTasks().Remove(1);
    ASSERT_FALSE(Ok().has_value());
    EXPECT_EQ(b.Comments(), "moved");
    EXPECT_EQ(S().getJXTasks().Count(), 1);
}

class DowntimeSave : public EditSave {
protected:
    void SetUp() override {
        EditSave::SetUp();
        jxaccess::JXaccess access;
        access.Fields()->Add("Date", "T", 8);
        access.Fields()->Add("Minutes", "N", 6)->setInputFile("M.io");
        access.Fields()->Add("Value", "N", 6)->setInputFile("V.io");
        access.setOpenMode(jxaccess::FileCreate);
        access.OpenFile(vb::Variant((folder / "T").string()));
        access.CloseFile();
        S().flags.IsNewTask = true;
        S().ShowAddDowntime(nullptr);
        C().txtDowntimeName.setText("Line1");
        C().txtDDEDowntime.setText("DDE:E");
        C().txtAckDDE.setText(" DDE:A ");
        C().txtRunValue.setText("1");
        C().txtDowntimeJXT.setText(Template());
        C().cboDowntime.List = {"V2 - Minutes [M.io]", "V3 - Value [V.io]"};
        C().cboDowntime.ListIndex = 0;
        C().cboTrigger.List = {"NONE", "V2 - Minutes [M.io]", "V3 - Value [V.io]"};
        C().cboTrigger.ListIndex = 2;
    }
    std::string Template() const { return (folder / "T.jxt").string(); }
    // The engine gives a variable's input file beside its template.
    std::string Input(const std::string& name) const { return (folder / name).string(); }
};

TEST_F(DowntimeSave, LineFromTheTemplateFields) {
    ASSERT_FALSE(Ok().has_value());
    const JXTask& task = S().getJXTasks().Item(1);
    EXPECT_TRUE(task.IsEvent());
    EXPECT_TRUE(task.IsDowntime());
    EXPECT_EQ(task.ExecutableFilePath(), files::ProgramDirectory() + "\\jxtrigger.exe");
    EXPECT_EQ(task.Parameters(),
              Template() + "," + Input("M.io") + ",Line1,%EVENTTRIGGER%,1,DDE:A," + Input("V.io"));
    EXPECT_EQ(task.EventAddress(), "DDE:E");
}

TEST_F(DowntimeSave, NoneTriggerEndsTheLineWithTheAck) {
    C().cboTrigger.ListIndex = 0;
    ASSERT_FALSE(Ok().has_value());
    EXPECT_EQ(S().getJXTasks().Item(1).DowntimeTriggerValueIO(), "");
    EXPECT_EQ(S().getJXTasks().Item(1).Parameters(),
              Template() + "," + Input("M.io") + ",Line1,%EVENTTRIGGER%,1,DDE:A");
}

TEST_F(DowntimeSave, RefusedValues) {
    struct Case {
        const char* name;
        std::function<void(sched::frmEditControls&)> change;
        std::string focus;
    };
    const std::vector<Case> cases = {
        {"ack equals trigger", [](auto& c) { c.txtAckDDE.setText("DDE:E"); }, "txtAckDDE"},
        {"empty run value", [](auto& c) { c.txtRunValue.setText(""); }, "txtRunValue"},
        {"same variable twice", [](auto& c) { c.cboTrigger.ListIndex = 1; }, "cboDowntime"},
        {"no minutes-down entry", [](auto& c) { c.cboDowntime.ListIndex = -1; }, "txtDowntimeJXT"},
        {"listed position gone", [](auto& c) { c.cboDowntime.List[0] = "V9 - Gone [g.io]"; },
         "txtDowntimeJXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sched::frmEditControls controls = C();
        controls.txtDowntimeJXT.Change = nullptr;
        c.change(controls);
        const auto refusal = sched::SaveTaskEditor(S(), grid, controls, &editor);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->focus, c.focus);
        EXPECT_EQ(S().getJXTasks().Count(), 0);
    }
    sched::frmEditControls blankRun = C();
    blankRun.txtRunValue.setText(" ");
    ASSERT_FALSE(sched::SaveTaskEditor(S(), grid, blankRun, &editor).has_value());
    EXPECT_EQ(S().getJXTasks().Item(1).DowntimeRunValue(), " ");
}

}  // namespace
