/*
 * Decides whether a template may be sent over one already on the device, and removes templates
 * from it. TemplateExists looks for the device name among the entries of DeviceInfo, which must be
 * loaded, and calls RemoveDeviceTemplate when the user agrees to an update. The removal takes the
 * files first, then the list entry and its row.
 */
#include "sync/DeviceTemplates.h"

#include "platform/device/Device.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceDefinition.h"
#include "sync/DeviceFiles.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
constexpr const char* kExistsTitle = "Template Exists";
constexpr const char* kDeviceTemplatesCompanionExtension = "DEF";
}  // namespace

bool TemplateExists(const std::string& TemplatePath, const std::string& ViewName) {
    const std::string name = DeviceTemplateName(TemplatePath, ViewName);
    for (const auto& entry : SyncState::Instance().DeviceInfo->Templates()) {
        // The lists and the device's file names ignore case, so the check must too.
        if (!files::EqualsIgnoreCase(entry->PPCName, name)) continue;
        const int32_t waiting = entry->Records().Count();
        if (waiting > 0) {
            ui::MsgBox("Template: " + entry->PPCName + " with " + std::to_string(waiting) +
                           " ourstanding records already exists. Please Select a unique Template Name.",
                       ui::vbOKOnly, kExistsTitle);
            return true;
        }
        if (ui::MsgBox("Template " + entry->PPCName + " Already Exists. Do you wish to Update?", ui::vbYesNo,
                       kExistsTitle) != ui::vbYes)
            return true;
        // This takes an entry out of the list being walked, so the loop must not go on afterwards.
        RemoveDeviceTemplate(entry->Key);
        return false;
    }
    return false;
}

bool RemoveDeviceTemplate(const std::string& Key) {
    SyncState& state = SyncState::Instance();
    Templates& templates = state.DeviceInfo->Templates();
    // Held so that the entry outlives its removal from the list below.
    const Templates::Ptr entry = templates.Item(Key);
    const std::string& definition = entry->PPCPath;
    // The last three characters are swapped, which relies on a three-letter extension:
    // "Orders.JXT" gives "Orders.DEF".
    const std::string companion = definition.substr(0, definition.size() < 3 ? 0 : definition.size() - 3) +
                                  kDeviceTemplatesCompanionExtension;
    // Both files go before the folder, because only an empty folder can be removed.
    DeleteDeviceFile(companion);
    DeleteDeviceFile(definition);
    const std::string folder = state.TemplatesDir + "\\" + entry->PPCName;
    // Record files still waiting keep the folder: the removal fails then and is reported below.
    if (DeviceFolderExists(folder)) device::RemoveDirectory(folder);
    std::string line = "The " + entry->Path + " template was Removed";
    // The result of RemoveDirectory is not used; this second look is what tells whether the folder
    // is gone.
    if (DeviceFolderExists(folder)) line += "; its folder " + folder + " was left on the device";
    WriteLog(line);
    // TemplateExists passes the entry's own Key by reference; the held entry keeps that string
    // valid for the row removal that follows.
    templates.Remove(Key);
    Windows().RemoveDeviceRow(Key);
    return true;
}

}  // namespace jxsync
