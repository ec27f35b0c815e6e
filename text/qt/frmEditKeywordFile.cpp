/*
 * Shows a keyword file's text in a modal window and hands back the edited text or a cancellation.
 * The constructor builds the controls and loads the text; after that Ok or Cancel goes through
 * Unload, which records the outcome and closes the window. The outcome lives in cancelSave_, which
 * starts as true and is read by the installed hook once the modal run ends. Text is held with CR
 * LF outside the text box and with LF inside it, and is converted on the way in and out.
 */
#include "text/qt/frmEditKeywordFile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Strings.h"
#include "text/KeywordEditor.h"

namespace jxtext::qt {

namespace {

constexpr const char* kCaption = "Keyword Editor";
constexpr const char* kOkCaption = "Ok";
constexpr const char* kCancelCaption = "Cancel";
// In twips, 1440 to the inch: at 96 dots per inch the inner size comes to 491 by 235 pixels and a
// button to 81 by 25.
constexpr double kInnerWidth = 7365, kInnerHeight = 3525;
constexpr double kButtonWidth = 1215, kButtonHeight = 375;
constexpr double kTextGap = 150, kButtonGap = 75;

}  // namespace

frmEditKeywordFile::frmEditKeywordFile(const std::string& text)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtEditWindow_(new QPlainTextEdit(this)),
      cmdOk_(new QPushButton(QString::fromLatin1(kOkCaption), this)),
      cmdCancel_(new QPushButton(QString::fromLatin1(kCancelCaption), this)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    txtEditWindow_->setObjectName("txtEditWindow");
    cmdOk_->setObjectName("cmdOk");
    cmdCancel_->setObjectName("cmdCancel");
    QFont font("Courier New");
    font.setPointSizeF(11.25);
    txtEditWindow_->setFont(font);
    txtEditWindow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPushButton* button : {cmdOk_, cmdCancel_}) {
        // QDialog would otherwise let Enter press one of these buttons.
        button->setAutoDefault(false);
        button->resize(jxqt::TwipsToPixels(kButtonWidth), jxqt::TwipsToPixels(kButtonHeight));
    }
    setTabOrder(txtEditWindow_, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);
    connect(cmdOk_, &QPushButton::clicked, this, [this] {
        editWindowText_ = vb::Replace(jxqt::ToAnsi(txtEditWindow_->toPlainText()), "\n", "\r\n");
        Unload(false);
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Unload(true); });
    // Has to be set before Form_Load, which fills the text box from it.
    editWindowText_ = text;
    Form_Load();
}

void frmEditKeywordFile::Form_Load() {
    // Only Unload(false) clears this, so leaving by a way that presses no button, such as Escape,
    // still counts as a cancel.
    cancelSave_ = true;
    resize(jxqt::TwipsToPixels(kInnerWidth), jxqt::TwipsToPixels(kInnerHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int frameWidth = frameGeometry().width(), frameHeight = frameGeometry().height();
        move(static_cast<int>(std::lround(area.width() - frameWidth)) / 2,
             static_cast<int>(std::lround(area.height() - frameHeight)) / 2);
    }
    txtEditWindow_->setPlainText(jxqt::FromAnsi(vb::Replace(editWindowText_, "\r\n", "\n")));
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // done by hand.
    Form_Resize();
}

// Each step places what it can: a window too small leaves the other steps to do theirs.
void frmEditKeywordFile::Form_Resize() {
    const double w = jxqt::PixelsToTwips(width()), h = jxqt::PixelsToTwips(height());
    // At the opening height of 3525 this gives 3525 - 375 - 150 = 3000. The buttons then start at
    // 3075 and end at 3450, which leaves 75 below them.
    const double textHeight = h - jxqt::PixelsToTwips(cmdOk_->height()) - kTextGap;
    if (textHeight >= 0)
        txtEditWindow_->setGeometry(0, 0, jxqt::TwipsToPixels(w), jxqt::TwipsToPixels(textHeight));
    // Reads the height the text box really has, so this must follow the step above; if that step
    // was skipped, the buttons line up with the old height.
    const double buttonTop = jxqt::PixelsToTwips(txtEditWindow_->height()) + kButtonGap;
    const double okLeft = w - jxqt::PixelsToTwips(cmdOk_->width()) - kButtonGap;
    if (okLeft >= 0) cmdOk_->move(jxqt::TwipsToPixels(okLeft), jxqt::TwipsToPixels(buttonTop));
    const double cancelLeft =
        w - jxqt::PixelsToTwips(cmdOk_->width()) - jxqt::PixelsToTwips(cmdCancel_->width()) - kTextGap;
    if (cancelLeft >= 0) cmdCancel_->move(jxqt::TwipsToPixels(cancelLeft), jxqt::TwipsToPixels(buttonTop));
}

void frmEditKeywordFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmEditKeywordFile::closeEvent(QCloseEvent* event) {
    // Unload's own close() also arrives here, and without the flag it would turn an Ok into a
    // cancel.
    if (!unloadingByButton_) cancelSave_ = true;  // the close box
    QDialog::closeEvent(event);
}

void frmEditKeywordFile::Unload(bool cancelSave) {
    cancelSave_ = cancelSave;
    // Must be set before close(), which runs closeEvent before it returns.
    unloadingByButton_ = true;
    close();
    if (isVisible()) done(cancelSave ? Rejected : Accepted);
}

void InstallKeywordEditorWindow() {
    SetKeywordEditor([](const std::string& text) -> std::optional<std::string> {
        // The window lives only for this call, so the edited text is copied into the returned
        // value before the window goes.
        frmEditKeywordFile window(text);
        jxqt::RunModal(window);
        if (window.CancelSave()) return std::nullopt;
        return window.EditWindowText();
    });
}

}  // namespace jxtext::qt
