#pragma once
// Starting and following task programs. The scheduler never waits on a program: it asks whether
// it has ended and closes its handle, which leaves the program running.
#include <cstdint>
#include <string>
#include <vector>

namespace sched {

using ProgramHandle = int32_t;

// How a program ended: its exit status (128 + the signal when a signal ended it), the signal, and
// the first and the last lines it wrote to standard error.
struct ProgramEnd {
    int exitStatus = 0;
    int signal = 0;
    std::string firstErrorLine;
    std::vector<std::string> lastErrorLines;
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // A non-zero handle, or 0 when the program could not be started.
    virtual ProgramHandle Start(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& workingFolder, int16_t ShowOption, bool ShellMode) = 0;
    // Never waits; a handle it cannot ask about counts as ended.
    virtual bool HasEnded(ProgramHandle handle) = 0;
    // How an ended program ended; one it cannot ask about ended well.
    virtual ProgramEnd EndOf(ProgramHandle) { return {}; }
    // Stops following the program; does not end it.
    virtual void Close(ProgramHandle handle) = 0;
};

}  // namespace sched
