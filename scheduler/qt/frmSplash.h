#pragma once
// The start-up window: shown for a few seconds, it offers to load every task disabled.
#include <QDialog>

#include "scheduler/SchedulerFlags.h"

class QLabel;
class QPushButton;
class QTimer;
class QFrame;

namespace sched::qt {

class frmSplash : public QDialog {
    Q_OBJECT

public:
    explicit frmSplash(sched::SchedulerFlags& flags);

    // Tests may shorten its interval.
    QTimer& tmrsplash() { return *tmrsplash_; }
    QPushButton& cmdDisable() { return *cmdDisable_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdDisable_Click();

    sched::SchedulerFlags& flags_;
    QLabel* Image1_;
    QLabel* lblAppTitle_;
    QLabel* lblMessage_;
    QPushButton* cmdDisable_;
    QFrame* Line1_;
    QTimer* tmrsplash_;
};

}  // namespace sched::qt
