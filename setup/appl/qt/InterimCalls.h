#pragma once
// What the shell calls until the variable pages are built: the variable list filled from the
// application and the variable shown by number only.
#include "setup/appl/ShellCalls.h"
#include "setup/appl/qt/frmJXApplications.h"

namespace jxappl::qt {

class InterimPages : public VariablePages {
public:
    void SetWindow(frmJXApplications& window) { window_ = &window; }

    void Load_Array() override;
    void Load_Variables() override;
    void Display_Variable(int index) override;
    void Enable_JXSETUP() override { window_->HideWorkingControls(false); }
    void Disable_JXSETUP() override { window_->HideWorkingControls(true); }
    void Setup_Grid() override {}
    bool Save_Grid() override { return true; }
    void Print_Grid() override {}
    bool HoldsSourceField() const override { return false; }
    bool Validate() override { return true; }
    void SelectVariableRow(int row) override;

private:
    frmJXApplications* window_ = nullptr;
};

}  // namespace jxappl::qt
