#pragma once
// frmLevels: asks how many levels an unkeyed worksheet holds.
#include "popup/LevelCount.h"
#include "popup/qt/PromptWindow.h"

namespace popup::qt {

class LevelsWindow : public PromptWindow {
public:
    explicit LevelsWindow(QWidget* owner = nullptr);
    // The typed count, or -1 when cancelled.
    int32_t Answer() const { return logic_.Answer(); }

private:
    popup::LevelCountDialog logic_;
};

// Makes the import of an unkeyed sheet ask through LevelsWindow.
void InstallLevelsWindow();

}  // namespace popup::qt
