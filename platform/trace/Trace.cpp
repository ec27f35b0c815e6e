#include "platform/trace/Trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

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
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    int written =
        std::fprintf(f, "%s\t%s\t%.*s\t%.*s\t%.*s\r\n", stamp, program.c_str(),
                     static_cast<int>(module.size()), module.data(), static_cast<int>(procedure.size()),
                     procedure.data(), static_cast<int>(message.size()), message.data());
    bool ok = std::fclose(f) == 0 && written > 0;
    return ok;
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
