#include "scheduler/EditChecks.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "scheduler/FileExists.h"

namespace sched {

namespace {

constexpr const char* kBadName =
    "Task Name invalid. Task name cannot be blank or contain the following characters '/ [ ] : | < > + = ; "
    "\"'";
constexpr const char* kNameUsed =
    "Task Name Invalid! This task name is already being used. Task Name must be unique.";
// The refused characters; "\" too, since the name becomes a file name.
constexpr const char* kNameCharacters = "/[]:|<>+=;\"\\";
constexpr const char* kBadFilename = "Invalid Filename. File not found or is not a valid executable";
constexpr const char* kDatesOrder = "Invalid End Date. End Date cannot occur before or on the startdate";
constexpr const char* kDatesPast = "Invalid End Date. End Date must occur after today's date";
constexpr const char* kNoEventAddress = "Event Address Cannot be blank when the event checkbox is selected";
constexpr const char* kNoTemplate = "Jexline Template Not Found.";
constexpr const char* kSameVariables =
    "Variables to store Downtime and Trigger values are the same. They must reference different variables.";
constexpr const char* kNoConditionAddress =
    "Condition Address Cannot be blank when the Conditional Run checkbox is selected";
constexpr const char* kNoConditionValue =
    "Condition Value Cannot be blank when the Conditional Run checkbox is selected";
constexpr const char* kAckIsTrigger =
    "Trigger Acknowledgement Address cannot be the same as the Event Trigger Address. ";
constexpr const char* kNoRunValue = "The Address Value cannot be blank";
constexpr const char* kNoInterval = "Invalid Interval. Interval not specified";

struct TimeMessages {
    const char* format;
    const char* hour;
    const char* minutes;
    const char* seconds;
};

constexpr TimeMessages kStartTime = {
    "Invalid Start Time Format. Start Time must be formated HH:MM:SS. Example: '23:04:20'",
    "Invalid Start Time. Hour parameter is invalid. Hour must be between 0 and 24",
    "Invalid Start Time. Minutes parameter is invalid. Minutes must be between 0 and 59",
    "Invalid Start Time. Seconds parameter is invalid. Seconds must be between 0 and 59"};
constexpr TimeMessages kEndTime = {
    "Invalid end Time Format. end Time must be formated HH:MM:SS. Example: '23:04:20'",
    "Invalid end Time. Hour parameter is invalid. Hour must be between 0 and 24",
    "Invalid end Time. Minutes parameter is invalid. Minutes must be between 0 and 59",
    "Invalid end Time. Seconds parameter is invalid. Seconds must be between 0 and 59"};
constexpr TimeMessages kInterval = {
    "Invalid Interval Format. Interval must be formated HH:MM:SS. Example: '23:04:20'",
    "Invalid Interval. Hour parameter is invalid. Hour must be between 0 and 24",
    "Invalid Interval. Minutes parameter is invalid. Minutes must be between 0 and 59",
    "Invalid Interval. Seconds parameter is invalid. Seconds must be between 0 and 59"};

struct TimeParts {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

// The refusal of a time text, or empty; `parts` gets its three numbers.
std::string CheckTime(const std::string& text, const TimeMessages& messages, TimeParts& parts) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return messages.format;
    parts = {vb::Val(text.substr(0, 2)), vb::Val(text.substr(3, 2)), vb::Val(text.substr(6, 2))};
    const bool endOfDay = parts.hours == 24 && parts.minutes == 0 && parts.seconds == 0;
    if (parts.hours < 0 || parts.hours > 24 || (parts.hours == 24 && !endOfDay)) return messages.hour;
    if (parts.minutes < 0 || parts.minutes > 59) return messages.minutes;
    if (parts.seconds < 0 || parts.seconds > 59) return messages.seconds;
    return {};
}

bool IsBlank(const std::string& text) {
    return vb::Trim(text).empty();
}

}  // namespace

std::string ValidateName(const std::string& name, const JXTasks& tasks, const JXTask* edited) {
    const std::string trimmed = vb::Trim(name);
    if (trimmed.empty() || trimmed == "." || trimmed == ".." ||
        name.find_first_of(kNameCharacters) != std::string::npos) {
        return kBadName;
    }
    // Names that differ only in case or outer blanks would share one value file.
    const std::string wanted = vb::UCase(trimmed);
    for (const JXTask& task : tasks) {
        if (&task == edited) continue;
        if (vb::UCase(vb::Trim(task.TaskName())) == wanted) return kNameUsed;
    }
    return {};
}

std::string ValidateFilename(const std::string& path) {
    if (IsBlank(path) || !FileExists(path)) return kBadFilename;
    return {};
}

std::string ValidateStartTime(const std::string& text) {
    TimeParts parts;
    return CheckTime(text, kStartTime, parts);
}

std::string ValidateEndTime(const std::string& text) {
    TimeParts parts;
    return CheckTime(text, kEndTime, parts);
}

std::string ValidateInterval(const std::string& text) {
    TimeParts parts;
    std::string refusal = CheckTime(text, kInterval, parts);
    if (!refusal.empty()) return refusal;
    if (parts.hours == 0 && parts.minutes == 0 && parts.seconds == 0) return kNoInterval;
    return {};
}

std::string ValidateDates(double startDate, double endDate, double now) {
    if (!(startDate < endDate)) return kDatesOrder;
    if (endDate < now) return kDatesPast;
    return {};
}

std::string ValidateEventAddress(const std::string& address) {
    return IsBlank(address) ? kNoEventAddress : std::string();
}

std::string Validate_DowntimeParams(const std::string& templatePath, const std::string& minutesDownEntry,
                                    const std::string& triggerEntry) {
    if (IsBlank(templatePath) || !FileExists(templatePath)) return kNoTemplate;
    if (!triggerEntry.empty() && triggerEntry == minutesDownEntry) return kSameVariables;
    return {};
}

std::string ValidateCondition(const std::string& address, const std::string& value) {
    if (IsBlank(address)) return kNoConditionAddress;
    if (IsBlank(value)) return kNoConditionValue;
    return {};
}

std::string ValidateAckAddress(const std::string& ackAddress, const std::string& eventAddress) {
    return ackAddress == eventAddress ? kAckIsTrigger : std::string();
}

std::string ValidateRunValue(const std::string& runValue) {
    return runValue.empty() ? kNoRunValue : std::string();
}

}  // namespace sched
