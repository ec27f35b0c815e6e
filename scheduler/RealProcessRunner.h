#pragma once
// The ProcessRunner that starts real programs, detached: own session, no console, none of the
// scheduler's descriptors. Programs it no longer follows are reaped when they end.
#include <map>
#include <memory>
#include <vector>

#include "platform/process/Process.h"
#include "platform/ui/EventLoop.h"
#include "scheduler/ProcessRunner.h"

namespace sched {

class RealProcessRunner : public ProcessRunner {
public:
    RealProcessRunner() = default;
    ~RealProcessRunner() override;
    RealProcessRunner(const RealProcessRunner&) = delete;
    RealProcessRunner& operator=(const RealProcessRunner&) = delete;

    // The program is found ignoring case; a ".exe" that names no file is dropped. It runs in its
    // own folder, else in the current one. ShowOption and ShellMode change nothing here.
    ProgramHandle Start(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& workingFolder, int16_t ShowOption, bool ShellMode) override;
    bool HasEnded(ProgramHandle handle) override;
    ProgramEnd EndOf(ProgramHandle handle) override;
    void Close(ProgramHandle handle) override;

    // Programs started and not closed, and those closed while still running.
    size_t Followed() const { return followed_.size(); }
    size_t Unfollowed() const { return unfollowed_.size(); }

private:
    void ReapEnded();

    std::map<ProgramHandle, std::unique_ptr<process::Process>> followed_;
    std::vector<std::unique_ptr<process::Process>> unfollowed_;
    ProgramHandle next_ = 1;
    ui::TimerId reaper_ = 0;
};

}  // namespace sched
