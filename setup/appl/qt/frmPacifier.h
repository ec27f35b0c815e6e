#pragma once
// The progress window of a save's long loops: banner, program title, a status text over a bar.
// The user cannot close it; the save unloads it.
#include <QWidget>

#include "setup/appl/Progress.h"

class QLabel;
class QProgressBar;

namespace jxappl {

class frmPacifier : public QWidget, public Progress {
    Q_OBJECT
public:
    explicit frmPacifier(QWidget* owner = nullptr);

    void Show(const std::string& status, int lowest, int highest) override;
    void SetStatus(const std::string& status) override;
    void SetValue(int value) override;
    int Highest() const override;
    void Unload() override;
    // The control's display switch of the save: accepted, and the bar shows either way.
    void setDisplay(bool) {}

    QLabel& lblAppName() { return *appName_; }
    QLabel& Status() { return *status_; }
    QProgressBar& Bar() { return *bar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* appName_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool unloading_ = false;
};

}  // namespace jxappl
