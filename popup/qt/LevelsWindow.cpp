/*
 * Puts the level count question on screen: the base window hands typed text or a cancel to logic_,
 * and the installed prompt runs a fresh modal window each time and returns its answer.
 */
#include "popup/qt/LevelsWindow.h"

#include <QApplication>

#include "platform/qt/RunModal.h"

namespace popup::qt {

LevelsWindow::LevelsWindow(QWidget* owner)
    : PromptWindow(
          {"frmLevels", std::string(popup::kLevelsCaption), std::string(popup::kLevelsLabel), false,
           "txtLevel", popup::kLevelsMaxLength},
          [this](const std::string& text) { return logic_.Ok(text); }, [this] { logic_.Cancel(); }, owner) {
    logic_.Load();
}

void InstallLevelsWindow() {
    popup::InstallLevelCountPrompt([] {
        LevelsWindow window(QApplication::activeWindow());
        jxqt::RunModal(window);
        return window.Answer();
    });
}

}  // namespace popup::qt
