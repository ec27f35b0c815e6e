#pragma once
// The progress window of a save's long loops: banner, program title, a status text over a bar.
// The user cannot close it; the save unloads it (the current progress shows it: platform/ui).
#include <QWidget>

#include "platform/qt/Pacifier.h"

class QLabel;

namespace jxappl::qt {

class frmPacifier : public QWidget {
    Q_OBJECT
public:
    explicit frmPacifier(QWidget* owner = nullptr);

    QLabel& lblAppName() { return *appName_; }
    jxqt::JxPacifier& PacifierControl1() { return *pacifier_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* appName_ = nullptr;
    jxqt::JxPacifier* pacifier_ = nullptr;
};

}  // namespace jxappl::qt
