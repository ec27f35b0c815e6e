#pragma once
// An operation run beside a test in a forked copy of it, as programs run side by side at a plant:
// it says when it is ready (it holds a lock, say) and is waited for later.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace jxtest {

class Forked {
public:
    // Calls `ready()` once it is ready.
    using Operation = std::function<int(const std::function<void()>& ready)>;

    // Runs `operation` in a forked copy of this process; its result (0 to 9) is the child's exit
    // status, 8 for an exception.
    explicit Forked(const Operation& operation) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int result = 8;
            try {
                result = operation([&] {
                    const char signal = 'r';
                    (void)!write(fds[1], &signal, 1);
                });
            } catch (...) {
            }
            _exit(result);
        }
        close(fds[1]);
        ready_ = fds[0];
    }
    ~Forked() {
        Wait();
        if (ready_ >= 0) close(ready_);
    }
    Forked(const Forked&) = delete;
    Forked& operator=(const Forked&) = delete;

    // Blocks until the child is ready or has ended; true when it said it is ready.
    bool Ready() {
        char signal = 0;
        return pid_ > 0 && read(ready_, &signal, 1) == 1;
    }
    // Ends the child at once, as a program killed on the way (SIGKILL).
    void Kill() {
        if (pid_ > 0) kill(pid_, SIGKILL);
    }
    // The child's exit status, once; -1 when it was killed or never started.
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
        pid_ = -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
    int status_ = -1;
};

}  // namespace jxtest
