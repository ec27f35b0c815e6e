/*
 * Implements the core's SyncWindows on three windows that it owns as members. Most calls are
 * forwarded in one line, either to the device list, which translates rows and check states, or
 * directly to a control; those with several steps are in the source file. An instance has to be
 * passed to SetWindows before the core reaches it, and has to be unset there before it is
 * destroyed.
 */
#pragma once
// The windows the core drives while the program runs: the pacifier, the tray window and the main
// window with its device list.
#include <QWidget>

#include "sync/SyncWindows.h"
#include "sync/qt/frmPacifier.h"
#include "sync/qt/frmPocketJXSync.h"
#include "sync/qt/frmSystray.h"

namespace jxsync::qt {

class ProgramWindows : public jxsync::SyncWindows {
public:
    ProgramWindows();
    ~ProgramWindows() override;
    // Not copyable, because the log and close-box callbacks set in the constructor hold this
    // object's address.
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The start code needs the windows themselves: it loads the tray window and raises whichever
    // of the other two is visible when a second copy starts.
    frmPacifier& Pacifier() { return pacifier_; }
    frmSystray& Systray() { return systray_; }
    frmPocketJXSync& Main() { return main_; }

    void ShowPacifier() override;
    void SetStatus(const std::string& text) override;
    void PlayAVI(bool ToPC) override;
    void HidePacifier() override;
    void SetConnectionPanel(const std::string& text) override { main_.SetConnectionPanel(text); }
    void EnableFormButtons() override { main_.EnableFormButtons(); }
    void DisableFormButtons() override { main_.DisableFormButtons(); }
    void SetMainWindowVisible(bool visible) override;
    void SetMainWindowEnabled(bool enabled) override { main_.setEnabled(enabled); }
    // Modal without waiting: the event loop runs on and hiding the pacifier ends it.
    void ShowPacifierModal() override;
    // The auto-commit choice is kept by the tray window, so it can be read while the main window
    // is hidden.
    bool AutoCommitChecked() override { return systray_.AutoCommit(); }
    void InitDeviceGrid() override { main_.List().Init(); }
    int32_t AppendDeviceRow(const jxsync::DeviceRow& row, bool outline) override {
        return main_.List().Append(row, outline);
    }
    void FitDeviceColumns() override { main_.List().FitColumns(); }
    void EnableReceive() override { main_.cmdReceive().setEnabled(true); }
    int32_t DeviceRowCount() override { return main_.List().RowCount(); }
    // The grid's own row number, which counts the header as row 0, so it can be passed to
    // DeviceRowAt unchanged.
    int32_t CurrentDeviceRow() override { return main_.grdRecords().Row(); }
    void SetDeviceGridEnabled(bool enabled) override { main_.grdRecords().setEnabled(enabled); }
    void FocusDeviceGrid() override { main_.grdRecords().setFocus(); }
    void SetRemoveEnabled(bool enabled) override { main_.cmdRemove().setEnabled(enabled); }
    void CentrePacifier() override;
    jxsync::DeviceRow DeviceRowAt(int32_t row) override { return main_.List().RowAt(row); }
    // Both corners of the selection are the same cell, so a single cell in the check box column is
    // selected.
    void SetCurrentDeviceRow(int32_t row) override { main_.grdRecords().Select(row, 0, row, 0); }
    void SetDeviceRowCheck(int32_t row, jxsync::RowCheck check) override {
        main_.List().SetCheck(row, check);
    }
    void SetDeviceRowColour(int32_t row, uint32_t colour, int32_t fromColumn) override {
        main_.List().SetColour(row, colour, fromColumn);
    }
    void RemoveDeviceRow(const std::string& Key) override { main_.List().Remove(Key); }
    void UnloadMainWindow() override;
    void CloseAll() override;

private:
    // The order matters: systray_ is constructed with pacifier_, so the pacifier must be declared
    // first. Destruction runs the other way, and the pacifier outlives the tray window that refers
    // to it.
    frmPacifier pacifier_;
    frmSystray systray_;
    frmPocketJXSync main_;
};

}  // namespace jxsync::qt
