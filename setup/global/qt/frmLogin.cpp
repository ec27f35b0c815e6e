/*
 * Asks for a name and password and lets the caller read afterwards how the dialog ended. OK runs
 * the check against the user list; a match sets the success flag and closes the dialog, while a
 * mismatch shows a message and leaves it open for another try. Cancel goes through reject(), which
 * records the cancel.
 */
#include "setup/global/qt/frmLogin.h"

#include <QLabel>

#include "platform/qt/Text.h"
#include "setup/global/GlobalTexts.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal::qt {
namespace {

constexpr std::string_view kWrongPassword = "Invalid Password, try again!";
constexpr std::string_view kLoginTitle = "Login";

}  // namespace

// The list is kept by reference, so it must outlive the dialog; the widgets are children and are
// deleted with it.
frmLogin::frmLogin(QWidget* owner, const users::UserList& list)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      list_(list),
      txtUserName(new QLineEdit(this)),
      txtPassword(new QLineEdit(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("JX Setup Security Login"));
    setFixedSize(jxqt::TwipsToPixels(3840), jxqt::TwipsToPixels(1800));
    auto* userLabel = new QLabel(QStringLiteral("&User Name:"), this);
    auto* passwordLabel = new QLabel(QStringLiteral("&Password:"), this);
    userLabel->setBuddy(txtUserName);
    passwordLabel->setBuddy(txtPassword);
    txtPassword->setEchoMode(QLineEdit::Password);
    jxqt::PlaceInTwips(*userLabel, 120, 150, 1080, 270);
    jxqt::PlaceInTwips(*txtUserName, 1290, 135, 2325, 345);
    jxqt::PlaceInTwips(*passwordLabel, 120, 570, 1080, 270);
    jxqt::PlaceInTwips(*txtPassword, 1290, 555, 2325, 345);
    jxqt::PlaceInTwips(*cmdOK, 720, 1140, 1140, 390);
    jxqt::PlaceInTwips(*cmdCancel, 2100, 1140, 1140, 390);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { TryLogin(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmLogin::TryLogin() {
    if (AdminLoginSucceeds(list_, jxqt::ToAnsi(txtUserName->text()), jxqt::ToAnsi(txtPassword->text()))) {
        loginSucceeded_ = true;
        accept();
        return;
    }
    ShowMessage(kLoginTitle, kWrongPassword);
    // Back to the password with its whole text selected: home(false) drops any selection,
    // end(true) extends it to the end, so typing replaces the wrong entry.
    txtPassword->setFocus(Qt::OtherFocusReason);
    txtPassword->home(false);
    txtPassword->end(true);
}

void frmLogin::reject() {
    loginSucceeded_ = false;
    cancelClicked_ = true;
    QDialog::reject();
}

}  // namespace jxglobal::qt
