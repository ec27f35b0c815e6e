#pragma once
// The window of InputDialog.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace jxdlg::qt {

class InputDialog;

class frmInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmInputDialog(InputDialog& owner);

    // The load steps: recent texts, caption, prompt, default text, options, Cancel button.
    void Load();

    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    // The close box unloads the window and changes nothing.
    void closeEvent(QCloseEvent* event) override;
    // Esc works the Cancel button when it is shown.
    void reject() override;

private:
    InputDialog& owner_;
    QLabel* lblPrompt_;
    QComboBox* cboInput_;
    QGroupBox* fraOptions_;
    QRadioButton* optIncluded_;
    QRadioButton* optExcluded_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
};

}  // namespace jxdlg::qt
