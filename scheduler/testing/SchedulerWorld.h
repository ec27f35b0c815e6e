#pragma once
// A scheduler in a temporary program folder with the fake runner, real value files and a recording
// log grid.
#include <memory>

#include "scheduler/ComServerClient.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/testing/FakeProcessRunner.h"
#include "scheduler/testing/RecordingLogGrid.h"

namespace schedtest {

struct SchedulerWorld {
    SchedulerWorld() {
        scheduler.logView = &log;
        scheduler.SetDefaults();
    }

    FakeProcessRunner runner;
    RecordingLogGrid log;
    sched::JXScheduler scheduler{runner, [] { return std::make_unique<sched::ComServerClient>(); }};
};

}  // namespace schedtest
