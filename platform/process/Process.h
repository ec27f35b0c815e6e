#pragma once
// Starting programs: a program and its argument list, never a shell, so that no character of an
// argument is interpreted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace process {

// The exit code a process reports while it still runs (the platform's "still active").
inline constexpr int kStillActive = 259;

class Process {
public:
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Waits for nothing: a process still running goes on on its own.
    ~Process();

    // kStillActive while the process runs, then its exit code (128 + signal when killed).
    int ExitCode();
    // Waits up to `milliseconds` (-1 without limit); true when it has ended.
    bool Wait(int milliseconds = -1);

private:
    friend struct Spawner;
    explicit Process(int pid) : pid_(pid) {}
    int pid_;
    std::optional<int> exitCode_;
};

// Starts `program` (a path in either separator form, found without regard to case, or a name looked
// up in PATH) with `arguments`. A program that cannot be started raises 53 with the program's name.
std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments);

// How a program runs apart from its starter (a scheduler's tasks): in its own session, with
// standard input, output and error on /dev/null and no other descriptor of the starter.
struct DetachedStart {
    std::string workingFolder;  // a system path; empty: the starter's current folder
};
std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments,
                               const DetachedStart& detached);

}  // namespace process
