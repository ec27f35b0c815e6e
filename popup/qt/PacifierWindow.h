#pragma once
// The progress window of the popup library: a white frameless window with a banner, the
// library's name and the shared progress display. A close the user asks for is refused.
#include <QDialog>
#include <QLabel>
#include <memory>

#include "platform/qt/ProgressAnimation.h"
#include "platform/qt/WindowProgress.h"

namespace popup::qt {

inline constexpr const char* kAppName = "JXPopup";

class PacifierWindow : public QDialog {
public:
    PacifierWindow();
    jxqt::ProgressAnimation& Progress() { return *progress_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    QLabel* image_;
    QLabel* appName_;
    jxqt::ProgressAnimation* progress_;
};

// The progress calls of the popup library shown in a PacifierWindow (created on Show).
std::shared_ptr<jxqt::WindowProgress> MakePacifierWindow();
// Makes the popup library's loader, import and export show PacifierWindow.
void InstallPacifierWindow();

}  // namespace popup::qt
