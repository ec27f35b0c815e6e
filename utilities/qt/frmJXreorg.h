#pragma once
// The reorganise wizard: a procedure, an application, the summary with Save As and the run.
#include <QLineEdit>

#include "utilities/ReorgClass.h"
#include "utilities/qt/WizardFrame.h"

namespace jxutil::qt {

class frmJXreorg : public WizardFrame {
    Q_OBJECT
public:
    explicit frmJXreorg(ReorgClass& engine);
    QLineEdit& txtTemplate() { return *template_; }
    QPushButton& cmdJXTbrowse() { return *templateBrowse_; }
    QPushButton& cmdSave() { return *save_; }
    QPushButton& cmdReorg() { return *run_; }

protected:
    bool NextFrom(int page) override;
    std::string Summary() const override;
    void QuitEngine() override { engine_.Quit(); }

private:
    bool LoadProcedure();
    void SaveAs();
    void Reorganise();

    ReorgClass& engine_;
    QLineEdit* template_;
    QPushButton* templateBrowse_;
    QPushButton* save_;
    QPushButton* run_;
};

}  // namespace jxutil::qt
