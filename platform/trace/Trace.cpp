#include "platform/trace/Trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace trace {
namespace {

enum class State { Unknown, Off, On };

struct Sender {
    std::mutex lock;
    // Read without the lock so that a process with tracing off pays one load per line; written
    // only under the lock.
    std::atomic<State> state = State::Unknown;
    std::string program = "Jexline";
};

Sender& sender() {
    static Sender s;
    return s;
}

// Appends one line to the monitor file; false when there is no monitor to take it.
bool Send(const std::string& program, std::string_view module, std::string_view procedure,
          std::string_view message) {
    const char* path = std::getenv("JX_TRACE");
    if (!path || !*path) return false;
    // Never waits: a monitor reading a FIFO takes the line, a FIFO nobody reads refuses it at once.
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    const std::string line = std::string(stamp) + "\t" + program + "\t" + std::string(module) + "\t" +
                             std::string(procedure) + "\t" + std::string(message) + "\r\n";
    const ssize_t written = ::write(fd, line.data(), line.size());
    const bool closed = ::close(fd) == 0;
    return closed && written == static_cast<ssize_t>(line.size());
}

}  // namespace

void SetProgramName(std::string_view program) {
    std::lock_guard guard(sender().lock);
    sender().program = std::string(program);
}

void DebugPrint(std::string_view module, std::string_view procedure, std::string_view message) {
    Sender& s = sender();
    if (s.state == State::Off) return;
    std::string program;
    {
        std::lock_guard guard(s.lock);
        program = s.program;
    }
    DebugPrint(program, module, procedure, message);
}

void DebugPrint(std::string_view program, std::string_view module, std::string_view procedure,
                std::string_view message) {
    try {
        Sender& s = sender();
        if (s.state == State::Off) return;
        std::lock_guard guard(s.lock);
        if (s.state == State::Off) return;
        bool sent = Send(std::string(program), module, procedure, message);
        if (s.state == State::Unknown) s.state = sent ? State::On : State::Off;
    } catch (...) {
        // Tracing is optional: nothing here may reach the caller.
    }
}

bool MonitorPresent() {
    const char* path = std::getenv("JX_TRACE");
    return path && *path;
}

bool Active() {
    return sender().state != State::Off;
}

void ResetForTesting() {
    std::lock_guard guard(sender().lock);
    sender().state = State::Unknown;
}

}  // namespace trace
