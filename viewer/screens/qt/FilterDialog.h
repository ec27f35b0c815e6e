#pragma once
// frmFilter: the modal dialog that edits the Prioritize screen's variable filter by a search over
// the listed variables' names, categories or units.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace jxrep {
class JxRepository;
}

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmFilter : public QDialog {
public:
    // The stored choice is the filter `viewer` holds, and an accepted choice goes there.
    frmFilter(jxrep::JxRepository& repository, ViewerState& viewer, QWidget* owner = nullptr);

    QComboBox& cboLookIn() { return *cboLookIn_; }
    QLineEdit& txtLookFor() { return *txtLookFor_; }
    QListWidget& lstResults() { return *lstResults_; }
    QPushButton& cmdOk() { return *cmdOk_; }
    QPushButton& cmdCancel() { return *cmdCancel_; }
    QPushButton& cmdSelect() { return *cmdSelect_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void cmdSelect_Click();
    void cmdOk_Click();

    jxrep::JxRepository& repository_;
    ViewerState& viewer_;
    QComboBox* cboLookIn_ = nullptr;
    QLineEdit* txtLookFor_ = nullptr;
    QListWidget* lstResults_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
};

// Runs the dialog modally, centred on its owner; the viewer's filter is what the user confirmed.
void ShowFilterDialog(jxrep::JxRepository& repository, ViewerState& viewer, QWidget* owner);

}  // namespace viewer::qt
