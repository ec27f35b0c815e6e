#pragma once
// The administrator's login before the users screen opens.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "tool/users/UsersTable.h"

namespace jxglobal::qt {

class frmLogin : public QDialog {
public:
    frmLogin(QWidget* owner, const users::UserList& list);

    bool LoginSucceeded() const { return loginSucceeded_; }
    bool CancelClicked() const { return cancelClicked_; }

    QLineEdit& UserName() { return *txtUserName; }
    QLineEdit& Password() { return *txtPassword; }
    QPushButton& OK() { return *cmdOK; }
    QPushButton& Cancel() { return *cmdCancel; }

protected:
    // Esc is Cancel; any other close counts as Cancel too.
    void reject() override;

private:
    void TryLogin();

    const users::UserList& list_;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    bool loginSucceeded_ = false;
    bool cancelClicked_ = false;
};

}  // namespace jxglobal::qt
