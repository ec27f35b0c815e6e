#pragma once
// The move wizard: a procedure, an application and its view, the archive and which records stay,
// the summary with Save As and the run.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "utilities/MoveClass.h"
#include "utilities/qt/TemplateViewWizard.h"

namespace jxutil::qt {

class frmJXmove : public TemplateViewWizard {
    Q_OBJECT
public:
    explicit frmJXmove(MoveClass& engine);
    QRadioButton& optKeepSelected() { return *keepSelected_; }
    QRadioButton& optKeepUnselected() { return *keepUnselected_; }
    QLineEdit& txtArchive() { return *archive_; }
    QComboBox& cboOutput() { return *output_; }
    QPushButton& cmdSave() { return *save_; }
    QPushButton& cmdMove() { return *run_; }

protected:
    void NewProcedure() override;
    bool LoadProcedure() override;
    bool CheckTarget() override;
    std::string Summary() const override;
    void QuitEngine() override { engine_.Quit(); }

private:
    void PassSettings();
    void SaveAs();
    void Move();

    MoveClass& engine_;
    QRadioButton* keepSelected_;
    QRadioButton* keepUnselected_;
    QLineEdit* archive_;
    QComboBox* output_;
    QPushButton* save_;
    QPushButton* run_;
};

}  // namespace jxutil::qt
