#include "tool/qt/frmJXsecure.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "tool/qt/Secure.h"

namespace jxtool::qt {
namespace {

constexpr double kBoxWidth = 1815;
constexpr double kBoxHeight = 375;
constexpr double kHeight = 2595;
constexpr double kUserNameLeft = 2160;
constexpr double kNewPasswordLeft = 6000;
constexpr double kEdgeMargin = 200;

QLabel* Label(QWidget* parent, const char* text, double left, double top) {
    auto* label = new QLabel(text, parent);
    label->move(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(top));
    label->adjustSize();
    return label;
}

QLineEdit* Box(QWidget* parent, const char* name, double left, double top, bool hidden) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(kBoxWidth),
                     jxqt::TwipsToPixels(kBoxHeight));
    if (hidden) box->setEchoMode(QLineEdit::Password);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, double left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(2160), jxqt::TwipsToPixels(1215),
                        jxqt::TwipsToPixels(375));
    // Enter is the dialog's own: it never presses a button by default.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmJXsecure::frmJXsecure(Secure& owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
    setObjectName("frmJXsecure");
    setWindowTitle("Jexline Security");
    Label(this, "Please type your user name and password:", 120, 240);
    Label(this, "User Name", 720, 760);
    txtUserName_ = Box(this, "txtUserName", kUserNameLeft, 720, false);
    Label(this, "Password", 720, 1240);
    txtPassword_ = Box(this, "txtPassword", kUserNameLeft, 1200, true);
    chkChangePassword_ = new QCheckBox("Check here to Change Password", this);
    chkChangePassword_->setObjectName("chkChangePassword");
    chkChangePassword_->move(jxqt::TwipsToPixels(720), jxqt::TwipsToPixels(1680));
    chkChangePassword_->adjustSize();
    cmdOk_ = Button(this, "cmdOk", "OK", 1440);
    QPushButton* cancel = Button(this, "cmdCancel", "Cancel", 2880);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(jxqt::TwipsToPixels(4320), 0, 2, jxqt::TwipsToPixels(kHeight));
    Label(this, "New Password", 4440, 760);
    txtNewPassword1_ = Box(this, "txtNewPassword1", kNewPasswordLeft, 720, true);
    Label(this, "Again .......", 4440, 1240);
    txtNewPassword2_ = Box(this, "txtNewPassword2", kNewPasswordLeft, 1200, true);

    connect(cmdOk_, &QPushButton::clicked, this, [this] { ClickOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(chkChangePassword_, &QCheckBox::toggled, this,
            [this](bool ticked) { ApplyChangePassword(ticked); });
    ApplyChangePassword(false);
}

void frmJXsecure::ApplyChangePassword(bool ticked) {
    const double right = ticked ? kNewPasswordLeft + kBoxWidth : kUserNameLeft + kBoxWidth;
    // The check box's caption is wider in this platform's fonts than the boxes above it: the
    // narrow form still shows it whole.
    const int width = std::max(jxqt::TwipsToPixels(right + kEdgeMargin),
                               chkChangePassword_->geometry().right() + jxqt::TwipsToPixels(kEdgeMargin));
    setFixedSize(width, jxqt::TwipsToPixels(kHeight));
    txtNewPassword1_->setEnabled(ticked);
    txtNewPassword2_->setEnabled(ticked);
    if (isVisible()) (ticked ? txtNewPassword1_ : txtPassword_)->setFocus();
}

void frmJXsecure::Run(const std::string& userName, const std::string& password, bool external) {
    check_ = std::make_unique<LoginCheck>(owner_.SecurityFile(), external);
    ended_ = false;
    chkChangePassword_->setChecked(false);
    ApplyChangePassword(false);
    chkChangePassword_->setVisible(!external);
    txtUserName_->setText(jxqt::FromAnsi(userName));
    txtPassword_->setText(jxqt::FromAnsi(password));
    txtNewPassword1_->clear();
    txtNewPassword2_->clear();
    move(jxqt::CentredPosition(size(), nullptr));
    txtUserName_->setFocus();
    jxqt::RunModal(*this);
}

void frmJXsecure::ClickOk() {
    if (!check_) return;
    LoginEntries entries;
    entries.name = jxqt::ToAnsi(txtUserName_->text());
    entries.password = jxqt::ToAnsi(txtPassword_->text());
    entries.newPassword1 = jxqt::ToAnsi(txtNewPassword1_->text());
    entries.newPassword2 = jxqt::ToAnsi(txtNewPassword2_->text());
    entries.changePassword = chkChangePassword_->isChecked() && chkChangePassword_->isVisible();
    const LoginStep step = check_->Ok(entries, vb::Now());
    for (const LoginMessage& message : step.messages)
        ui::MsgBox(message.text, ui::vbOKOnly | message.icon, kSecurityTitle);
    if (!step.close) return;
    if (step.cancel) {
        owner_.setUserIdentification({});
    } else {
        owner_.setUserName(step.userName);
        owner_.setPassword(step.password);
        owner_.setUserIdentification(step.userIdentification);
    }
    ended_ = true;
    owner_.setCancel(step.cancel);
    accept();
}

void frmJXsecure::reject() {
    if (!ended_) {
        owner_.setUserIdentification({});
        owner_.setUserName({});
        owner_.setPassword({});
        owner_.cancel_ = true;
    }
    QDialog::reject();
}

void frmJXsecure::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    QWidget* focused = focusWidget();
    if (focused == txtUserName_) {
        txtPassword_->setFocus();
    } else if (focused == txtPassword_ || focused == txtNewPassword2_) {
        ClickOk();
    } else if (focused == txtNewPassword1_) {
        txtNewPassword2_->setFocus();
    }
    event->accept();
}

}  // namespace jxtool::qt
