#pragma once
// A ProcessRunner for tests: records every start and ends each program after a scripted run
// length on the test clock (vb::Now, or a clock of the test's). Unscripted programs end at once.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scheduler/ProcessRunner.h"

namespace schedtest {

class FakeProcessRunner : public sched::ProcessRunner {
public:
    struct StartRecord {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
        int16_t showOption = 0;
        bool shellMode = false;
        double at = 0;  // vb::Now() at the start
    };

    // Run length in seconds for the program named; std::nullopt: it never ends.
    void Script(const std::string& program, std::optional<double> seconds) { runLengths_[program] = seconds; }
    // The next start of that program fails.
    void FailNextStart(const std::string& program) { failures_[program] += 1; }
    // Run lengths measured on this clock (seconds) instead of the wall clock, which may jump.
    void UseClock(std::function<double()> seconds) { seconds_ = std::move(seconds); }

    sched::ProgramHandle Start(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder, int16_t ShowOption, bool ShellMode) override;
    bool HasEnded(sched::ProgramHandle handle) override;
    void Close(sched::ProgramHandle handle) override;

    const std::vector<StartRecord>& Starts() const { return starts_; }
    int StartsOf(const std::string& program) const;
    // Handles started and not closed.
    int OpenHandles() const { return static_cast<int>(open_.size()); }

private:
    double Seconds() const;

    struct Running {
        std::optional<double> endsAt;
    };
    std::map<std::string, std::optional<double>> runLengths_;
    std::map<std::string, int> failures_;
    std::map<sched::ProgramHandle, Running> open_;
    std::vector<StartRecord> starts_;
    sched::ProgramHandle next_ = 100;
    std::function<double()> seconds_;
};

}  // namespace schedtest
