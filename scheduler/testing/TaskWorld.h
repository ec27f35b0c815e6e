#pragma once
// A task list with its address list, the fake runner and real value-file clients, for tests that
// need tasks but no scheduler.
#include <memory>
#include <string>
#include <vector>

#include "scheduler/ComServerClient.h"
#include "scheduler/JXTasks.h"
#include "scheduler/testing/FakeProcessRunner.h"

namespace schedtest {

struct TaskWorld {
    sched::TaskAddresses addresses;
    FakeProcessRunner runner;
    std::vector<std::string> logged;
    std::shared_ptr<sched::TaskServices> services = MakeServices();
    sched::JXTasks tasks{addresses, services};

private:
    std::shared_ptr<sched::TaskServices> MakeServices() {
        auto made = std::make_shared<sched::TaskServices>();
        made->runner = &runner;
        made->newClient = [] { return std::make_unique<sched::ComServerClient>(); };
        made->logTaskMessage = [this](sched::JXTask& task) { logged.push_back(task.TaskName()); };
        return made;
    }
};

}  // namespace schedtest
