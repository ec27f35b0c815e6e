#pragma once
// The device list of the main window, filled from DeviceInfo.
namespace jxsync {

// Template rows are outline rows; each record row follows its template and keeps its template's key.
// A record read only in part is listed red and without a check box, so it cannot be committed.
void LoadDeviceGrid();

}  // namespace jxsync
