#pragma once
// The program's start: one copy per program folder, the scheduler and its objects, the schedule
// and the settings, then the main window, whose timers drive everything after.
#include <memory>
#include <string>

#include "platform/qt/SingleInstance.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/RealProcessRunner.h"
#include "scheduler/qt/WindowDialogs.h"
#include "scheduler/qt/frmJXScheduler.h"

namespace sched::qt {

struct SchedulerProgram {
    std::unique_ptr<jxqt::SingleInstance> guard;
    std::unique_ptr<sched::ProcessRunner> runner;
    std::unique_ptr<WindowDialogs> dialogs;
    std::unique_ptr<sched::JXScheduler> scheduler;
    std::unique_ptr<frmJXScheduler> window;
};

// True when this copy must end because another one runs for the same program folder.
bool CheckPrevInstance(jxqt::SingleInstance& guard);
// One copy per program folder: the lock and the server live in the user's runtime folder.
std::unique_ptr<jxqt::SingleInstance> ProgramGuard(const std::string& programFolder);
// The start-up; nothing when this copy ends at once. runner: null for the real one.
std::unique_ptr<SchedulerProgram> Main(std::unique_ptr<sched::ProcessRunner> runner = nullptr);
// LoadSettings: placement, the start-with-the-desktop entry once, the tray icon, Show, the state.
void LoadSettings(SchedulerProgram& program);

}  // namespace sched::qt
