#pragma once
// What a task needs of its scheduler to start a program: the runner, a fresh live value object for
// the value-file write, and the log.
#include <functional>
#include <memory>

#include "scheduler/LiveValueClient.h"
#include "scheduler/ProcessRunner.h"

namespace sched {

class JXTask;

struct TaskServices {
    ProcessRunner* runner = nullptr;
    std::function<std::unique_ptr<LiveValueClient>()> newClient;
    // Logs one program start; catches its own file errors.
    std::function<void(JXTask&)> logTaskMessage;
};

}  // namespace sched
