#pragma once
// A file held by another process for as long as the object lives: open, as a program that has the
// application open holds it (the exchange does not count this process's own handles), or under its
// write lock, as a program writing a record holds the data file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/DataFileLock.h"

namespace jxutil::testing {

class HeldFile {
public:
    enum class Hold { Open, WriteLock };

    explicit HeldFile(const std::string& path, Hold hold = Hold::Open) {
        int ready[2];
        if (pipe(ready) != 0) std::abort();
        child_ = fork();
        if (child_ == 0) {
            std::ifstream open;
            jxaccess::DataFileLock lock;
            if (hold == Hold::Open) open.open(path);
            if (hold == Hold::WriteLock && !(lock.Open(path) && lock.TryAcquire())) _exit(1);
            (void)!write(ready[1], "x", 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        char c;
        if (read(ready[0], &c, 1) != 1) std::abort();
        close(ready[0]);
    }
    ~HeldFile() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    pid_t Process() const { return child_; }

private:
    pid_t child_ = -1;
};

}  // namespace jxutil::testing
