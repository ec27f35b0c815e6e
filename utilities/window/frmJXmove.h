#pragma once
// The move wizard: a procedure, an application and its view, the archive and which records stay,
// the summary with Save As and the run.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "utilities/MoveClass.h"
#include "utilities/window/WizardFrame.h"

namespace jxutil {

class frmJXmove : public WizardFrame {
    Q_OBJECT
public:
    explicit frmJXmove(MoveClass& engine);
    QLineEdit& txtTemplate() { return *template_; }
    QComboBox& cboView() { return *view_; }
    QPushButton& cmdViewBrowse() { return *viewBrowse_; }
    QRadioButton& optKeepSelected() { return *keepSelected_; }
    QRadioButton& optKeepUnselected() { return *keepUnselected_; }
    QLineEdit& txtArchive() { return *archive_; }
    QComboBox& cboOutput() { return *output_; }
    QPushButton& cmdSave() { return *save_; }
    QPushButton& cmdMove() { return *run_; }

protected:
    bool NextFrom(int page) override;
    std::string Summary() const override;
    void QuitEngine() override { engine_.Quit(); }

private:
    bool LoadProcedure();
    bool CheckArchive();
    void TemplateChanged();
    void SelectView(const std::string& name);
    void BrowseView();
    void PassSettings();
    void SaveAs();
    void Move();

    MoveClass& engine_;
    QLineEdit* template_;
    QComboBox* view_;
    QPushButton* viewBrowse_;
    QRadioButton* keepSelected_;
    QRadioButton* keepUnselected_;
    QLineEdit* archive_;
    QComboBox* output_;
    QPushButton* save_;
    QPushButton* run_;
    bool templateValid_ = false;
    std::string baseName_;
};

}  // namespace jxutil
