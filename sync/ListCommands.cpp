/*
 * Carries out the refresh and remove commands of the device list and keeps the main window
 * disabled while they work. RefreshInfo reloads DeviceInfo, then the grid, and may commit the
 * records found. Remove acts on the current row once CanRemoveCurrentRow allows it, and asks the
 * same function again afterwards to set the button.
 */
#include "sync/ListCommands.h"

#include "sync/ActivityLog.h"
#include "sync/CommitRecords.h"
#include "sync/Connection.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceGrid.h"
#include "sync/DeviceScan.h"
#include "sync/DeviceTemplates.h"
#include "sync/StepRetry.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

void RefreshInfo() {
    SyncWindows& windows = Windows();
    windows.PlayAVI(true);
    windows.SetStatus("Refreshing PocketJX File Information");
    windows.SetMainWindowEnabled(false);
    const StepOutcome scan = TryStep(LoadDeviceInfo, CheckConnection);
    if (scan != StepOutcome::Done) {
        WriteLog("Failed Retrieving File Information");
        // The next connect sequence enables the window again.
        if (scan == StepOutcome::DeviceGone) return ConnectionLost();
        windows.HidePacifier();
        windows.SetMainWindowEnabled(true);
        return;
    }
    windows.SetStatus("Refreshing PcketJXSync File List");
    LoadDeviceGrid();
    windows.HidePacifier();
    windows.SetMainWindowVisible(true);
    windows.SetConnectionPanel("Connected");
    // The commit works on the list just scanned, and the window stays disabled until it is over.
    if (windows.AutoCommitChecked()) Commit_Records();
    windows.SetMainWindowEnabled(true);
}

bool CanRemoveCurrentRow() {
    SyncWindows& windows = Windows();
    const int32_t row = windows.CurrentDeviceRow();
    // Rows count from 1: with three rows, 0 and 4 are refused before any cell is read.
    if (row < 1 || row > windows.DeviceRowCount()) return false;
    const DeviceRow cells = windows.DeviceRowAt(row);
    // A filled TemplateKey marks a row that belongs to a template rather than being one.
    if (!cells.TemplateKey.empty()) return false;
    for (const auto& entry : SyncState::Instance().DeviceInfo->Templates())
        if (entry->Key == cells.Key) return entry->Records().Count() == 0;
    return false;
}

void Remove() {
    // Right after the buttons were enabled, the button may stand on any row.
    if (!CanRemoveCurrentRow()) return;
    SyncWindows& windows = Windows();
    // Copied before the removal, which takes this row out of the grid.
    const std::string key = windows.DeviceRowAt(windows.CurrentDeviceRow()).Key;
    windows.SetDeviceGridEnabled(false);
    windows.SetMainWindowEnabled(false);
    windows.ShowPacifier();
    windows.PlayAVI(false);
    windows.SetStatus("Deleting Template");
    windows.CentrePacifier();
    RemoveDeviceTemplate(key);
    SendGoSignal();
    windows.HidePacifier();
    windows.SetMainWindowEnabled(true);
    windows.SetDeviceGridEnabled(true);
    windows.FocusDeviceGrid();
    // The current row has changed by now, so the earlier answer no longer holds.
    windows.SetRemoveEnabled(CanRemoveCurrentRow());
}

}  // namespace jxsync
