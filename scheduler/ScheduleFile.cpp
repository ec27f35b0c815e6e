// The schedule file: settings, the two column choices and the tasks, read once at start-up and
// written whole after every change.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/ini/INIfile.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "scheduler/FileExists.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/ScheduleValues.h"
#include "scheduler/ValueFile.h"

namespace sched {

namespace {

constexpr const char* kModule = "JXScheduler Class";
constexpr const char* kGeneral = "[GENERAL]";
constexpr const char* kTaskGrid = "[TASKGRID]";
constexpr const char* kLogGrid = "[LOGGRID]";
constexpr const char* kTask = "[JXTASK]";
constexpr const char* kCorrupted =
    "Error: JXSchedule INI File Corrupted. Report Items will be reset. To change the report Items go to "
    "options "
    "dialog.";
constexpr const char* kTitle = "JXSchedule";
constexpr const char* kUnsafeFile =
    "Error: JXSchedule INI File can be changed by other users. All tasks have been disabled.";
constexpr int16_t kScheduleEqualPos = 30;
constexpr unsigned kOwnerOnly = 0600;

void NotConverted(const std::string& key) {
    trace::DebugPrint(kModule, "LoadINIFile", "Value of " + key + " not converted; kept as it was");
}

template <class T, class Reader>
void Assign(T& property, const std::string& key, const std::string& value, Reader read) {
    if (const auto converted = read(value)) {
        property = *converted;
    } else {
        NotConverted(key);
    }
}

// [GENERAL]: key as written, its value, and how a read value is taken.
struct GeneralKey {
    const char* key;
    std::function<std::string(const JXScheduler&)> write;
    std::function<void(JXScheduler&, const std::string& key, const std::string& value)> read;
};

std::function<void(JXScheduler&, const std::string&, const std::string&)> IntegerInto(
    int16_t JXScheduler::*member) {
    return [member](JXScheduler& s, const std::string& key, const std::string& value) {
        Assign(s.*member, key, value, ReadInteger);
    };
}

const std::vector<GeneralKey>& GeneralKeys() {
    static const std::vector<GeneralKey> keys = {
        {"Top", [](const JXScheduler& s) { return std::to_string(s.top); }, IntegerInto(&JXScheduler::top)},
        {"LEft", [](const JXScheduler& s) { return std::to_string(s.left); },
         IntegerInto(&JXScheduler::left)},
        {"Width", [](const JXScheduler& s) { return std::to_string(s.Width); },
         IntegerInto(&JXScheduler::Width)},
        {"Height", [](const JXScheduler& s) { return std::to_string(s.Height); },
         IntegerInto(&JXScheduler::Height)},
        {"LogViewMax", [](const JXScheduler& s) { return std::to_string(s.LogViewMax); },
         IntegerInto(&JXScheduler::LogViewMax)},
        {"LogFilePath", [](const JXScheduler& s) { return s.LogFilePath; },
         [](JXScheduler& s, const std::string&, const std::string& v) { s.LogFilePath = v; }},
        {"LogToFile", [](const JXScheduler& s) { return BooleanText(s.LogToFile); },
         [](JXScheduler& s, const std::string&, const std::string& v) { s.LogToFile = ReadFlag(v); }},
        {"WindowState", [](const JXScheduler& s) { return std::to_string(s.WindowState); },
         [](JXScheduler& s, const std::string& k, const std::string& v) {
             Assign(s.WindowState, k, v, ReadLeadingInteger);
         }},
        {"SplitPercent", [](const JXScheduler& s) { return DayNumber(s.Splitpercent); },
         [](JXScheduler& s, const std::string& k, const std::string& v) {
             Assign(s.Splitpercent, k, v, ReadDecimal);
         }},
        {"WindowsStartup", [](const JXScheduler& s) { return BooleanText(s.WindowsStartup); },
         [](JXScheduler& s, const std::string& k, const std::string& v) {
             Assign(s.WindowsStartup, k, v, ReadBooleanText);
         }},
        {"SingleMode", [](const JXScheduler& s) { return BooleanText(s.SingleMode); },
         [](JXScheduler& s, const std::string& k, const std::string& v) {
             Assign(s.SingleMode, k, v, ReadBooleanText);
         }},
        // Its value carries a line end of its own, so two empty lines follow it in the file.
        {"TimerInterval", [](const JXScheduler& s) { return std::to_string(s.TimerInterval) + "\r\n"; },
         [](JXScheduler& s, const std::string& k, const std::string& v) {
             const std::optional<int32_t> ms = ReadLong(v);
             if (ms && *ms >= 1 && *ms <= kMaxTimerInterval) {
                 s.TimerInterval = *ms;
             } else {
                 NotConverted(k);
             }
         }},
    };
    return keys;
}

enum class Written { Always, EventTasks, DowntimeTasks, NotDowntimeTasks };

struct TaskKey {
    std::string key;
    Written when;
    std::function<std::string(const JXTask&)> write;
    std::function<void(JXTask&, const std::string& key, const std::string& value, bool disableAll)> read;
};

using TextGetter = const std::string& (JXTask::*)() const;
using TextSetter = void (JXTask::*)(std::string);
using BoolGetter = const bool& (JXTask::*)() const;
using BoolSetter = void (JXTask::*)(bool);
using DayGetter = const double& (JXTask::*)() const;
using DaySetter = void (JXTask::*)(double);

TaskKey Text(const char* key, Written when, TextGetter get, TextSetter set) {
    return {key, when, [get](const JXTask& t) { return (t.*get)(); },
            [set](JXTask& t, const std::string&, const std::string& v, bool) { (t.*set)(v); }};
}
TaskKey Flag(const char* key, BoolGetter get, BoolSetter set) {
    return {key, Written::Always, [get](const JXTask& t) { return FlagText((t.*get)()); },
            [set](JXTask& t, const std::string&, const std::string& v, bool) { (t.*set)(ReadFlag(v)); }};
}
TaskKey Day(const char* key, DayGetter get, DaySetter set) {
    return {
        key, Written::Always, [get](const JXTask& t) { return DayNumber((t.*get)()); },
        [set](JXTask& t, const std::string&, const std::string& v, bool) { (t.*set)(ReadLeadingNumber(v)); }};
}
TaskKey Weekday(const char* key, int16_t day) {
    return {key, Written::Always, [day](const JXTask& t) { return BooleanText(t.Weekdays(day)); },
            [day](JXTask& t, const std::string& k, const std::string& v, bool) {
                if (const auto on = ReadBooleanText(v)) {
                    t.setWeekdays(day, *on);
                } else {
                    NotConverted(k);
                }
            }};
}

const std::vector<TaskKey>& TaskKeys() {
    static const std::vector<TaskKey> keys = [] {
        std::vector<TaskKey> k = {
            Text("Date", Written::Always, &JXTask::DateAdded, &JXTask::setDateAdded),
            Text("Time", Written::Always, &JXTask::TimeAdded, &JXTask::setTimeAdded),
            Text("Name", Written::Always, &JXTask::TaskName, &JXTask::setTaskName),
            {"ShowOption", Written::Always, [](const JXTask& t) { return std::to_string(t.ShowOption()); },
             [](JXTask& t, const std::string& key, const std::string& v, bool) {
                 if (const auto option = ReadLeadingInteger(v)) {
                     t.setShowOption(*option);
                 } else {
                     NotConverted(key);
                 }
             }},
            Flag("IsDaily", &JXTask::IsDaily, &JXTask::setIsDaily),
            Text("Comments", Written::Always, &JXTask::Comments, &JXTask::setComments),
            Text("File", Written::Always, &JXTask::ExecutableFilePath, &JXTask::setExecutableFilePath),
            Day("Start", &JXTask::StartTime, &JXTask::setStartTime),
            Day("End", &JXTask::EndTime, &JXTask::setEndTime),
            Day("Start Date", &JXTask::StartDate, &JXTask::setStartDate),
            Day("End Date", &JXTask::EndDate, &JXTask::setEndDate),
            {"UseDates", Written::Always, [](const JXTask& t) { return BooleanText(t.UseDates()); },
             [](JXTask& t, const std::string& key, const std::string& v, bool) {
                 if (const auto on = ReadBooleanText(v)) {
                     t.setUseDates(*on);
                 } else {
                     NotConverted(key);
                 }
             }},
            Day("Interval", &JXTask::Interval, &JXTask::setInterval),
            {"Enabled", Written::Always, [](const JXTask& t) { return BooleanText(t.Enabled()); },
             [](JXTask& t, const std::string&, const std::string& v, bool disableAll) {
                 t.setEnabled(!disableAll && ReadFlag(v));
             }},
        };
        const char* days[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        for (int16_t d = 1; d <= 7; ++d) k.push_back(Weekday(days[d - 1], d));
        const std::vector<TaskKey> rest = {
            Flag("IsEvent", &JXTask::IsEvent, &JXTask::setIsEvent),
            {"EventAddress", Written::EventTasks, [](const JXTask& t) { return t.EventAddress(); },
             [](JXTask& t, const std::string&, const std::string& v, bool) { t.setEventAddress(v); }},
            Text("EventAckAddress", Written::EventTasks, &JXTask::AckAddress, &JXTask::setAckAddress),
            Flag("IsDowntime", &JXTask::IsDowntime, &JXTask::setIsDowntime),
            Text("DowntimeRunValue", Written::DowntimeTasks, &JXTask::DowntimeRunValue,
                 &JXTask::setDowntimeRunValue),
            Text("DowntimeMinDownIO", Written::DowntimeTasks, &JXTask::DowntimeMinDownIO,
                 &JXTask::setDowntimeMinDownIO),
            Text("DowntimeTemplate", Written::DowntimeTasks, &JXTask::DowntimeTemplate,
                 &JXTask::setDowntimeTemplate),
            Text("DowntimeTriggerValueIO", Written::DowntimeTasks, &JXTask::DowntimeTriggerValueIO,
                 &JXTask::setDowntimeTriggerValueIO),
            Text("Params", Written::NotDowntimeTasks, &JXTask::Parameters, &JXTask::setParameters),
            Flag("HighPriority", &JXTask::HighPriority, &JXTask::setHighPriority),
            Flag("HasCondition", &JXTask::HasCondition, &JXTask::setHasCondition),
            {"ConditionAddress", Written::Always, [](const JXTask& t) { return t.ConditionAddress(); },
             [](JXTask& t, const std::string&, const std::string& v, bool) { t.setConditionAddress(v); }},
            Text("Condition", Written::Always, &JXTask::Condition, &JXTask::setCondition),
            Text("ConditionValue", Written::Always, &JXTask::ConditionValue, &JXTask::setConditionValue),
            {"ShellMode", Written::Always, [](const JXTask& t) { return BooleanText(t.ShellMode()); },
             [](JXTask& t, const std::string& key, const std::string& v, bool) {
                 if (const auto on = ReadBooleanText(v)) {
                     t.setShellMode(*on);
                 } else {
                     NotConverted(key);
                 }
             }},
        };
        k.insert(k.end(), rest.begin(), rest.end());
        return k;
    }();
    return keys;
}

bool WrittenFor(Written when, const JXTask& task) {
    switch (when) {
        case Written::Always: return true;
        case Written::EventTasks: return task.IsEvent();
        case Written::DowntimeTasks: return task.IsDowntime();
        case Written::NotDowntimeTasks: return !task.IsDowntime();
    }
    return true;
}

// A grid line "n = OrderIndex,TRUE": false when n is outside the catalogue.
bool ReadGridLine(ReportClass& model, int32_t itemCount, const ini::INIline& line) {
    const double number = ReadLeadingNumber(line.Section);
    if (!(number >= 1 && number <= itemCount)) return false;
    const auto n = static_cast<int32_t>(number);
    if (n != number) return false;
    ReportItem& item = model.getReportItems().Item(n);
    const size_t comma = line.Value.find(',');
    if (comma == std::string::npos) {
        NotConverted(line.Group + " " + line.Section);
        return true;
    }
    const std::optional<int32_t> order = ReadLeadingLong(line.Value.substr(0, comma));
    const std::optional<bool> shown = ReadBooleanText(line.Value.substr(comma + 1));
    if (order) item.OrderIndex = *order;
    if (shown) item.Enabled = *shown;
    if (!order || !shown) NotConverted(line.Group + " " + line.Section);
    return true;
}

void AddGridLines(ini::INIlines& lines, const char* header, ReportClass& model) {
    lines.Add(header, "", "");
    int32_t n = 0;
    for (const ReportItem& item : model.getReportItems()) {
        lines.Add(header, std::to_string(++n),
                  std::to_string(item.OrderIndex) + (item.Enabled ? ",TRUE" : ",FAlSE"));
    }
}

// A schedule file that others may change decides what runs here: the file or its folder writable
// by everybody (a folder without the sticky bit), or the file not ours.
bool OthersMayChange(const std::string& filename) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path native = files::resolve(filename);
    const fs::perms file = fs::status(native, error).permissions();
    if (error) return false;
    if ((file & fs::perms::others_write) != fs::perms::none) return true;
    // Its owner may change it whatever its mode.
    struct stat owner;
    if (::stat(native.c_str(), &owner) == 0 && owner.st_uid != ::geteuid()) return true;
    const fs::perms folder = fs::status(native.parent_path(), error).permissions();
    if (error) return false;
    return (folder & fs::perms::others_write) != fs::perms::none &&
           (folder & fs::perms::sticky_bit) == fs::perms::none;
}

}  // namespace

void JXScheduler::LoadScheduleFile() {
    trace::DebugPrint(kModule, "LoadScheduleFile", "Start ");
    if (FileExists(Filename)) Load_SchedulerFile();
    ReadValueFiles();
    trace::DebugPrint(kModule, "LoadScheduleFile", "Succeeded");
}

void JXScheduler::ReadValueFiles() {
    std::unique_ptr<LiveValueClient> client = services_->newClient();
    client->setSilent(true);
    for (JXTask& task : tasks_) {
        if (task.IsEvent()) {
            std::string value;
            if (const auto path = ValueFilePath(task.TaskName())) {
                try {
                    value = client->ReadInputFile(*path);
                    if (!client->Success()) value.clear();
                } catch (const std::exception&) {
                    value.clear();
                }
            }
            task.setEventValue(value);
        }
        if (task.IsDowntime()) {
            if (!vb::Trim(task.Parameters()).empty()) Load_DowntimeParams(task);
            SetDowntimeParameters(task);
        }
    }
}

void JXScheduler::Load_SchedulerFile() {
    ClearTasks();
    try {
        LoadINIFile(Filename);
    } catch (const vb::Error& e) {
        // The old file must survive this run: no task list to write over it.
        ClearTasks();
        scheduleFileUnreadable_ = true;
        LogErrorMessage("Error Reading Schedule File " + Filename + ": " + e.Description() +
                        " No tasks were loaded and the file will not be written.");
        return;
    }
    if (ReportItemCount() != LogGridItemsRead) {
        InitGrids();
        ui::MsgBox(kCorrupted, ui::vbOKOnly, kTitle);
    }
    if (OthersMayChange(Filename)) {
        for (JXTask& task : tasks_) task.setEnabled(false);
        LogErrorMessage(kUnsafeFile);
    }
}

void JXScheduler::LoadINIFile(const std::string& filename) {
    trace::DebugPrint(kModule, "LoadINIFile", "Start ");
    ini::INIfile file;
    file.LoadFile(filename);
    const int32_t itemCount = ReportItemCount();
    for (const ini::INIline& line : file.getINIlines()) {
        const bool header = line.Section == line.Group;
        if (line.Group == kTask) {
            if (header) {
                tasks_.Add("X", 0, 0, "C:\\", "System");
                continue;
            }
            if (tasks_.Count() == 0) continue;
            JXTask& task = tasks_.Item(tasks_.Count());
            for (const TaskKey& key : TaskKeys()) {
                if (vb::UCase(key.key) == line.Section)
                    key.read(task, line.Section, line.Value, flags.DisableAllTasks);
            }
        } else if (header) {
            continue;
        } else if (line.Group == kGeneral) {
            for (const GeneralKey& key : GeneralKeys()) {
                if (vb::UCase(key.key) == line.Section) key.read(*this, line.Section, line.Value);
            }
        } else if (line.Group == kTaskGrid) {
            ReadGridLine(*objTaskGrid, itemCount, line);
        } else if (line.Group == kLogGrid) {
            if (ReadGridLine(*objReport, itemCount, line)) ++LogGridItemsRead;
        }
    }
}

bool JXScheduler::WriteTaskFile() {
    trace::DebugPrint(kModule, "WriteTaskFile", "Start ");
    if (scheduleFileUnreadable_) return false;
    const std::string staleTemp = GetFilePath(Filename) + "JXScheduler.tmp";
    try {
        if (FileExists(staleTemp)) files::deleteFile(staleTemp);
    } catch (const vb::Error&) {
    }
    ini::INIfile file;
    file.setEqualPos(kScheduleEqualPos);
    ini::INIlines& lines = file.getINIlines();
    lines.Add(kGeneral, "", "");
    for (const GeneralKey& key : GeneralKeys()) lines.Add(kGeneral, key.key, key.write(*this));
    lines.Add("", "", "");
    AddGridLines(lines, kTaskGrid, *objTaskGrid);
    lines.Add("", "", "");
    AddGridLines(lines, kLogGrid, *objReport);
    std::vector<int32_t> order = taskRowOrder ? taskRowOrder() : std::vector<int32_t>();
    if (order.empty()) {
        for (int32_t i = 1; i <= tasks_.Count(); ++i) order.push_back(i);
    }
    for (int32_t index : order) {
        if (index < 1 || index > tasks_.Count()) continue;
        const JXTask& task = tasks_.Item(index);
        lines.Add("", "", "");
        lines.Add(kTask, "", "");
        for (const TaskKey& key : TaskKeys()) {
            if (WrittenFor(key.when, task)) lines.Add(kTask, key.key, key.write(task));
        }
    }
    if (!file.SaveFile(Filename, kOwnerOnly)) {
        LogErrorMessage("Error Writing Schedule File " + Filename + ": " + file.LastError());
        return false;
    }
    trace::DebugPrint(kModule, "WriteTaskFile", "Success");
    return true;
}

}  // namespace sched
