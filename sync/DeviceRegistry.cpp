/*
 * Finds the handheld program's install folder in the device registry and derives the templates
 * folder from it. ReadDeviceInstallDir opens the key, walks its values and leaves the result in
 * SyncState, where InstallDirExists and InitTemplatesFolder pick it up, so it has to run before
 * them. The two buffer converters turn the raw registry answers into text. When the key cannot be
 * opened or a run-time error is raised, the user is offered the installer, whose start also shuts
 * this program down.
 */
#include "sync/DeviceRegistry.h"

#include <algorithm>
#include <cstdint>

#include "platform/device/Device.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceFiles.h"
#include "sync/ProgramEnd.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
constexpr const char* kInstallDirValue = "INSTALLDIR";
// Caps the size asked for per value, whatever maximum the key reports: a reported 4000 becomes
// 1001.
constexpr uint32_t kDataBufferSize = 1001;

// The registry's answers; false when a call fails.
bool ReadInstallValue(int key, std::string& installDir) {
    uint32_t valueCount = 0, maxDataSize = 0;
    if (!device::RegQueryInfoKey(key, valueCount, maxDataSize)) return false;
    installDir.clear();
    for (uint32_t index = 0; index < valueCount; ++index) {
        std::string name, data;
        uint32_t type = 0;
        if (!device::RegEnumValue(key, index, std::min(maxDataSize, kDataBufferSize), name, type, data))
            return false;
        // The match ignores letter case and outer blanks. The loop runs on after a match, so a
        // later one would win.
        if (vb::UCase(vb::Trim(WideBufferToText(name))) == kInstallDirValue)
            installDir = ByteBufferToText(data);
    }
    return true;
}

void AskToInstall(const std::string& question) {
    if (ui::MsgBox(question, ui::vbYesNo, kProgramTitle) == ui::vbYes) InstallPocketJX();
}
}  // namespace

std::string WideBufferToText(std::string_view buffer) {
    return std::string(buffer.substr(0, buffer.find('\0')));
}

// The bytes 43 00 3A 00 00 00 (hex) give "C:"; an odd last byte is dropped.
std::string ByteBufferToText(std::string_view buffer) {
    std::string text;
    for (size_t at = 0; at + 1 < buffer.size(); at += 2) {
        if (buffer[at] == '\0' && buffer[at + 1] == '\0') break;
        text += buffer[at];
    }
    return text;
}

bool ReadDeviceInstallDir() {
    SyncState& state = SyncState::Instance();
    try {
        int key = 0;
        if (!device::RegOpenKeyEx(device::HKEY_LOCAL_MACHINE, kPocketJXKey, key)) {
            AskToInstall(
                "PocketJx is not installed on the device or is Corrupted. Do you wish to run the "
                "PocketJx Install now?");
            return false;
        }
        const bool read = ReadInstallValue(key, state.TemplatesDir);
        device::RegCloseKey(key);
        if (!read) return false;
        state.InstallDir = state.TemplatesDir;
        return true;
    } catch (const vb::Error&) {
        WriteLog("Registry Read Error");
        AskToInstall("Do you wish to Reinstall PocketJX?");
        return false;
    }
}

bool InstallDirExists() {
    return DeviceFileExists(SyncState::Instance().InstallDir);
}

bool InitTemplatesFolder() {
    SyncState& state = SyncState::Instance();
    // With an empty install folder the path below would become "\Templates" at the root of the
    // device, so nothing is created.
    if (vb::Trim(state.InstallDir).empty()) {
        ui::MsgBox(
            "Registry Entry Missing. Application Install Path not found. Please Reinstall PocketJX on the "
            "Pocket PC Device",
            ui::vbCritical | ui::vbOKCancel, "Missing Path in CE Registry");
        Windows().UnloadMainWindow();
        return false;
    }
    state.TemplatesDir = state.InstallDir + "\\Templates";
    if (DeviceFolderExists(state.TemplatesDir)) return true;
    std::string folder = state.TemplatesDir;
    return CreateDeviceFolder(folder);
}

}  // namespace jxsync
