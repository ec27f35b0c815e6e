#pragma once
// The export wizard: a procedure, an application and its view, the output file with its table,
// version and output option, the summary with Save As and the run.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "utilities/ExportClass.h"
#include "utilities/qt/TemplateViewWizard.h"

namespace jxutil::qt {

class frmJXexport : public TemplateViewWizard {
    Q_OBJECT
public:
    explicit frmJXexport(ExportClass& engine);
    QLineEdit& txtDatabase() { return *database_; }
    QPushButton& cmdDBbrowse() { return *databaseBrowse_; }
    QComboBox& cboTable() { return *table_; }
    QComboBox& cboDBversion() { return *version_; }
    QComboBox& cboOutput() { return *output_; }
    QCheckBox& chkOpenAfterExport() { return *openAfter_; }
    QPushButton& cmdSave() { return *save_; }
    QPushButton& cmdExport() { return *run_; }

protected:
    void NewProcedure() override;
    bool LoadProcedure() override;
    bool CheckTarget() override;
    std::string Summary() const override;
    void QuitEngine() override { engine_.Quit(); }

private:
    void OutputNameChanged();
    void LoadTableList();
    void SelectTable(const std::string& name);
    void PassSettings();
    void SaveAs();
    void Export();

    ExportClass& engine_;
    QLineEdit* database_;
    QPushButton* databaseBrowse_;
    QComboBox* table_;
    QComboBox* version_;
    QComboBox* output_;
    QCheckBox* openAfter_;
    QPushButton* save_;
    QPushButton* run_;
};

}  // namespace jxutil::qt
