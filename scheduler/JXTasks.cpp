/*
 * Keeps the ordered task list and gives each new task the shared services and its own watcher
 * before filling in its fields.
 */
#include "scheduler/JXTasks.h"

#include "platform/vb/Error.h"

namespace sched {

JXTask& JXTasks::Add(std::string TaskName, double StartTime, double Interval, std::string ExecutableFilePath,
                     std::string Comments) {
    auto task = std::make_shared<JXTask>(services_);
    task->setAddressObj(addresses_.Add("", ""));
    task->setTaskName(std::move(TaskName));
    task->setStartTime(StartTime);
    task->setInterval(Interval);
    task->setComments(std::move(Comments));
    // Comes after setAddressObj, so that the watcher is switched off too.
    task->setEnabled(false);
    task->setExecutableFilePath(std::move(ExecutableFilePath));
    task->setDowntimeRunValue("0");
    tasks_.push_back(task);
    return *task;
}

void JXTasks::RaiseOutOfRange() {
    throw vb::Error(vb::err::SubscriptOutOfRange);
}

void JXTasks::Remove(int32_t index) {
    ItemPtr(index);  // the range check
    // Later tasks move down one place, so a position remembered from before may now mean another
    // task.
    tasks_.erase(tasks_.begin() + (index - 1));
}

int32_t JXTasks::IndexOf(const JXTask* task) const {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].get() == task) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

}  // namespace sched
