#pragma once
// The setup login: the setup user or the administrator with their password.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "setup/hub/SetupLogin.h"

namespace jxsetup::qt {

class frmLogin : public QDialog {
public:
    frmLogin(QWidget* owner, const SetupUsers& users);

    bool Succeeded() const { return success_; }
    QLineEdit& UserName() { return *txtUserName; }
    QLineEdit& Password() { return *txtPassword; }
    QPushButton& OK() { return *cmdOK; }
    QPushButton& Cancel() { return *cmdCancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TryLogin();

    const SetupUsers& users_;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    bool success_ = false;
};

}  // namespace jxsetup::qt
