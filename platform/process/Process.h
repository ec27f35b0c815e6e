#pragma once
// Starting programs: a program and its argument list, never a shell, so that no character of an
// argument is interpreted.
#include <deque>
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
    // The signal that ended the process; 0 while it runs or when it exited by itself.
    int TerminatingSignal() const { return signal_; }

    // What a process started to keep its standard error wrote there, read as far as it has come:
    // its first line and its last lines (as many as the start asked to keep), without line ends.
    struct ErrorOutput {
        std::string firstLine;
        std::deque<std::string> lastLines;
    };
    const ErrorOutput& StandardError();

private:
    friend struct Spawner;
    explicit Process(int pid) : pid_(pid) {}
    // Takes what the pipe holds without waiting; at its end (or `final`) closes it.
    void ReadStandardError(bool final);
    void KeepErrorLine(std::string line);
    int pid_;
    std::optional<int> exitCode_;
    int signal_ = 0;
    int errorPipe_ = -1;
    size_t errorLinesKept_ = 0;
    bool firstLineSeen_ = false;
    std::string partialLine_;
    ErrorOutput errors_;
};

// Starts `program` (a path in either separator form, found without regard to case, or a name looked
// up in PATH) with `arguments`. A program that cannot be started raises 53 with the program's name.
std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments);

// How a program runs apart from its starter (a scheduler's tasks): in its own session, with
// standard input, output and error on /dev/null and no other descriptor of the starter.
struct DetachedStart {
    std::string workingFolder;  // a system path; empty: the starter's current folder
    // When above 0, standard error goes to the starter, which keeps its first line and this many
    // last lines (Process::StandardError) instead of dropping it.
    size_t errorLinesKept = 0;
};
std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments,
                               const DetachedStart& detached);

}  // namespace process
