/*
 * Ends the program in a fixed order: the timers stop, the windows close, and the device is
 * released last, so it stays available while the windows close.
 */
#include "sync/ProgramEnd.h"

#include "platform/device/Device.h"
#include "platform/fs/Folders.h"
#include "platform/ui/Ui.h"
#include "sync/Connection.h"
#include "sync/SyncWindows.h"

namespace jxsync {

void ShutDown() {
    StopConnectionTimers();
    Windows().CloseAll();
    device::Uninit();
}

void InstallPocketJX() {
    ui::ShellOpenRequest request;
    request.verb = "Open";
    request.file = files::ProgramDirectory() + "/" + std::string(kInstallerFileName);
    ui::ShellOpen(request);
    ShutDown();
}

}  // namespace jxsync
