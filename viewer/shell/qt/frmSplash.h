#pragma once
// The progress window shown while an application opens or its data are read again. While it is
// shown the main window takes no input.
#include "viewer/shell/qt/ProgressWindow.h"

class QLabel;

namespace jxqt {
class JxPacifier;
}

namespace viewer::qt {

class frmSplash : public ProgressWindow {
    Q_OBJECT
public:
    // Loading: the title, centred on the screen, the main window disabled.
    explicit frmSplash(QWidget* mainWindow);
    ~frmSplash() override;

    jxqt::JxPacifier& PacifierControl1() { return *pacifier_; }
    QLabel& lblAppName() { return *appName_; }

    // The splash that is loaded now, if any.
    static frmSplash* Loaded();
    static void UnloadShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EnableMainWindow();

    QWidget* mainWindow_;
    QLabel* appName_;
    jxqt::JxPacifier* pacifier_;
};

}  // namespace viewer::qt
