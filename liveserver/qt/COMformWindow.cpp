/*
 * Builds a fixed-size dialog from a COMform and turns the way it is closed into a FormAnswer.
 * Button clicks and Esc go through Close, which records the button and ends the modal loop;
 * closing by the title bar leaves the initial CloseBox answer. InstallCOMformWindow registers a
 * hook that runs one such dialog per call and returns its answer by value.
 */
#include "liveserver/qt/COMformWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxcom::qt {
namespace {}  // namespace

COMformWindow::COMformWindow(const COMform& form, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kCOMformCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QRect frame = jxqt::TwipsRect(0, 0, 10740, 1920);
    setFixedSize(frame.size());

    auto* address = new QLabel(jxqt::FromAnsi(form.lblCOMaddress), this);
    address->setObjectName("lblCOMaddress");
    address->setFrameStyle(QFrame::Box | QFrame::Plain);
    address->setGeometry(jxqt::TwipsRect(120, 120, 9135, 375));

    result_ = new QLineEdit(jxqt::FromAnsi(form.txtCOMresult), this);
    result_->setObjectName("txtCOMresult");
    result_->setAlignment(Qt::AlignCenter);
    result_->setReadOnly(form.resultReadOnly);
    result_->setGeometry(jxqt::TwipsRect(9240, 120, 1455, 375));

    auto* message = new QLabel(jxqt::FromAnsi(form.lblErrorMsg), this);
    message->setObjectName("lblErrorMsg");
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet("color: red;");
    message->setGeometry(jxqt::TwipsRect(120, 600, 10575, 735));

    retry_ = new QPushButton("Retry", this);
    retry_->setObjectName("cmdRetry");
    // Enter in the result box clicks the default button, so it retries; typed text is taken over
    // only by Accept.
    retry_->setDefault(true);
    retry_->setGeometry(jxqt::TwipsRect(120, 1440, 1215, 375));
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setGeometry(jxqt::TwipsRect(1560, 1440, 1215, 375));
    accept_ = new QPushButton("Accept", this);
    accept_->setObjectName("cmdAccept");
    accept_->setGeometry(jxqt::TwipsRect(9240, 1440, 1455, 375));
    accept_->setVisible(form.acceptVisible);

    connect(retry_, &QPushButton::clicked, this, [this] { Close(FormButton::Retry); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(FormButton::Cancel); });
    connect(accept_, &QPushButton::clicked, this, [this] {
        // Only Accept fills typed. With the other buttons it stays nullopt, which differs from an
        // accepted empty string.
        answer_.typed = jxqt::ToAnsi(result_->text());
        Close(FormButton::Accept);
    });

    // primaryScreen() can be null, and then Qt places the window. Otherwise a window 700 wide on a
    // 1920 wide screen starting at 0 gets x = (1920 - 700) / 2 = 610.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// Stores the answer before accept() ends exec(). Cancel also ends through accept(), so the
// dialog's result code does not tell the choice; read Answer().
void COMformWindow::Close(FormButton button) {
    answer_.button = button;
    accept();
}

void COMformWindow::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button; only the close box leaves the answer open.
    if (event->key() == Qt::Key_Escape) return Close(FormButton::Cancel);
    QDialog::keyPressEvent(event);
}

void InstallCOMformWindow() {
    if (!jxqt::HasDisplay()) return;
    SetShowHook([](const COMform& form) {
        COMformWindow window(form);
        window.exec();
        return window.Answer();
    });
}

}  // namespace jxcom::qt
