#pragma once
// The program's start: one copy per program folder, the state set for the run, the pacifier loaded
// hidden and the connection attempts started.
#include <memory>
#include <string>

#include "platform/qt/SingleInstance.h"
#include "sync/qt/ProgramWindows.h"

namespace jxsync::qt {

inline constexpr const char* kLockFileName = "PocketJXSync.lck";
inline constexpr const char* kAlreadyOpen =
    "A instance of the application is already open.\r\n\r\nOnly one open instance allowed.";

struct SyncProgram {
    std::unique_ptr<jxqt::SingleInstance> guard;
    std::unique_ptr<ProgramWindows> windows;
    ~SyncProgram();
};

// The lock file in `programFolder` decides; the server is named after that folder.
std::unique_ptr<jxqt::SingleInstance> ProgramGuard(const std::string& programFolder);
// True when another copy runs: it has been warned about and asked to raise its window.
bool CheckPrevInstance(jxqt::SingleInstance& guard);
// Nothing when another copy runs.
std::unique_ptr<SyncProgram> Main();

}  // namespace jxsync::qt
