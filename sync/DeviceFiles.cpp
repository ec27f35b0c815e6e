/*
 * Wraps the device's file API in calls that return plain results and log or show many of the
 * failures themselves. Existence tests all go through Finds, and the connection check is such a
 * test on ProbePath. WriteDeviceFile carries both the sending of a template and the go signal.
 * File handles opened here are closed before the function returns.
 */
#include "sync/DeviceFiles.h"

#include "platform/device/Device.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceText.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
constexpr std::string_view kFileReadError = "File Read Error";

// The file API's search, closed again at once.
bool Finds(const std::string& path, bool folderOnly) {
    device::FindData found;
    const int handle = device::FindFirst(path, found);
    device::FindClose(handle);
    if (handle == device::kInvalidHandle) return false;
    return !folderOnly || (found.attributes & device::kFolderAttribute) != 0;
}
}  // namespace

bool RapiConnect(int timeoutMs) {
    if (!device::Connect(timeoutMs)) {
        // A failed attempt is shut down again, so the next timer tick starts from a fresh connect.
        device::Uninit();
        return false;
    }
    WriteLog("Connected");
    return true;
}

// Only logs and clears the flag; leading the program back to the attempts is left to the caller.
bool CheckConnection() {
    SyncState& state = SyncState::Instance();
    if (DeviceFileExists(state.ProbePath)) return true;
    WriteLog("Connection Lossed");
    state.Connected = false;
    return false;
}

// A folder of that name counts as well, which lets the probe path be a folder. DeviceFolderExists,
// in contrast, rejects a plain file.
bool DeviceFileExists(const std::string& path) {
    return Finds(path, false);
}

bool DeviceFolderExists(const std::string& path) {
    return Finds(path, true);
}

// Returns at most count bytes. A file that cannot be opened gives empty text, just as an empty one
// does.
std::string ReadDeviceFileHead(const std::string& path, size_t count) {
    const int handle = device::OpenRead(path);
    if (handle == device::kInvalidHandle) return {};
    std::string text = device::Read(handle, count);
    device::Close(handle);
    return text;
}

std::string ReadDeviceFile(const std::string& path) {
    const int handle = device::OpenRead(path);
    if (handle == device::kInvalidHandle) return {};
    const int64_t size = device::FileSize(handle);
    std::string text = size > 0 ? device::Read(handle, static_cast<size_t>(size)) : std::string();
    // A partial read must not pass for the whole file: with a size of 300 and 200 bytes read, the
    // text is dropped, the error logged and empty text returned. A size of zero counts as whole
    // and logs nothing.
    const bool whole = size >= 0 && text.size() == static_cast<size_t>(size);
    // Fetched before Close, which could replace the error code.
    const uint32_t failure = device::LastError();
    device::Close(handle);
    if (whole) return text;
    WriteLog(ErrorLine(kFileReadError, "Device error " + std::to_string(failure) + " reading " + path));
    return {};
}

bool WriteDeviceFile(const std::string& path, const std::string& text) {
    DeleteDeviceFile(path);
    const int handle = device::CreateWrite(path);
    if (handle == device::kInvalidHandle) {
        ui::MsgBox("Unable to write file '" + path + "'" + std::to_string(device::LastError()), ui::vbOKOnly,
                   kProgramTitle);
        return false;
    }
    const bool whole = device::Write(handle, text) == text.size();
    // Closed before either result is judged, so a short write still releases its handle. A failed
    // close counts as a failed write.
    const bool closed = device::Close(handle);
    if (!whole || !closed) {
        ui::MsgBox("Error writing file '" + path + "'", ui::vbOKOnly, kProgramTitle);
        return false;
    }
    return true;
}

void DeleteDeviceFile(const std::string& path) {
    if (DeviceFileExists(path)) device::DeleteFile(path);
}

bool CreateDeviceFolder(std::string& path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return device::CreateDirectory(path);
}

bool CreateTemplateOnDevice(const std::string& text) {
    const SyncState& state = SyncState::Instance();
    const std::string& fileName = state.DefinitionFileName;
    // Cuts the four characters of ".JXT": "Mix[Day].JXT" goes into the folder "Mix[Day]". The
    // length test keeps a name shorter than that from wrapping the unsigned subtraction.
    std::string folder =
        state.TemplatesDir + "\\" + fileName.substr(0, fileName.size() < 4 ? 0 : fileName.size() - 4);
    // An existing folder is refused rather than reused, so a definition and records already there
    // are left alone.
    if (DeviceFolderExists(folder)) {
        ui::MsgBox("Folder already Exist", ui::vbOKOnly, kProgramTitle);
        return false;
    }
    if (!CreateDeviceFolder(folder)) {
        ui::MsgBox("Folder Failed on Create", ui::vbOKOnly, kProgramTitle);
        return false;
    }
    const std::string path = folder + "\\" + fileName;
    if (WriteDeviceFile(path, text)) return true;
    // A folder without its definition would be listed as an empty template at the next scan.
    DeleteDeviceFile(path);
    // Comes after the file's deletion, as a folder must be empty to be removed.
    device::RemoveDirectory(folder);
    return false;
}

void SendGoSignal() {
    const std::string& folder = SyncState::Instance().TemplatesDir;
    // Written under a working name and then renamed, so PocketJX.GO never appears half written.
    WriteDeviceFile(folder + "\\" + kGoSignalWork, "GO");
    device::MoveFile(folder + "\\" + kGoSignalWork, folder + "\\" + kGoSignal);
}

}  // namespace jxsync
