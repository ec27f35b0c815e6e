#pragma once
// frmNewKeyDialog: asks for the own digits of a new answer when the key step does not fit.
#include "popup/NewKeys.h"
#include "popup/qt/PromptWindow.h"

namespace popup::qt {

class NewKeyWindow : public PromptWindow {
public:
    explicit NewKeyWindow(QWidget* owner = nullptr);
    // The two digits typed, or "-1" when cancelled.
    const std::string& Answer() const { return logic_.Answer(); }

private:
    popup::NewKeyDialog logic_;
};

// Makes the Data View's adds ask through NewKeyWindow.
void InstallNewKeyWindow();

}  // namespace popup::qt
