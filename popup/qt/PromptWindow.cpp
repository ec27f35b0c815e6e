/*
 * Builds a fixed-size question dialog and routes both ways out of it to the caller's two
 * callbacks. OK passes the typed text to one callback and the dialog closes only on its yes;
 * Cancel and Esc meet in the reject override, which runs the other callback before closing.
 */
#include "popup/qt/PromptWindow.h"

#include <QApplication>
#include <QScreen>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace popup::qt {
namespace {}  // namespace

PromptWindow::PromptWindow(const PromptLayout& layout, std::function<bool(const std::string&)> ok,
                           std::function<void()> cancel, QWidget* owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ok_(std::move(ok)),
      cancel_(std::move(cancel)) {
    setObjectName(layout.objectName);
    setWindowTitle(jxqt::FromAnsi(layout.caption));
    setFixedSize(jxqt::TwipsToPixels(4560), jxqt::TwipsToPixels(1380));
    auto* label = new QLabel(jxqt::FromAnsi(layout.label), this);
    label->setObjectName("lblInvalidKey");
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(layout.boldLabel);
    label->setFont(font);
    jxqt::PlaceInTwips(*label, 120, 120, 3000, 600);
    text_ = new QLineEdit(this);
    text_->setObjectName(layout.textName);
    text_->setMaxLength(layout.maxLength);
    jxqt::PlaceInTwips(*text_, 120, 840, 600, 315);
    auto* okButton = new QPushButton("OK", this);
    okButton->setObjectName(layout.okName);
    okButton->setDefault(true);
    jxqt::PlaceInTwips(*okButton, 3240, 120, 1215, 375);
    auto* cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName(layout.cancelName);
    jxqt::PlaceInTwips(*cancelButton, 3240, 600, 1215, 375);
    // A no from ok_ leaves the dialog open, so the user can correct the text and press OK again.
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (ok_(jxqt::ToAnsi(text_->text()))) accept();
    });
    // Calls the virtual reject, so the button shares the Esc path and cancel_ runs once for
    // either.
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's own origin is added because it need not be 0,0.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    text_->setFocus();
}

void PromptWindow::reject() {
    cancel_();
    QDialog::reject();
}

}  // namespace popup::qt
