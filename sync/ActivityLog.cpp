#include "sync/ActivityLog.h"

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceText.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
std::function<void(const std::string&)>& Display() {
    static std::function<void(const std::string&)> display;
    return display;
}
}  // namespace

void SetLogDisplay(std::function<void(const std::string&)> display) {
    Display() = std::move(display);
}

std::string LogFileLocation() {
    const std::string& configured = SyncState::Instance().LogFilePath;
    if (!configured.empty()) return configured;
    return files::ProgramDirectory() + "/" + std::string(kLogFileName);
}

void WriteLog(std::string_view text) {
    std::string entry = FormatDeviceDateTime(vb::Now()) + " ";
    entry += text;
    entry += kCrLf;
    if (Display()) Display()(entry);
    try {
        files::AppendAllBytes(LogFileLocation(), entry + std::string(kCrLf), "WriteLog");
    } catch (const vb::Error&) {
    }
}

}  // namespace jxsync
