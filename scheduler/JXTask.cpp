/*
 * Works out when a task's program is due, tests its trigger and condition, and starts and follows
 * the program through the services' runner. Enabling a task sets its next time; RunTask builds the
 * arguments, starts the program and keeps the handle that TestExitCode, EndOfRun and CloseHandles
 * then use, in that order. Event and condition values come from the watcher in AddressObj_, which
 * must be set before TestCondition or the RunTask of an event task. RunTask itself checks neither
 * the time range nor the condition; that is left to its caller.
 */
#include "scheduler/JXTask.h"

#include <cmath>

#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "scheduler/SerialTexts.h"
#include "scheduler/TaskArguments.h"
#include "scheduler/ValueFile.h"

namespace sched {

namespace {

constexpr const char* kWeekdayNames[7] = {"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};
constexpr const char* kConditionOperators[7] = {">", ">=", "=", "<=", "<", "<>", "LIKE"};
constexpr int64_t kSecondsPerDay = 86400;

// The folder part as stored (either separator); the runner resolves it.
std::string ProgramFolder(const std::string& path) {
    return files::FolderOf(path);
}

bool IsWildcard(char c) {
    return c == '*' || c == '%';
}

// A wildcard, * or %, counts only at either end: *AB* looks for AB anywhere, *AB at the end, AB*
// at the start. One in the middle is compared as an ordinary character. Case matters here, so
// TestCondition upper-cases both sides first.
int32_t MatchLike(const std::string& value, std::string pattern) {
    if (pattern.empty() || pattern == "%") return 1;
    // A pattern without wildcards is a prefix test: PUMP becomes PUMP% and matches PUMP12.
    if (pattern.find_first_of("*%") == std::string::npos) pattern += "%";
    bool leading = false;
    bool trailing = false;
    if (IsWildcard(pattern.front())) {
        pattern = vb::Trim(pattern.substr(1));
        leading = true;
    }
    // A lone * is empty by now, and back() must not be called on an empty string; the ends_with
    // test below then accepts any value.
    if (!pattern.empty() && IsWildcard(pattern.back())) {
        pattern = vb::Trim(pattern.substr(0, pattern.size() - 1));
        trailing = true;
    }
    if (leading && trailing) return value.find(pattern) != std::string::npos ? 1 : 0;
    if (leading) return vb::RTrim(value).ends_with(pattern) ? 1 : 0;
    if (trailing) return value.starts_with(pattern) ? 1 : 0;
    return vb::Trim(value) == vb::Trim(pattern) ? 1 : 0;
}

template <class T>
int32_t Compare(const std::string& op, const T& value, const T& reference) {
    bool holds = false;
    if (op == ">")
        holds = value > reference;
    else if (op == "<")
        holds = value < reference;
    else if (op == ">=")
        holds = value >= reference;
    else if (op == "<=")
        holds = value <= reference;
    else if (op == "=")
        holds = value == reference;
    else if (op == "<>")
        holds = value != reference;
    return holds ? 1 : 0;
}

}  // namespace

// Rounding removes the tiny errors that day fractions pick up when intervals are added: 0.5 gives
// 43200, and so does 0.4999999999.
int64_t WholeSeconds(double serial) {
    return std::llround(serial * static_cast<double>(kSecondsPerDay));
}

int32_t ConditionListIndex(const std::string& Condition) {
    for (int32_t i = 0; i < 7; ++i) {
        if (Condition == kConditionOperators[i]) return i;
    }
    return 0;
}

// InitNextTime must run before SetNextTime, which moves on from the value it leaves. Disabling
// keeps the old next time.
void JXTask::setEnabled(bool value) {
    Enabled_ = value;
    if (AddressObj_) AddressObj_->Enabled = value;
    if (value) {
        InitNextTime();
        SetNextTime();
    }
}

void JXTask::setEventAddress(std::string value) {
    EventAddress_ = std::move(value);
    if (AddressObj_) AddressObj_->EventAddress = EventAddress_;
}

void JXTask::setConditionAddress(std::string value) {
    ConditionAddress_ = std::move(value);
    if (AddressObj_) AddressObj_->ConditionAddress = ConditionAddress_;
}

bool JXTask::Weekdays(int16_t Index) const {
    if (Index < 1 || Index > 7) {
        throw vb::Error(vb::err::SubscriptOutOfRange, "JXTask Object",
                        "Subscript out of Range Index values for Weekdays must be between 1-7");
    }
    return weekdays_[static_cast<size_t>(Index - 1)];
}

void JXTask::setWeekdays(int16_t Index, bool value) {
    Weekdays(Index);  // the range check
    weekdays_[static_cast<size_t>(Index - 1)] = value;
}

std::string JXTask::FormatedStartTime() const {
    return TimeText(StartTime_);
}
std::string JXTask::FormatedEndTime() const {
    return TimeText(EndTime_);
}
std::string JXTask::FormatedInterval() const {
    if (Interval_ == 0) return IsDaily_ ? "Daily" : "00:00:00";
    return TimeText(Interval_);
}
std::string JXTask::FormatedStartDate() const {
    return StartDate_ == 0 ? std::string() : DateText(StartDate_);
}
std::string JXTask::FormatedEndDate() const {
    return EndDate_ == 0 ? std::string() : DateText(EndDate_);
}
std::string JXTask::FormatedNextTime() const {
    return TimeText(nextTime_);
}
std::string JXTask::FormatedLastTimeExecuted() const {
    return TimeText(LastTimeExecuted_);
}
std::string JXTask::FormatedLastDateExecuted() const {
    return DateText(LastDateExecuted_);
}

std::string JXTask::FormatedWeekdays() const {
    std::string text;
    for (size_t i = 0; i < weekdays_.size(); ++i) {
        if (!weekdays_[i]) continue;
        if (!text.empty()) text += ",";
        text += kWeekdayNames[i];
    }
    return text;
}

namespace {

struct TaskToken {
    const char* name;
    std::string (*value)(const JXTask&);
};

// The displayed line and the real arguments both draw on this table. Names must be upper case,
// because OutParameters searches an upper-cased line.
constexpr TaskToken kTaskTokens[] = {{"%TASKNAME%", [](const JXTask& t) { return t.TaskName(); }},
                                     {"%RUNTIME%", [](const JXTask& t) { return t.FormatedNextTime(); }},
                                     {"%EXECUTABLE%", [](const JXTask& t) { return t.ExecutableFilePath(); }},
                                     {"%COMMENTS%", [](const JXTask& t) { return t.Comments(); }},
                                     {"%EVENTTRIGGER%", [](const JXTask& t) { return t.EventValue(); }},
                                     {"%EVENTDATE%", [](const JXTask& t) { return t.EventDate(); }},
                                     {"%EVENTTIME%", [](const JXTask& t) { return t.EventTime(); }}};

TokenValues TokensOf(const JXTask& task) {
    TokenValues values;
    for (const TaskToken& token : kTaskTokens) values.emplace_back(token.name, token.value(task));
    return values;
}

}  // namespace

// Upper-casing comes first, so tokens are found however they were typed, while the inserted values
// keep their own case. With the task name Oven, "/t %taskname%" is shown as /T and Oven with two
// blanks between them.
std::string JXTask::OutParameters() const {
    std::string line = vb::UCase(Parameters_);
    for (const TaskToken& token : kTaskTokens) {
        // The status grid shows this for every task: a value is looked up only for a token present.
        if (line.find(token.name) == std::string::npos) continue;
        line = vb::Replace(line, token.name, " " + token.value(*this));
    }
    return " " + line;
}

std::vector<std::string> JXTask::ProgramArguments() const {
    if (IsDowntime_) {
        // One argument per field, so that a comma inside a value never shifts the others.
        std::vector<std::string> fields = {DowntimeTemplate_, DowntimeMinDownIO_, TaskName_,
                                           EventValue_,       DowntimeRunValue_,  AckAddress_};
        // Last and optional, so leaving it out moves no other field; the six before it are passed
        // even when empty.
        if (!DowntimeTriggerValueIO_.empty()) fields.push_back(DowntimeTriggerValueIO_);
        return fields;
    }
    // Splitting comes before replacing, so blanks inside a token's value are not taken as word
    // breaks.
    return ReplaceTokens(SplitParameterWords(Parameters_), TokensOf(*this));
}

// The whole part of now is today's midnight, so this gives today's start time, which may already
// have passed.
void JXTask::InitNextTime() {
    nextTime_ = std::floor(vb::Now()) + StartTime_;
}

// With an interval, steps from the current nextTime_ until it lies after now: start 08:00,
// interval one hour, now 10:30 gives 11:00. A time equal to now is stepped over as well. A daily
// task moves on by exactly one day, which keeps its time of day; any other task gets the present
// moment.
void JXTask::SetNextTime() {
    const double now = vb::Now();
    if (Interval_ != 0) {
        if (Interval_ < 0) return;  // would never pass the present moment
        while (WholeSeconds(nextTime_) <= WholeSeconds(now)) nextTime_ = Interval_ + nextTime_;
    } else if (IsDaily_) {
        nextTime_ = nextTime_ + 1;
    } else {
        nextTime_ = now;
    }
}

bool JXTask::IsNormalRange() const {
    return StartTime_ < EndTime_;
}

bool JXTask::IsInRange(const double& tNow) const {
    const int64_t now = WholeSeconds(tNow);
    // Seconds since midnight of tNow's day. In the last half second of a day now rounds up and t
    // is 86400, not 0, which still falls within an end of 24:00:00.
    const int64_t t = now - static_cast<int64_t>(std::floor(tNow)) * kSecondsPerDay;
    const int64_t start = WholeSeconds(StartTime_);
    const int64_t end = WholeSeconds(EndTime_);
    // A range past midnight holds when either side does: from 22:00 (79200) to 06:00 (21600),
    // 23:00 (82800) is inside and 12:00 (43200) is not. Its two ends are outside, while those of a
    // normal range are inside.
    const bool inside = IsNormalRange() ? (start <= t && t <= end) : (t < end || t > start);
    if (inside && UseDates_) return WholeSeconds(StartDate_) <= now && WholeSeconds(EndDate_) >= now;
    return inside;
}

int32_t JXTask::TestCondition() {
    ui::DoEvents();
    EventAddressClass& watcher = *AddressObj_;
    watcher.ConditionValue = vb::UCase(vb::Trim(watcher.ConditionValue));
    ConditionValue_ = vb::UCase(vb::Trim(ConditionValue_));
    // Copies, because the DoEvents below lets other handlers run, and they may change the
    // watcher's or the task's value before the comparison.
    const std::string value = watcher.ConditionValue;
    const std::string reference = ConditionValue_;
    if (value.empty() || !watcher.ConditionStatus) return -1;
    ui::DoEvents();
    if (vb::UCase(vb::Trim(Condition_)) == "LIKE") return MatchLike(value, vb::Trim(reference));
    // A numeric reference makes this a comparison of numbers: 9 < 10 holds, though as text "9"
    // sorts after "10". A value that is no number then fails with any operator, <> included.
    if (vb::IsNumeric(vb::Variant(reference))) {
        if (!vb::IsNumeric(vb::Variant(value))) return 0;
        return Compare(Condition_, vb::CDbl(vb::Variant(value)), vb::CDbl(vb::Variant(reference)));
    }
    return Compare(Condition_, value, reference);
}

// Returns true when the program was started, but also when an event value has not changed; in the
// second case Status_ is false and nothing ran. False means there was no current event value or
// the start failed.
bool JXTask::RunTask() {
    const std::string previousValue = EventValue_;
    std::string newValue;
    try {
        if (IsEvent_) {
            Status_ = true;
            const EventAddressClass& watcher = *AddressObj_;
            if (watcher.EventValue.empty() || !watcher.EventStatus) {
                Status_ = false;
                return false;
            }
            // Brought to the form in which EventValue_ is stored, so a change of case or outer
            // blanks alone starts nothing.
            newValue = vb::UCase(vb::Trim(watcher.EventValue));
            if (newValue == EventValue_) {
                Status_ = false;
                return true;
            }
            trace::DebugPrint("JXTask Class", "RunTask",
                              TaskName_ + " - JXSchedule Detected Event Value Change '" + newValue + "'");
            // Must be set before ProgramArguments, which passes it on to the program; the failure
            // paths below put previousValue back.
            EventValue_ = newValue;
        }
        ui::DoEvents();
        Status_ = true;
        const std::vector<std::string> arguments = ProgramArguments();
        std::string traced = ExecutableFilePath_;
        for (const std::string& argument : arguments) traced += " [" + argument + "]";
        trace::DebugPrint("JXTask Class", "RunTask", traced);
        const ProgramHandle handle = services_->runner->Start(
            ExecutableFilePath_, arguments, ProgramFolder(ExecutableFilePath_), ShowOption_, ShellMode_);
        const double now = vb::Now();
        EventDate_ = DateText(now);
        EventTime_ = TimeText(now);
        if (handle == 0) {
            EventValue_ = previousValue;  // the next examination tries this value again
            Status_ = false;
            return false;
        }
        ProcessHandle_ = handle;
        if (!ShellMode_) ThreadHandle_ = handle;
    } catch (const std::exception&) {
        EventValue_ = previousValue;
        Status_ = false;
        return false;
    }
    // The program runs: whatever fails from here on, it stays followed.
    try {
        if (IsEvent_) {
            if (const auto path = ValueFilePath(TaskName_)) {
                std::unique_ptr<LiveValueClient> client = services_->newClient();
                client->WriteOutputFile(*path, "\"" + newValue + "\"");
            }
        }
    } catch (const std::exception& e) {
        trace::DebugPrint("JXTask Class", "RunTask", TaskName_ + " - " + e.what());
    }
    try {
        // The logger runs before TimesRun_ goes up, so it sees the count without this run.
        if (services_->logTaskMessage) services_->logTaskMessage(*this);
    } catch (const std::exception& e) {
        trace::DebugPrint("JXTask Class", "RunTask", TaskName_ + " - " + e.what());
    }
    ++TimesRun_;
    TaskExecuted.Raise();
    return true;
}

bool JXTask::TestExitCode() {
    return services_->runner->HasEnded(ProcessHandle_);
}

// CloseHandles zeroes the handle, so a call after it returns the default result, exit status 0,
// and leaves the earlier LastErrorLines_ as they were.
ProgramEnd JXTask::EndOfRun() {
    if (ProcessHandle_ == 0 || !services_ || !services_->runner) return {};
    ProgramEnd end = services_->runner->EndOf(ProcessHandle_);
    LastErrorLines_ = end.lastErrorLines;
    return end;
}

// ThreadHandle_ is at most a copy of ProcessHandle_, so one Close is enough. A second call finds
// zero and closes nothing.
void JXTask::CloseHandles() {
    if (ProcessHandle_ != 0 && services_ && services_->runner) services_->runner->Close(ProcessHandle_);
    ProcessHandle_ = 0;
    ThreadHandle_ = 0;
    Status_ = false;
}

}  // namespace sched
