#pragma once
// A file held open by another process for as long as the object lives, as a program that has the
// application open holds it: the exchange does not count this process's own handles (its locks).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace jxutil::testing {

class HeldFile {
public:
    explicit HeldFile(const std::string& path) {
        int ready[2];
        if (pipe(ready) != 0) std::abort();
        child_ = fork();
        if (child_ == 0) {
            std::ifstream held(path);
            (void)!write(ready[1], "x", 1);
            pause();
            _exit(0);
        }
        char c;
        (void)!read(ready[0], &c, 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~HeldFile() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    pid_t child_ = -1;
};

}  // namespace jxutil::testing
