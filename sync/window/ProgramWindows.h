#pragma once
// The windows the core drives while the program runs. The pacifier and the tray window are real; the
// device list belongs to the main window, and until one is attached the list calls change nothing.
#include <QWidget>

#include "sync/SyncWindows.h"
#include "sync/window/frmPacifier.h"
#include "sync/window/frmSystray.h"

namespace syncwin {

class ProgramWindows : public jxsync::SyncWindows {
public:
    ProgramWindows();

    frmPacifier& Pacifier() { return pacifier_; }
    frmSystray& Systray() { return systray_; }

    void ShowPacifier() override;
    void SetStatus(const std::string& text) override;
    void PlayAVI(bool ToPC) override;
    void HidePacifier() override;
    void SetConnectionPanel(const std::string&) override {}
    void EnableFormButtons() override {}
    void DisableFormButtons() override {}
    void SetMainWindowVisible(bool) override {}
    void SetMainWindowEnabled(bool) override {}
    // Modal without waiting: the event loop runs on and hiding the pacifier ends it.
    void ShowPacifierModal() override;
    bool AutoCommitChecked() override { return systray_.AutoCommit(); }
    void InitDeviceGrid() override {}
    int32_t AppendDeviceRow(const jxsync::DeviceRow&, bool) override { return 0; }
    void FitDeviceColumns() override {}
    void EnableReceive() override {}
    int32_t DeviceRowCount() override { return 0; }
    int32_t CurrentDeviceRow() override { return 0; }
    void SetDeviceGridEnabled(bool) override {}
    void FocusDeviceGrid() override {}
    void SetRemoveEnabled(bool) override {}
    void CentrePacifier() override;
    jxsync::DeviceRow DeviceRowAt(int32_t) override { return {}; }
    void SetCurrentDeviceRow(int32_t) override {}
    void SetDeviceRowCheck(int32_t, jxsync::RowCheck) override {}
    void SetDeviceRowColour(int32_t, uint32_t, int32_t) override {}
    void RemoveDeviceRow(const std::string&) override {}
    void UnloadMainWindow() override {}
    void CloseAll() override;

private:
    frmPacifier pacifier_;
    frmSystray systray_;
};

}  // namespace syncwin
