/*
 * Rebuilds the list of templates and records from the device's folders. LoadDeviceInfo puts a new
 * PPCINFO into SyncState and starts ScanDeviceFolder at TemplatesDir, which must be set by then;
 * ScanEntry reads each record file it is given and calls ScanDeviceFolder again for a template
 * folder. The scan also writes to the device, as it deletes folders that lack their definition.
 */
#include "sync/DeviceScan.h"

#include <memory>

#include "platform/device/Device.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceRegistry.h"
#include "sync/DeviceText.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
constexpr const char* kCompanionExtension = ".DEF";

bool IsRecordFile(const std::string& name) {
    const std::string ending = vb::UCase(vb::Right(name, 4));
    return ending == ".OUT" || ending == ".REC";
}

void ScanEntry(const std::string& Folder, const device::FindData& found) {
    const std::string name = WideBufferToText(found.name);
    const std::string path = Folder + "\\" + name;
    if ((found.attributes & device::kFolderAttribute) != 0) {
        // A folder counts as a template when it holds a definition of its own name: "Orders" needs
        // "Orders\Orders.JXT".
        const std::string definition = path + "\\" + name + ".JXT";
        if (DeviceFileExists(definition)) {
            ReadTemplateInfo(definition);
            // The nested result is not used: an error in one template folder is logged there and
            // the outer scan goes on.
            ScanDeviceFolder(path);
        } else {
            // Left over from a removed or broken template.
            DeleteDeviceFile(path + "\\" + name + kCompanionExtension);
            device::RemoveDirectory(path);
        }
    } else if (IsRecordFile(name)) {
        ReadRecordInfo(path);
    }
}
}  // namespace

bool ScanDeviceFolder(const std::string& Folder) {
    int handle = device::kInvalidHandle;
    try {
        device::FindData found;
        handle = device::FindFirst(Folder + "\\*", found);
        // No handle can mean nothing to list or a lost device; the connection check decides which.
        if (handle == device::kInvalidHandle) return CheckConnection();
        do {
            ScanEntry(Folder, found);
        } while (device::FindNext(handle, found));
        device::FindClose(handle);
        return true;
    } catch (const vb::Error& e) {
        device::FindClose(handle);
        WriteLog(ErrorLine(kScanErrorHeading, e.Description()));
        return false;
    }
}

bool LoadDeviceInfo() {
    SyncState& state = SyncState::Instance();
    state.DeviceInfo = std::make_shared<PPCINFO>();
    return ScanDeviceFolder(state.TemplatesDir);
}

}  // namespace jxsync
