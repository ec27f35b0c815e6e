/*
 * Takes one view of a desktop template to the device while the progress window is up. SendTemplate
 * checks for an existing template, then WriteDefinition builds the text and writes it; the new
 * list row, the go signal and the log entry follow only when the write succeeds.
 * CurrentTemplateKey in SyncState ties the steps together: both the removal after a failed write
 * and the lookup for the new row use it.
 */
#include "sync/qt/TemplateSend.h"

#include "platform/qt/WaitCursor.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceDefinition.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceTemplates.h"
#include "sync/DeviceText.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync::qt {

namespace {

// True when the definition reached the device.
bool WriteDefinition(const std::string& TemplatePath, const std::string& ViewName) {
    const jxqt::WaitCursor wait;
    jxsync::SyncState& state = jxsync::SyncState::Instance();
    std::string text;
    try {
        text = jxsync::BuildDeviceDefinition(TemplatePath, ViewName);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly, jxsync::kProgramTitle);
        return false;
    }
    // Remembered as soon as the definition is built, even if the device write then fails; a failed
    // build keeps the former folder.
    state.LastTemplateFolder = jxsync::PathOfFile(TemplatePath);
    if (jxsync::CreateTemplateOnDevice(text)) return true;
    // Listed, the template would block its own resend though the device never got it.
    state.DeviceInfo->Templates().Remove(state.CurrentTemplateKey);
    return false;
}

}  // namespace

void SendTemplate(const std::string& TemplatePath, const std::string& ViewName) {
    jxsync::SyncWindows& windows = jxsync::Windows();
    windows.ShowPacifier();
    windows.PlayAVI(false);
    windows.SetStatus("Sending Template to Pocket PC");
    windows.CentrePacifier();
    // The order matters: when TemplateExists returns true, the second call is skipped and nothing
    // is built or written.
    if (!jxsync::TemplateExists(TemplatePath, ViewName) && WriteDefinition(TemplatePath, ViewName)) {
        const jxsync::SyncState& state = jxsync::SyncState::Instance();
        const auto entry = state.DeviceInfo->Templates().Item(state.CurrentTemplateKey);
        windows.AppendDeviceRow(
            {state.CurrentTemplateKey, "", jxsync::RowCheck::None, entry->Title, entry->Viewname}, true);
        jxsync::SendGoSignal();
        jxsync::WriteLog("Template: " + TemplatePath + " was added to PocketJX");
    }
    // Stands outside the condition, so a skipped or failed send also takes the window down.
    windows.HidePacifier();
}

}  // namespace jxsync::qt
