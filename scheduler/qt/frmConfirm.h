#pragma once
// Asks before a task is deleted and, on Yes, deletes the task it was opened for.
#include <QDialog>
#include <memory>

#include "scheduler/JXScheduler.h"
#include "scheduler/StatusGridView.h"

class QPushButton;

namespace sched::qt {

class frmConfirm : public QDialog {
    Q_OBJECT

public:
    frmConfirm(sched::JXScheduler& scheduler, sched::StatusGridView& grid, std::weak_ptr<sched::JXTask> task,
               QWidget* owner);

    QPushButton& cmdyes() { return *cmdyes_; }
    QPushButton& cmdNo() { return *cmdNo_; }

private:
    void cmdyes_Click();

    sched::JXScheduler& scheduler_;
    sched::StatusGridView& grid_;
    std::weak_ptr<sched::JXTask> task_;
    QPushButton* cmdyes_;
    QPushButton* cmdNo_;
};

}  // namespace sched::qt
