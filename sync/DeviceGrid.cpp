/*
 * Rebuilds the main window's device list from DeviceInfo, each template followed by its records,
 * and enables receiving once a committable record turns up. ListLoading stays true for the whole
 * rebuild.
 */
#include "sync/DeviceGrid.h"

#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
// The destructor clears the flag even when loading raises. It does not restore an earlier value,
// so these objects must not be nested.
class LoadingFlag {
public:
    LoadingFlag() { SyncState::Instance().ListLoading = true; }
    ~LoadingFlag() { SyncState::Instance().ListLoading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
};
}  // namespace

void LoadDeviceGrid() {
    const LoadingFlag loading;
    SyncWindows& windows = Windows();
    windows.InitDeviceGrid();
    for (const auto& entry : SyncState::Instance().DeviceInfo->Templates()) {
        windows.AppendDeviceRow({entry->Key, "", RowCheck::None, entry->Title, entry->Viewname}, true);
        for (const auto& record : entry->Records()) {
            // Three cases: a complete download is checked, an incomplete download is red and has
            // no check box, and a record not meant for download has no check box but keeps the
            // normal colour.
            const bool committable = record->Download && record->Complete;
            const int32_t row = windows.AppendDeviceRow(
                {record->Key, entry->Key, committable ? RowCheck::Checked : RowCheck::None, record->DateTime,
                 ""},
                false);
            windows.SetCurrentDeviceRow(row);
            if (committable) windows.EnableReceive();
            if (record->Download && !record->Complete)
                windows.SetDeviceRowColour(row, kFailedColour, 0);
            else
                windows.SetDeviceRowColour(row, kRecordColour, 1);
        }
    }
    windows.FitDeviceColumns();
}

}  // namespace jxsync
