#pragma once
// The variable information dialog: the variable editor control on a working copy of one result
// column's definition, and the frames that copy chosen groups of it to other columns.
#include <QDialog>
#include <array>

#include "select/VarInfoForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace jxvarinfo::qt {
class ucVarInfo;
}

namespace jxselect::qt {

class frmVarInfo : public QDialog {
public:
    // Loads the dialog for pending result column `column` (1-based).
    frmVarInfo(int column, QWidget* owner);
    VarInfoForm& Form() { return form_; }
    jxvarinfo::qt::ucVarInfo* VarJXinfo() const { return varInfo_; }
    QCheckBox* Multiple() const { return chkMultiple_; }
    QListWidget* ListMultiple() const { return lstMultiple_; }
    QCheckBox* Group(VarInfoForm::Group g) const { return groups_[g]; }
    QLineEdit* FilterBox() const { return txtFilter_; }
    QComboBox* LookIn() const { return cboLookIn_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MultipleClicked(bool checked);
    void RefillList();
    void ClickOk();
    void CentreOnScreen();

    VarInfoForm form_;
    jxvarinfo::qt::ucVarInfo* varInfo_;
    QCheckBox* chkMultiple_;
    QComboBox* cboLookIn_;
    QLineEdit* txtFilter_;
    QListWidget* lstMultiple_;
    std::array<QCheckBox*, VarInfoForm::kGroupCount> groups_{};
};

// Opens the dialog modally for the column and returns when it has unloaded.
void ShowVarInfoDialog(int column, QWidget* owner);
// The dialog while it is open, else null; the wizard closes it when it closes.
frmVarInfo* OpenVarInfoDialog();

}  // namespace jxselect::qt
