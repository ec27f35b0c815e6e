#include "platform/trace/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Whether the regular file open as `fd` is one of trace lines: empty, or beginning with a line's
// time stamp and its tab. A file of anything else (an application's records, a settings store, a
// user's text named by mistake) takes no line.
bool HoldsTraceLines(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_size == 0) return true;
    const std::string_view form = "dddd-dd-dd dd:dd:dd\t";
    char head[32];
    if (::pread(fd, head, form.size(), 0) != static_cast<ssize_t>(form.size())) return false;
    for (size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? head[i] < '0' || head[i] > '9' : head[i] != form[i]) return false;
    return true;
}

// Appends one line to the monitor file; false when there is no monitor to take it.
bool Send(const std::string& program, std::string_view module, std::string_view procedure,
          std::string_view message) {
    const char* path = std::getenv("JX_TRACE");
    if (!path || !*path) return false;
    // Never waits: a monitor reading a FIFO takes the line, a FIFO nobody reads refuses it at once.
    // Opened for reading too only when it is no FIFO, which would then never refuse.
    struct stat named;
    const bool fifo = ::stat(path, &named) == 0 && S_ISFIFO(named.st_mode);
    const int fd =
        ::open(path, (fifo ? O_WRONLY : O_RDWR) | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    if (!fifo && !HoldsTraceLines(fd)) {
        ::close(fd);
        return false;
    }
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
