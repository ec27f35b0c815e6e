#pragma once
// The state of the task editor's controls, without a window: what the preparation of an add, edit
// or copy writes and what the editor shows and reads back. The editor installs its handlers on the
// change hooks; a hook runs only when the value really changes, as a control's own event would.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sched {

// The editor's kind of task, as its ShowSchedule, ShowEvent or ShowDowntime set it.
enum class TaskKind { Schedule, Event, Downtime };

struct EditControl {
    bool Enabled = true;
};

struct EditTextBox : EditControl {
    const std::string& Text() const { return text_; }
    void setText(std::string value);
    std::function<void()> Change;

private:
    std::string text_;
};

// 0 unchecked, 1 checked, 2 greyed.
struct EditCheckBox : EditControl {
    int16_t Value() const { return value_; }
    void setValue(int16_t value);
    std::function<void()> Click;

private:
    int16_t value_ = 0;
};

// A time or date picker; the value is a day serial.
struct EditPicker : EditControl {
    double Value = 0;
};

// A drop-down list; ListIndex -1 selects nothing.
struct EditList : EditControl {
    std::vector<std::string> List;
    int32_t ListIndex = -1;
};

struct frmEditControls {
    // Common to every task type.
    EditTextBox txtcomments;
    EditPicker txtStartTime;
    EditPicker txtEndTime;
    EditPicker txtInterval;
    EditCheckBox chkDaily;
    EditCheckBox chkDates;
    EditPicker txtStartDate;
    EditPicker txtEndDate;
    EditList cboRunMode;
    EditList cboShowOption;
    EditCheckBox chkRunCondition;
    EditControl fraCondition;
    EditTextBox txtConditionAddress;
    EditTextBox txtConditionValue;
    EditList cboCondition;
    EditControl lblValue;
    EditControl lblcondition;
    // Days 1 ("Sun") to 7 ("Sat").
    EditCheckBox& chkWeekdays(int16_t Index);
    const EditCheckBox& chkWeekdays(int16_t Index) const;
    // Scheduled task.
    EditTextBox txtScheduleName;
    EditTextBox txtRunSchedule;
    EditTextBox txtParamSchedule;
    // Event task.
    EditTextBox txtEventName;
    EditTextBox txtRunEvent;
    EditTextBox txtParamEvent;
    EditCheckBox chkPriorityEvent;
    EditTextBox txtDDE;
    EditControl lblDDE;
    // Downtime task.
    EditTextBox txtDowntimeName;
    EditTextBox txtDowntimeJXT;
    EditTextBox txtDDEDowntime;
    EditTextBox txtAckDDE;
    EditTextBox txtRunValue;
    EditCheckBox chkPriorityDowntime;
    EditList cboDowntime;
    // Entry 0 is "NONE".
    EditList cboTrigger;

private:
    std::array<EditCheckBox, 7> weekdays_;
};

}  // namespace sched
