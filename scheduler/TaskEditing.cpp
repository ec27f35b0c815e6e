#include <string>

#include "engine/JXaccess.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "scheduler/JXScheduler.h"

namespace sched {

namespace {

constexpr int16_t kChecked = 1;
constexpr int16_t kUnchecked = 0;
constexpr const char* kCopyPrefix = "COPYOF_";

int16_t CheckValue(bool value) {
    return value ? kChecked : kUnchecked;
}

// The editor's show list: "Show Normal", "Show Maximized", "Show Minimized", "Hide".
int32_t ShowOptionListIndex(int16_t showOption) {
    switch (showOption) {
        case 5: return 0;
        case 3: return 1;
        case 6: return 2;
        case 0: return 3;
        default: return -1;
    }
}

void FillCommon(frmEditControls& c, const JXTask& task) {
    c.txtcomments.setText(task.Comments());
    c.txtStartTime.Value = vb::TimeValue(task.FormatedStartTime());
    c.txtEndTime.Value = vb::TimeValue(task.FormatedEndTime());
    if (task.IsDaily()) {
        c.txtInterval.Enabled = false;
        c.txtInterval.Value = 0;
        c.chkDaily.setValue(kChecked);
    } else {
        c.txtInterval.Enabled = true;
        c.txtInterval.Value = task.Interval() != 0 ? vb::TimeValue(task.FormatedInterval()) : 0;
    }
    for (int16_t day = 1; day <= 7; ++day) c.chkWeekdays(day).setValue(CheckValue(task.Weekdays(day)));
    c.cboRunMode.ListIndex = task.ShellMode() ? 1 : 0;
    const int32_t show = ShowOptionListIndex(task.ShowOption());
    if (show >= 0) c.cboShowOption.ListIndex = show;
    if (task.HasCondition()) {
        c.chkRunCondition.setValue(kChecked);
        c.fraCondition.Enabled = true;
        c.txtConditionAddress.Enabled = true;
        c.txtConditionValue.Enabled = true;
        c.lblValue.Enabled = true;
        c.txtConditionAddress.setText(task.ConditionAddress());
        c.txtConditionValue.setText(task.ConditionValue());
        c.cboCondition.ListIndex = ConditionListIndex(task.Condition());
    } else {
        c.chkRunCondition.setValue(kUnchecked);
        c.txtConditionAddress.setText("");
        c.txtConditionValue.setText("");
    }
    c.chkDates.setValue(CheckValue(task.UseDates()));
    c.txtStartDate.Enabled = task.UseDates();
    c.txtEndDate.Enabled = task.UseDates();
    if (task.UseDates()) {
        c.txtStartDate.Value = task.StartDate();
        c.txtEndDate.Value = task.EndDate();
    }
}

void FillNewTaskDefaults(frmEditControls& c) {
    c.txtcomments.setText("");
    c.txtStartTime.Value = 0;
    c.txtEndTime.Value = 0;
    c.txtInterval.Enabled = true;
    c.txtInterval.Value = 0;
    c.chkDates.setValue(kUnchecked);
    c.cboRunMode.ListIndex = 0;
    c.cboShowOption.ListIndex = 0;
    c.txtConditionAddress.setText("");
    c.txtConditionValue.setText("");
    c.chkRunCondition.setValue(kUnchecked);
    for (int16_t day = 1; day <= 7; ++day) c.chkWeekdays(day).setValue(kChecked);
}

// The first entry, from `from` on, whose text contains `part`, both upper-cased; -1 for none.
int32_t FirstEntryContaining(const EditList& list, const std::string& part, size_t from) {
    const std::string wanted = vb::UCase(part);
    for (size_t i = from; i < list.List.size(); ++i) {
        if (vb::UCase(list.List[i]).find(wanted) != std::string::npos) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

void JXScheduler::ShowAddSchedule(const JXTask* task) {
    PrepareEditor(task, TaskKind::Schedule);
}

void JXScheduler::ShowAddEvent(const JXTask* task) {
    PrepareEditor(task, TaskKind::Event);
}

void JXScheduler::ShowAddDowntime(const JXTask* task) {
    PrepareEditor(task, TaskKind::Downtime);
}

void JXScheduler::PrepareEditor(const JXTask* task, TaskKind kind) {
    TaskEditorWindow& editor = taskEditor();
    frmEditControls& c = editor.Controls();
    const JXTask* source = flags.IsNewTask ? task : &tasks_.Item(flags.EditIndex);
    EditKind = kind;
    EditTask.reset();
    if (!flags.IsNewTask) EditTask = tasks_.ItemPtr(flags.EditIndex);
    if (source) {
        FillCommon(c, *source);
        switch (kind) {
            case TaskKind::Schedule:
                c.txtScheduleName.setText(source->TaskName());
                c.txtRunSchedule.setText(source->ExecutableFilePath());
                c.txtParamSchedule.setText(source->Parameters());
                break;
            case TaskKind::Event:
                c.txtEventName.setText(source->TaskName());
                c.txtRunEvent.setText(source->ExecutableFilePath());
                c.txtParamEvent.setText(source->Parameters());
                c.chkPriorityEvent.setValue(CheckValue(source->HighPriority()));
                c.txtDDE.setText(source->EventAddress());
                c.txtDDE.Enabled = true;
                if (flags.IsNewTask && source->UseDates()) {
                    c.lblcondition.Enabled = true;
                    c.lblValue.Enabled = true;
                }
                break;
            case TaskKind::Downtime:
                c.txtDowntimeName.setText(source->TaskName());
                c.chkPriorityDowntime.setValue(CheckValue(source->HighPriority()));
                c.txtDDEDowntime.setText(source->EventAddress());
                c.txtAckDDE.setText(source->AckAddress());
                c.txtRunValue.setText(source->DowntimeRunValue());
                Load_DowntimeTemplate(*source, c);
                break;
        }
    } else {
        FillNewTaskDefaults(c);
        switch (kind) {
            case TaskKind::Schedule:
                c.txtScheduleName.setText("");
                c.txtRunSchedule.setText("");
                c.txtParamSchedule.setText("");
                break;
            case TaskKind::Event:
                c.txtEventName.setText("");
                c.txtRunEvent.setText("");
                c.txtParamEvent.setText("");
                c.txtDDE.setText("");
                c.chkPriorityEvent.setValue(kUnchecked);
                c.txtDDE.Enabled = true;
                c.lblDDE.Enabled = true;
                break;
            case TaskKind::Downtime:
                c.txtDowntimeName.setText("");
                c.txtDowntimeJXT.setText("");
                c.txtAckDDE.setText("");
                c.txtDDEDowntime.setText("");
                c.txtRunValue.setText("0");
                c.chkPriorityDowntime.setValue(kUnchecked);
                break;
        }
    }
    switch (kind) {
        case TaskKind::Schedule: editor.ShowSchedule(); break;
        case TaskKind::Event: editor.ShowEvent(); break;
        case TaskKind::Downtime: editor.ShowDowntime(); break;
    }
    editor.SelectFirstTab();
    editor.ShowModeless(mainWindow);
}

void JXScheduler::Load_DowntimeTemplate(const JXTask& task, frmEditControls& c) {
    {
        jxaccess::JXaccess access;
        access.setOpenMode(jxaccess::FileReadOnly);
        access.OpenFile(vb::Variant(task.DowntimeTemplate()));
        if (!access.FileExists()) return;
        access.CloseFile();
    }
    // The editor refills both variable lists from the template named here.
    c.txtDowntimeJXT.setText(task.DowntimeTemplate());
    c.txtAckDDE.setText(task.AckAddress());
    const int32_t minutesDown = FirstEntryContaining(c.cboDowntime, task.DowntimeMinDownIO(), 0);
    if (minutesDown >= 0) c.cboDowntime.ListIndex = minutesDown;
    // With "NONE" alone there is no first variable to fall back on: "NONE" stays selected.
    const bool hasVariable = c.cboTrigger.List.size() > 1;
    c.cboTrigger.ListIndex = hasVariable ? 1 : 0;
    if (vb::Trim(task.DowntimeTriggerValueIO()).empty()) {
        c.cboTrigger.ListIndex = 0;
    } else if (hasVariable) {
        const int32_t trigger = FirstEntryContaining(c.cboTrigger, task.DowntimeTriggerValueIO(), 0);
        if (trigger >= 0) c.cboTrigger.ListIndex = trigger;
    }
}

void JXScheduler::CopyVar(int32_t Index) {
    const JXTask& source = tasks_.Item(Index);
    JXTask copy;
    copy.setTaskName(kCopyPrefix + source.TaskName());
    copy.setComments(source.Comments());
    copy.setStartTime(source.StartTime());
    copy.setEndTime(source.EndTime());
    copy.setInterval(source.Interval());
    copy.setIsDaily(source.IsDaily());
    copy.setStartDate(source.StartDate());
    copy.setEndDate(source.EndDate());
    copy.setUseDates(source.UseDates());
    for (int16_t day = 1; day <= 7; ++day) copy.setWeekdays(day, source.Weekdays(day));
    copy.setExecutableFilePath(source.ExecutableFilePath());
    copy.setParameters(source.Parameters());
    copy.setShellMode(source.ShellMode());
    copy.setShowOption(source.ShowOption());
    copy.setIsEvent(source.IsEvent());
    copy.setIsDowntime(source.IsDowntime());
    copy.setHighPriority(source.HighPriority());
    copy.setEventAddress(source.EventAddress());
    copy.setAckAddress(source.AckAddress());
    copy.setDowntimeTemplate(source.DowntimeTemplate());
    copy.setDowntimeMinDownIO(source.DowntimeMinDownIO());
    copy.setDowntimeRunValue(source.DowntimeRunValue());
    copy.setDowntimeTriggerValueIO(source.DowntimeTriggerValueIO());
    copy.setHasCondition(source.HasCondition());
    copy.setCondition(source.Condition());
    copy.setConditionAddress(source.ConditionAddress());
    copy.setConditionValue(source.ConditionValue());
    flags.IsNewTask = true;
    flags.IsCopy = true;
    if (!copy.IsEvent()) {
        ShowAddSchedule(&copy);
    } else if (copy.IsDowntime()) {
        ShowAddDowntime(&copy);
    } else {
        ShowAddEvent(&copy);
    }
}

}  // namespace sched
