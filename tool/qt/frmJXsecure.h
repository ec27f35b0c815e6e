#pragma once
// The login dialog: user name and password, and on request a new password typed twice.
#include <QDialog>
#include <memory>

#include "tool/secure/LoginCheck.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace jxtool::qt {

class Secure;

class frmJXsecure : public QDialog {
public:
    explicit frmJXsecure(Secure& owner);

    // Fills the boxes and shows the dialog modally; returns when it has closed.
    void Run(const std::string& userName, const std::string& password, bool external);

    QLineEdit* UserNameBox() const { return txtUserName_; }
    QLineEdit* PasswordBox() const { return txtPassword_; }
    QLineEdit* NewPassword1Box() const { return txtNewPassword1_; }
    QLineEdit* NewPassword2Box() const { return txtNewPassword2_; }
    QCheckBox* ChangePasswordBox() const { return chkChangePassword_; }
    QPushButton* OkButton() const { return cmdOk_; }

    void ClickOk();
    // Cancel, Esc and the close box.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyChangePassword(bool ticked);

    Secure& owner_;
    std::unique_ptr<LoginCheck> check_;
    bool ended_ = false;  // by OK, with or without a login
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QLineEdit* txtNewPassword1_;
    QLineEdit* txtNewPassword2_;
    QCheckBox* chkChangePassword_;
    QPushButton* cmdOk_;
};

}  // namespace jxtool::qt
