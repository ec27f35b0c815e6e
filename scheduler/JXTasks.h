#pragma once
// The scheduler's tasks in the order they were added, 1-based; each gets its watcher item from the
// scheduler's address list as it is added.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini/IndirectIterator.h"
#include "scheduler/EventAddress.h"
#include "scheduler/JXTask.h"

namespace sched {

class JXTasks {
public:
    using TaskPtr = std::shared_ptr<JXTask>;

    JXTasks(TaskAddresses& addresses, std::shared_ptr<const TaskServices> services)
        : addresses_(addresses), services_(std::move(services)) {}

    JXTask& Add(std::string TaskName, double StartTime, double Interval, std::string ExecutableFilePath,
                std::string Comments);
    // A position outside 1..Count raises 9.
    JXTask& Item(int32_t index) const { return *ItemPtr(index); }
    const TaskPtr& ItemPtr(int32_t index) const {
        if (index < 1 || index > Count()) RaiseOutOfRange();
        return tasks_[static_cast<size_t>(index - 1)];
    }
    int32_t Count() const { return static_cast<int32_t>(tasks_.size()); }
    void Remove(int32_t index);
    void Clear() { tasks_.clear(); }
    // The 1-based place of a task, 0 when it has left the list.
    int32_t IndexOf(const JXTask* task) const;

    using iterator = ini::IndirectIterator<std::vector<TaskPtr>::const_iterator, JXTask>;
    iterator begin() const { return iterator(tasks_.begin()); }
    iterator end() const { return iterator(tasks_.end()); }

private:
    [[noreturn]] static void RaiseOutOfRange();

    TaskAddresses& addresses_;
    std::shared_ptr<const TaskServices> services_;
    std::vector<TaskPtr> tasks_;
};

}  // namespace sched
