#pragma once
// The task editor's checks before a save. Each returns the message of its refusal, or an empty
// text when the values pass; none changes anything.
#include <string>

#include "scheduler/JXTasks.h"

namespace sched {

// `edited` is the task the editor was opened for (null for a new or copied task); it is skipped
// when the name is compared with the others.
std::string ValidateName(const std::string& name, const JXTasks& tasks, const JXTask* edited);
std::string ValidateFilename(const std::string& path);
// "HH:MM:SS"; hour 24 only as "24:00:00", which stands for the end of the day.
std::string ValidateStartTime(const std::string& text);
std::string ValidateEndTime(const std::string& text);
std::string ValidateInterval(const std::string& text);
// Day serials with their time of day; `now` is the present moment.
std::string ValidateDates(double startDate, double endDate, double now);
std::string ValidateEventAddress(const std::string& address);
std::string Validate_DowntimeParams(const std::string& templatePath, const std::string& minutesDownEntry,
                                    const std::string& triggerEntry);
std::string ValidateCondition(const std::string& address, const std::string& value);
// The two downtime checks of the save itself.
std::string ValidateAckAddress(const std::string& ackAddress, const std::string& eventAddress);
std::string ValidateRunValue(const std::string& runValue);

}  // namespace sched
