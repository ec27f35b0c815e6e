#pragma once
// The progress window of reorganise and move: a picture band with the program's label over the
// progress animation. Only the engine closes it; a close the user asks for is refused.
#include <QDialog>
#include <QLabel>

#include "platform/qt/ProgressAnimation.h"

namespace jxutil::qt {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    frmSplash();
    QLabel& lblAppName() { return *appName_; }
    jxqt::ProgressAnimation& PacifierControl1() { return *progress_; }
    // The engine's unload: the one close that is accepted.
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    QLabel* appName_;
    jxqt::ProgressAnimation* progress_;
    bool unloading_ = false;
};

// Makes frmSplash the progress window of the engines.
void InstallSplashProgress();

}  // namespace jxutil::qt
