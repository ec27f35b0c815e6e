#include "controls/update/qt/frmPopup99.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxupdate::qt {

frmPopup99::frmPopup99(QWidget* parent)
    : QDialog(parent),
      prompt_(new QLabel(this)),
      key_(new QLabel(this)),
      text_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt_, 0, 0, 1, 2);
    layout->addWidget(key_, 1, 0);
    layout->addWidget(text_, 1, 1);
    layout->addWidget(ok_, 0, 2);
    layout->addWidget(cancel_, 1, 2);
    layout->setColumnStretch(1, 1);
    key_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ok_->setDefault(true);
    text_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &frmPopup99::Confirm);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        PopupCancel = true;
        reject();
    });
    resize(420, 110);
}

void frmPopup99::Load() {
    setWindowTitle(jxqt::FromAnsi(PopupCaption));
    prompt_->setText(jxqt::FromAnsi(PopupPrompt));
    key_->setText(jxqt::FromAnsi(PopupKey + " - "));
    text_->setMaxLength(PopupLength > 0 ? PopupLength : 32767);
    text_->setReadOnly(PopupLength <= 0);
    text_->setText(jxqt::FromAnsi(PopupText));
    text_->selectAll();
    PopupCancel = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmPopup99::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, text_, &QLineEdit::selectAll);
    } else if (watched == text_ && event->type() == QEvent::KeyPress && !text_->isReadOnly()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed == QStringLiteral("\"")) {
            ++beeps_;
            QApplication::beep();
            return true;
        }
        if (PopupUpperCase && typed.size() == 1 && typed[0] >= QLatin1Char('a') &&
            typed[0] <= QLatin1Char('z')) {
            text_->insert(typed.toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPopup99::Confirm() {
    const std::string trimmed = vb::Trim(jxqt::ToAnsi(text_->text()));
    if (trimmed.empty()) {
        ui::MsgBox(kDescriptionRequired, ui::vbExclamation, kDescriptionRequiredTitle);
        text_->setFocus();
        return;
    }
    PopupText = trimmed;
    PopupCancel = false;
    accept();
}

}  // namespace jxupdate::qt
