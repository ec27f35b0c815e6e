#pragma once
// The main window as the template save engine sees it, with the save's own windows: the progress
// window, the data dialog and the File Access Error dialog.
#include <QPointer>

#include "setup/appl/EditorWindow.h"
#include "setup/appl/qt/frmJXApplications.h"
#include "setup/appl/qt/frmPacifier.h"

namespace jxappl::qt {

class SaveWindows : public EditorWindow {
public:
    // Also makes frmPacifier, owned by the window, the current progress.
    void SetWindow(frmJXApplications& window);

    std::string ScriptText() const override;
    void SetScriptText(const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetDirty(bool dirty) override { window_->SetDirty(dirty); }
    void SetBusy(bool busy) override;
    int CurrentPage() const override { return window_->CurrentPage(); }
    void SelectTab(int page) override { window_->SelectTab(page); }
    void Load_App_Settings() override;
    void ShowSettingsPage() override;
    void ClearSourceField() override {}
    SaveFailChoice dlgSaveFail(const SaveFailForm& form) override;
    void dlgDataSave(const std::string& recordsLabel) override;

private:
    frmJXApplications* window_ = nullptr;
};

}  // namespace jxappl::qt
