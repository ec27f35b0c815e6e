#pragma once
// One task of the scheduler: which program to start and how, when it may start, what starts it,
// and its run state. Times and dates are day serials (day 0 = 1899-12-30; "24:00:00" is 1.0).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Event.h"
#include "scheduler/EventAddress.h"
#include "scheduler/TaskServices.h"

namespace sched {

// Fields whose let only stores the value: type, name, value of a new task. The ones every tick
// reads of every task come first, beside Enabled, so that a sweep touches little memory per task.
#define JX_TASK_FIELDS(X)                      \
    X(bool, Status, false)                     \
    X(bool, IsEvent, false)                    \
    X(double, nextTime, 0)                     \
    X(double, Interval, 0)                     \
    X(std::string, TaskName, "")               \
    X(std::string, ExecutableFilePath, "")     \
    X(std::string, Parameters, "")             \
    X(std::string, Comments, "")               \
    X(double, StartTime, 0)                    \
    X(double, EndTime, 0)                      \
    X(bool, IsDaily, false)                    \
    X(bool, UseDates, false)                   \
    X(double, StartDate, 0)                    \
    X(double, EndDate, 0)                      \
    X(double, LastTimeExecuted, 0)             \
    X(double, LastDateExecuted, 0)             \
    X(int32_t, TimesRun, 0)                    \
    X(std::string, DateAdded, "")              \
    X(std::string, TimeAdded, "")              \
    X(ProgramHandle, ProcessHandle, 0)         \
    X(ProgramHandle, ThreadHandle, 0)          \
    X(bool, ShellMode, false)                  \
    X(int16_t, ShowOption, 0)                  \
    X(bool, IsDowntime, false)                 \
    X(bool, HighPriority, false)               \
    X(std::string, EventValue, "")             \
    X(std::string, EventDate, "")              \
    X(std::string, EventTime, "")              \
    X(std::string, AckAddress, "")             \
    X(std::string, DowntimeTemplate, "")       \
    X(std::string, DowntimeMinDownIO, "")      \
    X(std::string, DowntimeTriggerValueIO, "") \
    X(std::string, DowntimeRunValue, "0")      \
    X(bool, HasCondition, false)               \
    X(std::string, Condition, "")              \
    X(std::string, ConditionValue, "")

class JXTask {
public:
    using AddressPtr = std::shared_ptr<EventAddressClass>;

    explicit JXTask(std::shared_ptr<const TaskServices> services = {}) : services_(std::move(services)) {}

#define JX_TASK_ACCESSORS(Type, Name, Default) \
    const Type& Name() const {                 \
        return Name##_;                        \
    }                                          \
    void set##Name(Type value) {               \
        Name##_ = std::move(value);            \
    }
    JX_TASK_FIELDS(JX_TASK_ACCESSORS)
#undef JX_TASK_ACCESSORS

    // These three reach the watcher too; enabling works out a fresh next time.
    bool Enabled() const {
        return Enabled_;
    }
    void setEnabled(bool value);
    const std::string& EventAddress() const {
        return EventAddress_;
    }
    void setEventAddress(std::string value);
    const std::string& ConditionAddress() const {
        return ConditionAddress_;
    }
    void setConditionAddress(std::string value);

    const AddressPtr& AddressObj() const {
        return AddressObj_;
    }
    void setAddressObj(AddressPtr value) {
        AddressObj_ = std::move(value);
    }

    // 1 = Sunday ... 7 = Saturday; any other index raises 9.
    bool Weekdays(int16_t Index) const;
    void setWeekdays(int16_t Index, bool value);

    std::string FormatedStartTime() const;
    std::string FormatedEndTime() const;
    std::string FormatedInterval() const;
    std::string FormatedStartDate() const;
    std::string FormatedEndDate() const;
    std::string FormatedNextTime() const;
    std::string FormatedLastTimeExecuted() const;
    std::string FormatedLastDateExecuted() const;
    std::string FormatedWeekdays() const;
    // The parameter line upper-cased with each token replaced by a blank and its value, after a
    // blank: the text the grid, the tip and the log show.
    std::string OutParameters() const;
    // The program's arguments: the words as typed, tokens replaced as plain text.
    std::vector<std::string> ProgramArguments() const;

    void InitNextTime();
    void SetNextTime();
    bool IsNormalRange() const;
    bool IsInRange(const double& tNow) const;
    // 1 met, 0 not met, -1 no current value. Leaves both condition values trimmed upper case.
    int32_t TestCondition();
    bool RunTask();
    bool TestExitCode();
    // How the ended program ran out, asked before CloseHandles; its standard error's last lines stay
    // with the task for its log entry.
    ProgramEnd EndOfRun();
    const std::vector<std::string>& LastErrorLines() const {
        return LastErrorLines_;
    }
    void CloseHandles();

    com::Event<> TaskExecuted;

private:
    bool Enabled_ = false;
#define JX_TASK_FIELD(Type, Name, Default) Type Name##_ = Default;
    JX_TASK_FIELDS(JX_TASK_FIELD)
#undef JX_TASK_FIELD
    std::string EventAddress_;
    std::string ConditionAddress_;
    std::vector<std::string> LastErrorLines_;
    AddressPtr AddressObj_;
    std::array<bool, 7> weekdays_{};
    std::shared_ptr<const TaskServices> services_;
};

// Position of an operator text in the editor's condition list (">" 0 ... "LIKE" 6); 0 for any other.
int32_t ConditionListIndex(const std::string& Condition);

// Day serials compared at whole seconds, so that a due time equal to the present moment counts.
int64_t WholeSeconds(double serial);

}  // namespace sched
