#include "sync/ActivityLog.h"

#include "engine/MemberTargets.h"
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

constexpr std::string_view kLogFileKey = "Log file";
constexpr std::string_view kLogNotWritten = "The entry was not written to the log file: ";

// Appends the entry to the log file when the output rule lets it: nothing is opened for a name that
// is no file of its own (a link, a FIFO, a folder, a file of an application or of the system).
// Throws what refused or failed.
void AppendToLogFile(const std::string& entry) {
    const std::string path = LogFileLocation();
    jxaccess::RefuseUnlinkedOutputFile(kLogFileKey, path);
    files::AppendAllBytes(path, entry + std::string(kCrLf), "WriteLog");
}

// Told where the entries are shown; the sync goes on.
void TellNotWritten(const std::string& reason) {
    if (Display())
        Display()(FormatDeviceDateTime(vb::Now()) + " " + std::string(kLogNotWritten) + reason +
                  std::string(kCrLf));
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
        AppendToLogFile(entry);
    } catch (const vb::Error& e) {
        TellNotWritten(e.Description());
    } catch (const std::exception& e) {
        TellNotWritten(e.what());
    }
}

}  // namespace jxsync
