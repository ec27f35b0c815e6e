#include "scheduler/EditSave.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/Folders.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "scheduler/DowntimeVariables.h"
#include "scheduler/EditChecks.h"
#include "scheduler/StatusGrid.h"

namespace sched {

namespace {

constexpr const char* kTaskDeleted = "This task has been deleted. Press Cancel to close the editor.";
constexpr const char* kDailyInterval = "24:00:00";
constexpr const char* kEditSaveNoInterval = "00:00:00";
constexpr int16_t kChecked = 1;
// The operators of the editor's condition list, in list order.
constexpr const char* kConditionOperators[] = {">", ">=", "=", "<=", "<", "<>", "LIKE"};
// The show codes of the editor's show list, in list order.
constexpr int16_t kShowCodes[] = {5, 3, 6, 0};

std::string PickerTime(double value) {
    return vb::Format(vb::Variant::FromDate(value), "hh:mm:ss");
}

// Hours, minutes and seconds of a checked "HH:MM:SS"; hours over 23 run into the next day.
double TimeOfText(const std::string& text) {
    const double seconds =
        vb::Val(text.substr(0, 2)) * 3600 + vb::Val(text.substr(3, 2)) * 60 + vb::Val(text.substr(6, 2));
    return seconds / 86400.0;
}

std::string EntryText(const EditList& list) {
    if (list.ListIndex < 0 || list.ListIndex >= static_cast<int32_t>(list.List.size())) return {};
    return list.List[static_cast<size_t>(list.ListIndex)];
}

// The input address of a variable entry "V<n> - name [address]" of the template; nullopt when the
// entry names no variable of it.
std::optional<std::string> EntryInputFile(jxaccess::JXaccess& access, const std::string& entry) {
    const size_t dash = entry.find(" - ");
    if (entry.size() < 2 || dash == std::string::npos) return std::nullopt;
    const double position = vb::Val(entry.substr(1, dash - 1));
    auto fields = access.Fields();
    if (position < 1 || position > fields->Count() || position != std::floor(position)) return std::nullopt;
    return fields->Item(static_cast<int>(position))->InputFile();
}

struct DowntimeVariables {
    std::string minutesDown;
    std::string trigger;
};

std::optional<DowntimeVariables> ReadDowntimeVariables(const frmEditControls& c) {
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileReadOnly);
    try {
        access.OpenFile(vb::Variant(c.txtDowntimeJXT.Text()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!access.FileExists()) return std::nullopt;
    DowntimeVariables variables;
    const auto minutesDown = EntryInputFile(access, EntryText(c.cboDowntime));
    if (!minutesDown) return std::nullopt;
    variables.minutesDown = *minutesDown;
    if (c.cboTrigger.ListIndex != 0) {
        const auto trigger = EntryInputFile(access, EntryText(c.cboTrigger));
        if (!trigger) return std::nullopt;
        variables.trigger = *trigger;
    }
    return variables;
}

struct Check {
    std::string message;
    int16_t tab;
    const char* focus;
};

struct KindTexts {
    const EditTextBox& name;
    const char* nameFocus;
};

KindTexts NameBox(const frmEditControls& c, TaskKind kind) {
    switch (kind) {
        case TaskKind::Event: return {c.txtEventName, "txtEventName"};
        case TaskKind::Downtime: return {c.txtDowntimeName, "txtDowntimeName"};
        case TaskKind::Schedule: break;
    }
    return {c.txtScheduleName, "txtScheduleName"};
}

// The checks in the editor's order; the first refusal, if any.
std::optional<EditRefusal> FirstRefusal(const JXTasks& tasks, const frmEditControls& c, TaskKind kind,
                                        const JXTask* edited, const std::string& startText,
                                        const std::string& endText, const std::string& intervalText) {
    std::vector<std::function<Check()>> checks;
    const KindTexts name = NameBox(c, kind);
    checks.push_back([&] { return Check{ValidateName(name.name.Text(), tasks, edited), 1, name.nameFocus}; });
    switch (kind) {
        case TaskKind::Event:
            checks.push_back([&] { return Check{ValidateFilename(c.txtRunEvent.Text()), 1, "txtRunEvent"}; });
            checks.push_back([&] { return Check{ValidateEventAddress(c.txtDDE.Text()), 1, "txtDDE"}; });
            break;
        case TaskKind::Downtime:
            checks.push_back([&] {
                return Check{ValidateEventAddress(c.txtDDEDowntime.Text()), 1, "txtDDEDowntime"};
            });
            checks.push_back([&] {
                return Check{ValidateAckAddress(c.txtAckDDE.Text(), c.txtDDEDowntime.Text()), 1, "txtAckDDE"};
            });
            checks.push_back([&] { return Check{ValidateRunValue(c.txtRunValue.Text()), 1, "txtRunValue"}; });
            checks.push_back([&] {
                // A list not yet filled cannot take the focus: the template box gets it.
                return Check{Validate_DowntimeParams(c.txtDowntimeJXT.Text(), EntryText(c.cboDowntime),
                                                     EntryText(c.cboTrigger)),
                             1, c.cboDowntime.Enabled ? "cboDowntime" : "txtDowntimeJXT"};
            });
            break;
        case TaskKind::Schedule:
            checks.push_back([&] {
                return Check{ValidateFilename(c.txtRunSchedule.Text()), 1, "txtRunSchedule"};
            });
            break;
    }
    checks.push_back([&] { return Check{ValidateStartTime(startText), 2, "txtStartTime"}; });
    checks.push_back([&] { return Check{ValidateEndTime(endText), 2, "txtEndTime"}; });
    checks.push_back([&] {
        return Check{intervalText == kEditSaveNoInterval ? std::string() : ValidateInterval(intervalText), 2,
                     "txtInterval"};
    });
    checks.push_back([&] {
        return Check{c.chkDates.Value() == kChecked
                         ? ValidateDates(c.txtStartDate.Value, c.txtEndDate.Value, vb::Now())
                         : std::string(),
                     2, "txtEndDate"};
    });
    checks.push_back([&] {
        return Check{c.chkRunCondition.Value() == kChecked
                         ? ValidateCondition(c.txtConditionAddress.Text(), c.txtConditionValue.Text())
                         : std::string(),
                     3, "txtConditionAddress"};
    });
    for (const auto& check : checks) {
        Check result = check();
        if (!result.message.empty()) return EditRefusal{std::move(result.message), result.tab, result.focus};
    }
    return std::nullopt;
}

// Position of the task in the list, 0 when it is no longer there.
int32_t IndexOf(const JXTasks& tasks, const JXTask& task) {
    for (int32_t i = 1; i <= tasks.Count(); ++i) {
        if (&tasks.Item(i) == &task) return i;
    }
    return 0;
}

// The grid row showing the task at `index`, 0 for none.
int32_t RowOf(const StatusGridView& grid, int32_t index) {
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        if (grid.RowData(row) == index) return row;
    }
    return 0;
}

}  // namespace

std::optional<EditRefusal> SaveTaskEditor(JXScheduler& scheduler, StatusGridView& grid,
                                          const frmEditControls& c, void* editorWindow) {
    const TaskKind kind = scheduler.EditKind;
    const bool isNew = scheduler.flags.IsNewTask;
    JXTasks& tasks = scheduler.getJXTasks();
    const std::shared_ptr<JXTask> edited = isNew ? nullptr : scheduler.EditTask.lock();
    const int32_t editIndex = edited ? IndexOf(tasks, *edited) : 0;

    const std::string startText = PickerTime(c.txtStartTime.Value);
    const std::string endText = PickerTime(c.txtEndTime.Value);
    const std::string intervalText =
        c.chkDaily.Value() == kChecked ? kDailyInterval : PickerTime(c.txtInterval.Value);
    const std::string comments = c.txtcomments.Text();

    auto refuse = [&](EditRefusal refusal) {
        scheduler.DisplayError(refusal.message, editorWindow);
        return std::optional<EditRefusal>(std::move(refusal));
    };
    const KindTexts name = NameBox(c, kind);
    if (!isNew && editIndex == 0) return refuse({kTaskDeleted, 1, name.nameFocus});
    if (auto refusal = FirstRefusal(tasks, c, kind, edited.get(), startText, endText, intervalText)) {
        return refuse(*refusal);
    }
    DowntimeVariables variables;
    if (kind == TaskKind::Downtime) {
        const auto read = ReadDowntimeVariables(c);
        if (!read) return refuse({kInvalidTemplateMessage, 1, "txtDowntimeJXT"});
        variables = *read;
    }

    const double now = vb::Now();
    const std::string dateText = vb::Format(vb::Variant::FromDate(now), "yyyy-mm-dd");
    const std::string timeText = vb::Format(vb::Variant::FromDate(now), "hh:mm:ss");
    const double today = std::floor(now);
    const double startValue = TimeOfText(startText);
    const double endValue = TimeOfText(endText);
    const double intervalValue = TimeOfText(intervalText);
    const std::string program = kind == TaskKind::Downtime ? files::ProgramDirectory() + "\\jxtrigger.exe"
                                : kind == TaskKind::Event  ? c.txtRunEvent.Text()
                                                           : c.txtRunSchedule.Text();

    bool wasEnabled = false;
    JXTask* task = nullptr;
    if (isNew) {
        task = &tasks.Add(name.name.Text(), startValue, intervalValue, program, comments);
    } else {
        task = edited.get();
        wasEnabled = task->Enabled();
        if (wasEnabled) task->setEnabled(false);
        task->setTaskName(name.name.Text());
        task->setStartTime(startValue);
        task->setInterval(intervalValue);
        task->setExecutableFilePath(program);
        task->setComments(comments);
    }
    task->setIsDaily(c.chkDaily.Value() == kChecked);
    task->setEventAddress("");
    task->setIsEvent(false);
    task->setIsDowntime(false);
    if (kind == TaskKind::Downtime) {
        task->setIsDowntime(true);
        task->setIsEvent(true);
        task->setHighPriority(c.chkPriorityDowntime.Value() == kChecked);
        task->setEventAddress(c.txtDDEDowntime.Text());
        task->setDowntimeRunValue(c.txtRunValue.Text());
        task->setAckAddress(vb::Trim(c.txtAckDDE.Text()));
    } else if (kind == TaskKind::Event) {
        task->setHighPriority(c.chkPriorityEvent.Value() == kChecked);
        task->setIsEvent(true);
        task->setEventAddress(c.txtDDE.Text());
    }
    if (c.chkRunCondition.Value() == kChecked) {
        task->setHasCondition(true);
        const int32_t entry = c.cboCondition.ListIndex;
        if (entry >= 0 && entry < static_cast<int32_t>(std::size(kConditionOperators))) {
            task->setCondition(kConditionOperators[entry]);
        }
        task->setConditionAddress(c.txtConditionAddress.Text());
        task->setConditionValue(c.txtConditionValue.Text());
    } else {
        task->setHasCondition(false);
        task->setCondition("");
        task->setConditionAddress("");
        task->setConditionValue("");
    }
    if (c.cboRunMode.ListIndex == 0 || c.cboRunMode.ListIndex == 1)
        task->setShellMode(c.cboRunMode.ListIndex == 1);
    const int32_t show = c.cboShowOption.ListIndex;
    if (show >= 0 && show < static_cast<int32_t>(std::size(kShowCodes)))
        task->setShowOption(kShowCodes[show]);
    task->setUseDates(c.chkDates.Value() == kChecked);
    if (task->UseDates()) {
        task->setStartDate(c.txtStartDate.Value);
        task->setEndDate(c.txtEndDate.Value);
    }
    if (isNew) {
        task->setDateAdded(dateText);
        task->setTimeAdded(timeText);
    }
    task->setEndTime(endValue);
    if (task->IsDowntime()) {
        task->setDowntimeTemplate(c.txtDowntimeJXT.Text());
        task->setDowntimeMinDownIO(variables.minutesDown);
        task->setDowntimeTriggerValueIO(variables.trigger);
        SetDowntimeParameters(*task);
    } else {
        task->setParameters(task->IsEvent() ? c.txtParamEvent.Text() : c.txtParamSchedule.Text());
    }
    task->setStatus(false);
    task->setEnabled(false);
    task->setnextTime(today + startValue);
    task->SetNextTime();
    for (int16_t day = 1; day <= 7; ++day) {
        task->setWeekdays(day, c.chkWeekdays(day).Value() == kChecked);
    }
    if (isNew) {
        task->setTimesRun(0);
        task->setLastTimeExecuted(0);
        Add2Grid(scheduler, grid, *task);
        scheduler.flags.IsNewTask = false;
        scheduler.flags.IsCopy = false;
    } else {
        if (wasEnabled) task->setEnabled(true);
        const int32_t row = RowOf(grid, editIndex);
        if (row > 0) EditUpdateGrid(scheduler, grid, *task, row);
    }
    grid.AutoSizeColumns(0);
    grid.SelectCell(grid.Rows() - 1, 1);
    scheduler.WriteTaskFile();
    trace::DebugPrint("fmrEdit", "cmdOK_Click", "Task Edit Saved");
    return std::nullopt;
}

}  // namespace sched
