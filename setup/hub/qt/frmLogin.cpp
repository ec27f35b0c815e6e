/*
 * Asks for a user name and password and closes as accepted only when CheckLogin agrees. A failed
 * attempt leaves the dialog open for another try, while Cancel rejects it. The event filter
 * selects a box's text whenever the box gets the focus, so typing replaces it.
 */
#include "setup/hub/qt/frmLogin.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"

namespace jxsetup::qt {

frmLogin::frmLogin(QWidget* owner, const SetupUsers& users)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      users_(users),
      txtUserName(new QLineEdit(QStringLiteral("JXSETUP"), this)),
      txtPassword(new QLineEdit(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("JX Setup Security Login"));
    setFixedSize(jxqt::TwipsToPixels(3744), jxqt::TwipsToPixels(1548));
    // Each text box follows its label, which names it for the keyboard.
    struct Field {
        const char* label;
        QLineEdit* box;
        int top;
    };
    // Each label sits 15 twips below the top of its box: the user name box is at 135 and its label
    // at 150.
    for (const Field& field :
         {Field{"&User Name:", txtUserName, 135}, Field{"&Password:", txtPassword, 525}}) {
        auto* label = new QLabel(QString::fromLatin1(field.label), this);
        // The buddy makes the label's & shortcut move the focus to the box.
        label->setBuddy(field.box);
        jxqt::PlaceInTwips(*label, 105, field.top + 15, 1080, 270);
        jxqt::PlaceInTwips(*field.box, 1290, field.top, 2325, 345);
        field.box->installEventFilter(this);
    }
    txtPassword->setEchoMode(QLineEdit::Password);
    jxqt::PlaceInTwips(*cmdOK, 495, 1020, 1140, 390);
    jxqt::PlaceInTwips(*cmdCancel, 2100, 1020, 1140, 390);
    // Enter in either text box now presses OK and so runs TryLogin.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { TryLogin(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // After the focus change is complete, or the click that gave the focus would undo it.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // The event is only observed, so the box still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

void frmLogin::TryLogin() {
    if (CheckLogin(users_, jxqt::ToAnsi(txtUserName->text()), jxqt::ToAnsi(txtPassword->text()))) {
        // Set before accept() ends the dialog, so the result is ready once the caller goes on.
        success_ = true;
        accept();
        return;
    }
    ui::MsgBox(std::string(kInvalidLogin), ui::vbOKOnly, std::string(kInvalidLoginTitle));
    // The focus goes back to the password with its text selected, ready to be typed over; the user
    // name stays as entered.
    txtPassword->setFocus(Qt::OtherFocusReason);
    txtPassword->selectAll();
}

}  // namespace jxsetup::qt
