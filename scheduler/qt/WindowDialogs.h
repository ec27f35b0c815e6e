#pragma once
// The scheduler's own windows as the core opens them.
#include <QPointer>

#include "scheduler/SchedulerDialogs.h"
#include "scheduler/qt/frmMsgBox.h"

namespace sched::qt {

class WindowDialogs : public sched::SchedulerDialogs {
public:
    // `owner` is a QWidget of the program, or null.
    void ShowMessage(const std::string& Message, void* owner) override;
    frmMsgBox* MessageWindow() const { return msgBox_; }

private:
    QPointer<frmMsgBox> msgBox_;
};

}  // namespace sched::qt
