/*
 * Caps file growth through the process's resource limit, either in a forked child or in this
 * process for an object's lifetime.
 */
#include "testing/FileSizeLimit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace jxtest {

int RunWithFileSizeLimit(int64_t limit, const std::function<int()>& step) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The signal's default action would end the process before write could return EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{static_cast<rlim_t>(limit), RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(127);
        int status = 127;
        try {
            status = step();
        } catch (...) {
        }
        // Skips the exit handlers and buffers copied from the parent. Only the low eight bits
        // survive, so 256 arrives as 0.
        _exit(status);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

FileSizeLimited::FileSizeLimited(int64_t limit) {
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    before_ = static_cast<int64_t>(size.rlim_cur);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes, so the destructor can raise it again.
    size.rlim_cur = static_cast<rlim_t>(limit);
    setrlimit(RLIMIT_FSIZE, &size);
}

FileSizeLimited::~FileSizeLimited() {
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = static_cast<rlim_t>(before_);
    setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, handler_);
}

}  // namespace jxtest
