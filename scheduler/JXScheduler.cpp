/*
 * Sets up the scheduler's shared services and default settings, and holds the steps that act on
 * the whole task list or on a downtime task's parameter line. The constructor fills the services
 * object that the task list also holds, so what is set there reaches the tasks' side. SetDefaults
 * can run again later; it leaves SingleMode and Filename alone.
 */
#include "scheduler/JXScheduler.h"

#include "platform/fs/Folders.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace sched {

namespace {

constexpr const char* kModule = "JXScheduler Class";
constexpr const char* kMissingParameters =
    "Error: Missing Parameters. JXTrigger Syntax: jxtrigger.exe templatepath.jxt, IOMinutesDownPath.io, "
    "TaskName, "
    "EventValue,[Trigger Acknowledgment Address(DDE/OPC)] [IOvaluePath],[EventTime(HH:MM:SS)],"
    "[EventDate(YYYY-MM-DD)]";
constexpr const char* kTooManyParameters = "Error Loading Parameters for this Downtime Task.";

// Rounds halves to the even neighbour, then limits the result to the 16-bit range before the cast,
// since converting a double outside that range is undefined. 480 pixels at 80 twips make 38400 and
// come out as 32767.
int16_t Twips(double value) {
    const double rounded = vb::RoundHalfEven(value);
    if (rounded < -32768) return -32768;
    if (rounded > 32767) return 32767;
    return static_cast<int16_t>(rounded);
}

}  // namespace

// tasks_ takes addresses_ by name here, which works because addresses_ is declared before it and
// so is built first; keep that order in the class.
JXScheduler::JXScheduler(ProcessRunner& runner, std::function<std::unique_ptr<LiveValueClient>()> newClient)
    : services_(std::make_shared<TaskServices>()), tasks_(addresses_, services_) {
    services_->runner = &runner;
    services_->newClient = std::move(newClient);
    // The callback captures this, so the scheduler must stay in place and outlive any use of it
    // through the shared services.
    services_->logTaskMessage = [this](JXTask& task) { LogTaskMessage(task); };
    Filename = files::ProgramDirectory() + "\\JXSchedule.ijx";
    SingleMode = false;
}

void JXScheduler::SetDefaults() {
    trace::DebugPrint(kModule, "SetDefaults", "Start ");
    LogFilePath = files::ProgramDirectory() + "\\JXScheduler.LOG";
    LogToFile = false;
    LogViewMax = 50;
    TimerInterval = kDefaultTimerInterval;
    Height = Twips(480 * screen.twipsPerPixelY);
    Width = Twips(640 * screen.twipsPerPixelX);
    // Width and Height must be set before the centring. With the default metrics the width is 640
    // * 15 = 9600 and left is (28800 - 9600) / 2 = 9600; the height is 7200 and top is (16200 -
    // 7200) / 2 = 4500.
    left = Twips((screen.widthTwips - Width) / 2);
    top = Twips((screen.heightTwips - Height) / 2);
    // The value only: the start-with-Windows entry is applied once, after the file was read.
    WindowsStartup = false;
    WindowState = 0;
    Splitpercent = 0.5;
}

// Removing at place 1 avoids tracking positions that shift; the loop relies on each removal
// lowering Count.
void JXScheduler::ClearTasks() {
    while (tasks_.Count() > 0) tasks_.Remove(1);
}

void JXScheduler::CloseHandles() {
    for (JXTask& task : tasks_) {
        if (task.ProcessHandle() != 0) task.CloseHandles();
    }
}

void SetDowntimeParameters(JXTask& task) {
    // %EVENTTRIGGER% goes into the line as literal text; no event value is filled in here.
    std::string line = task.DowntimeTemplate() + "," + task.DowntimeMinDownIO() + "," + task.TaskName() +
                       ",%EVENTTRIGGER%," + task.DowntimeRunValue() + "," + task.AckAddress();
    if (!task.DowntimeTriggerValueIO().empty()) line += "," + task.DowntimeTriggerValueIO();
    task.setParameters(line);
}

void JXScheduler::Load_DowntimeParams(JXTask& task) {
    const std::vector<std::string> fields = vb::Split(task.Parameters(), ",");
    const size_t n = fields.size();
    // Both count checks come before the first setter, so a refused line leaves the task's downtime
    // fields as they were.
    if (n >= 10) {
        ui::MsgBox(kTooManyParameters, ui::vbOKOnly);
        return;
    }
    if (n < 4 || n == 7) {
        ui::MsgBox(kMissingParameters, ui::vbOKOnly);
        return;
    }
    task.setDowntimeTemplate(vb::Trim(fields[0]));
    task.setDowntimeMinDownIO(vb::Trim(fields[1]));
    if (n >= 5) task.setAckAddress(vb::Trim(fields[4]));
    if (n >= 6) task.setDowntimeTriggerValueIO(vb::Trim(fields[5]));
}

}  // namespace sched
