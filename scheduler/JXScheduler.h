#pragma once
// The scheduler object: its settings, its tasks and their watcher items, the two column choices,
// the schedule file and the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scheduler/ColumnModels.h"
#include "scheduler/EventAddress.h"
#include "scheduler/JXTasks.h"
#include "scheduler/LogGridView.h"
#include "scheduler/SchedulerDialogs.h"
#include "scheduler/SchedulerFlags.h"
#include "scheduler/TaskEditorWindow.h"
#include "scheduler/TaskServices.h"

namespace sched {

// What the window layer tells of the screen, for the default placement.
struct ScreenMetrics {
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double widthTwips = 1920 * 15;
    double heightTwips = 1080 * 15;
};

inline constexpr int32_t kDefaultTimerInterval = 25;
inline constexpr int32_t kMaxTimerInterval = 65000;

class JXScheduler : public ColumnModels {
public:
    // newClient makes the live value objects the scheduler reads and writes value files with.
    JXScheduler(ProcessRunner& runner, std::function<std::unique_ptr<LiveValueClient>()> newClient);

    // Settings, in the order of the interface.
    bool SingleMode = false;
    int32_t TimerInterval = kDefaultTimerInterval;
    double Splitpercent = 0.5;
    bool LoadFlag = false;
    bool LogToFile = false;
    int16_t top = 0;
    int16_t left = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    std::string LogFilePath;
    int16_t LogViewMax = 50;
    int16_t WindowState = 0;
    bool WindowsStartup = false;
    std::string Filename;

    JXTasks& getJXTasks() { return tasks_; }
    TaskAddresses& getTaskAddresses() { return addresses_; }
    SchedulerFlags flags;
    int16_t LogGridItemsRead = 0;

    // Views and windows the core reaches; none set means nothing is shown.
    LogGridView* logView = nullptr;
    SchedulerDialogs* dialogs = nullptr;
    // The task positions in the status grid's row order (row data); empty: list order.
    std::function<std::vector<int32_t>()> taskRowOrder;
    ScreenMetrics screen;
    // Gets the program's one task editor, loading it when it is not loaded.
    std::function<TaskEditorWindow&()> taskEditor;
    // The main window, owner of the editor; null in tests.
    void* mainWindow = nullptr;

    void SetDefaults();
    void LoadScheduleFile();
    void LoadINIFile(const std::string& filename);
    // False when the file could not be written; the old file then stays whole and the log says why.
    bool WriteTaskFile();
    // True once a schedule file that exists could not be read: nothing is written over it then.
    bool ScheduleFileUnreadable() const { return scheduleFileUnreadable_; }

    void LogTaskMessage(JXTask& logTask);
    void LogErrorMessage(const std::string& Message);
    // An error row for a program that ended with a failure status or by a signal: the task, the
    // program, the status and the first line the program wrote to standard error.
    void LogFailedRun(const JXTask& task, const ProgramEnd& end);
    void DisplayError(const std::string& Message, void* Owner);

    void ClearTasks();
    void CloseHandles();
    void Load_DowntimeParams(JXTask& task);

    // Fill and show the task editor: with IsNewTask a new task (task null) or the given copy,
    // otherwise the task at EditIndex. They add or change no task.
    void ShowAddSchedule(const JXTask* task);
    void ShowAddEvent(const JXTask* task);
    void ShowAddDowntime(const JXTask* task);
    // Opens the editor on a copy of the task at Index, named "COPYOF_" + its name.
    void CopyVar(int32_t Index);
    // What the editor was last prepared for: its kind and, for an edit, the task itself, so that a
    // save after a deletion neither writes into another task nor into a freed one.
    TaskKind EditKind = TaskKind::Schedule;
    std::weak_ptr<JXTask> EditTask;

private:
    void PrepareEditor(const JXTask* task, TaskKind kind);
    void Load_DowntimeTemplate(const JXTask& task, frmEditControls& controls);
    void Load_SchedulerFile();
    void ReadValueFiles();
    // A red row of the log window, not written to the log file.
    void ShowErrorRow(const std::string& Message);

    std::shared_ptr<TaskServices> services_;
    TaskAddresses addresses_;
    JXTasks tasks_;
    bool scheduleFileUnreadable_ = false;
};

// The downtime program's parameter line from the task's downtime fields.
void SetDowntimeParameters(JXTask& task);
// A log or grid column's value of a task (items 1..23), empty for any other item.
std::string TaskColumnText(const JXTask& task, int32_t item);
// The log grid's headings and columns from its column choice; every entry row dropped.
void Repaint_log(LogGridView& view, ReportClass& objReport);

}  // namespace sched
