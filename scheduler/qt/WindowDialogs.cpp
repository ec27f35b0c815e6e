/*
 * Shows messages in one reused frmMsgBox, created on first use and again once it has been
 * destroyed.
 */
#include "scheduler/qt/WindowDialogs.h"

#include <QWidget>

namespace sched::qt {

void WindowDialogs::ShowMessage(const std::string& Message, void* owner) {
    if (!msgBox_) msgBox_ = new frmMsgBox(static_cast<QWidget*>(owner));
    msgBox_->Message = Message;
    msgBox_->Pre_Load();
    msgBox_->show();
    msgBox_->raise();
}

}  // namespace sched::qt
