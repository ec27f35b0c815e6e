/*
 * Asks for a new answer's digits in a modal window: the base window passes typed text or a cancel
 * to logic_, whose answer is copied out before the window, local to the prompt, is destroyed.
 */
#include "popup/qt/NewKeyWindow.h"

#include <QApplication>

#include "platform/qt/RunModal.h"

namespace popup::qt {

NewKeyWindow::NewKeyWindow(QWidget* owner)
    : PromptWindow(
          {"frmNewKeyDialog", std::string(popup::kNewKeyCaption), std::string(popup::kNewKeyLabel), true,
           "txtNewKey", popup::kNewKeyMaxLength},
          [this](const std::string& text) { return logic_.Ok(text); }, [this] { logic_.Cancel(); }, owner) {
    logic_.Load();
}

void InstallNewKeyWindow() {
    popup::InstallNewKeyPrompt([] {
        NewKeyWindow window(QApplication::activeWindow());
        jxqt::RunModal(window);
        return window.Answer();
    });
}

}  // namespace popup::qt
