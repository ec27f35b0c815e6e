#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
// Queries answer as an empty list would: no rows, current row 0 (the header), no check, and
// auto-commit off.
class NoWindows : public SyncWindows {
public:
    void ShowPacifier() override {}
    void SetStatus(const std::string&) override {}
    void PlayAVI(bool) override {}
    void HidePacifier() override {}
    void SetConnectionPanel(const std::string&) override {}
    void EnableFormButtons() override {}
    void DisableFormButtons() override {}
    void SetMainWindowVisible(bool) override {}
    void SetMainWindowEnabled(bool) override {}
    void ShowPacifierModal() override {}
    bool AutoCommitChecked() override { return false; }
    void InitDeviceGrid() override {}
    int32_t AppendDeviceRow(const DeviceRow&, bool) override { return 0; }
    void FitDeviceColumns() override {}
    void EnableReceive() override {}
    int32_t DeviceRowCount() override { return 0; }
    int32_t CurrentDeviceRow() override { return 0; }
    void SetDeviceGridEnabled(bool) override {}
    void FocusDeviceGrid() override {}
    void SetRemoveEnabled(bool) override {}
    void CentrePacifier() override {}
    DeviceRow DeviceRowAt(int32_t) override { return {}; }
    void SetCurrentDeviceRow(int32_t) override {}
    void SetDeviceRowCheck(int32_t, RowCheck) override {}
    void SetDeviceRowColour(int32_t, uint32_t, int32_t) override {}
    void RemoveDeviceRow(const std::string&) override {}
    void UnloadMainWindow() override {}
    void CloseAll() override {}
};

NoWindows noWindows;
SyncWindows* current = &noWindows;
}  // namespace

// The caller keeps the object alive until it sets another one or nullptr; the program resets it
// before its windows are destroyed.
void SetWindows(SyncWindows* windows) {
    current = windows ? windows : &noWindows;
}

SyncWindows& Windows() {
    return *current;
}

}  // namespace jxsync
