#pragma once
// What the shell calls until the template save engine and the variable pages are built: loading
// and creating an application and showing its variables, no saving of templates yet.
#include "setup/appl/ShellCalls.h"
#include "setup/appl/qt/frmJXApplications.h"

namespace jxappl {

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

class InterimEngine : public TemplateEngine {
public:
    InterimEngine(VariablePages& pages) : pages_(pages) {}
    void SetWindow(frmJXApplications& window) { window_ = &window; }

    void Load_JXT() override;
    void Create_New_JXT() override;
    // Writing templates comes with the template save engine: nothing is written, so the save fails.
    bool Write_JXT(const std::string& path) override;
    void Copy_JX_Field(const jxaccess::Field& source, jxaccess::Field& target) override;
    void LoadScript() override;
    void AppendDefaultScript() override;
    void dlgDataSave(const std::string& recordsLabel) override;

private:
    void ShowLoadedApplication();

    VariablePages& pages_;
    frmJXApplications* window_ = nullptr;
};

}  // namespace jxappl
