/*
 * Starts programs through posix_spawn and follows them without blocking unless asked to. Both
 * Start forms go through Spawner, which finds the file, sets up descriptors and session for a
 * detached start, and hands back a Process owning the child's pid and perhaps the read end of its
 * error pipe. ExitCode then does the recurring work: it drains the pipe, asks for the status and
 * keeps it once known. Timed waits and the destructor build on it.
 */
#include "platform/process/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

extern char** environ;

namespace process {
namespace {

constexpr const char* kSource = "Process";

bool HasSeparator(const std::string& path) {
    return path.find_first_of("\\/") != std::string::npos;
}

// The file that starting `program` runs: a path as given (any separator and letter case), a bare
// name looked up along PATH; "" when there is none to run. Looked up here, so that a missing
// program is reported the same way whatever the spawn call does with a failed exec.
std::string FindProgram(const std::string& program) {
    // A path is tested where it points and not searched for along PATH.
    if (HasSeparator(program)) {
        const std::string path = files::resolve(files::NativePath(program));
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }
    const char* search = std::getenv("PATH");
    std::string_view folders = search ? search : "/usr/bin:/bin";
    // An empty program name skips the search and counts as not found.
    while (!program.empty()) {
        const size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        // An empty PATH entry stands for the current folder: "/a::/b" tries /a, then ".", then /b.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

// Termination by signal 9 gives 128 + 9 = 137.
int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// A line of standard error is kept up to this length: a program that writes without line ends
// must not grow the starter without bound.
constexpr size_t kLongestErrorLine = 1024;

}  // namespace

Process::~Process() {
    // Reap an ended child without waiting for a running one.
    if (!exitCode_) ExitCode();
    if (errorPipe_ >= 0) close(errorPipe_);
}

int Process::ExitCode() {
    // The system hands out a child's status once, so the kept code must answer later calls.
    if (exitCode_) return *exitCode_;
    // Draining before asking for the status also makes room in the pipe for a child blocked on
    // writing.
    ReadStandardError(false);
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        exitCode_ = DecodeStatus(status);
        if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
    } else if (done < 0 && errno == ECHILD) {
        exitCode_ = 0;  // already reaped elsewhere: it has ended
    }
    // What it wrote before it ended is in the pipe; a child of its own may hold the pipe open, so
    // nothing waits for its end.
    if (exitCode_) ReadStandardError(true);
    return exitCode_ ? *exitCode_ : kStillActive;
}

const Process::ErrorOutput& Process::StandardError() {
    ReadStandardError(false);
    return errors_;
}

// Shared by all readers of the pipe; once it is closed, or when there was none, calls do nothing.
void Process::ReadStandardError(bool final) {
    if (errorPipe_ < 0) return;
    char buffer[4096];
    bool ended = false;
    for (;;) {
        const ssize_t n = read(errorPipe_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero bytes mean that no writer is left, EAGAIN that the pipe is empty for now. Other
            // errors count as the end, so a broken pipe is not read again and again.
            ended = n == 0 || errno != EAGAIN;
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                KeepErrorLine(std::move(partialLine_));
                // A moved-from string has no dependable content, so it is cleared before the next
                // line collects in it. Characters beyond the limit are dropped up to the line end.
                partialLine_.clear();
            } else if (partialLine_.size() < kLongestErrorLine) {
                partialLine_ += buffer[i];
            }
        }
    }
    if (!ended && !final) return;
    // Text without a closing line end still counts as a line, but only once nothing more will be
    // read.
    if (!partialLine_.empty()) KeepErrorLine(std::move(partialLine_));
    partialLine_.clear();
    close(errorPipe_);
    errorPipe_ = -1;
}

void Process::KeepErrorLine(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!firstLineSeen_) {
        firstLineSeen_ = true;
        // Copied before the line moves into the list, since the first line must survive when older
        // lines drop out.
        errors_.firstLine = line;
    }
    errors_.lastLines.push_back(std::move(line));
    while (errors_.lastLines.size() > errorLinesKept_) errors_.lastLines.pop_front();
}

bool Process::Wait(int milliseconds) {
    if (milliseconds < 0) {
        int status = 0;
        while (!exitCode_) {
            const pid_t done = waitpid(pid_, &status, 0);
            if (done == pid_)
                exitCode_ = DecodeStatus(status);
            else if (done < 0 && errno != EINTR)
                exitCode_ = 0;
        }
        return true;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Polling through ExitCode keeps the error pipe drained during the wait. With 0 milliseconds
    // the status is asked for once.
    while (ExitCode() == kStillActive) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Friend of Process, so that it can use the private constructor and fill in the pipe fields.
struct Spawner {
    static std::unique_ptr<Process> Run(const std::string& program, const std::vector<std::string>& arguments,
                                        const DetachedStart* detached) {
        const std::string path = FindProgram(program);
        if (path.empty()) throw vb::Error(vb::err::FileNotFound, kSource, "File not found: " + program);
        std::vector<char*> argv;
        // The list holds pointers into path and arguments, which must outlive the spawn call; the
        // null pointer added last marks its end.
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        const std::string folder = detached && !detached->workingFolder.empty()
                                       ? files::resolve(files::NativePath(detached->workingFolder))
                                       : "";
        int errorPipe[2] = {-1, -1};
        // Close-on-exec keeps both pipe ends out of other programs started meanwhile; the copy
        // made on descriptor 2 does not carry the flag.
        if (detached && detached->errorLinesKept > 0 && pipe2(errorPipe, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attributes);
            throw vb::Error(vb::err::OutOfMemory, kSource, "No pipe for " + program);
        }
        if (detached) {
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
            // These actions run in the child in the order added: the pipe must be copied to 2
            // before everything from 3 up is closed, or its write end would be gone.
            for (int fd = 0; fd <= 2; ++fd) {
                if (fd == 2 && errorPipe[1] >= 0)
                    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], 2);
                else
                    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                                     0);
            }
            posix_spawn_file_actions_addclosefrom_np(&actions, 3);
            if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        }
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // The starter's copy of the write end must go, or reading would not reach an end after the
        // child has finished.
        if (errorPipe[1] >= 0) close(errorPipe[1]);
        if (failed != 0) {
            if (errorPipe[0] >= 0) close(errorPipe[0]);
            throw vb::Error(vb::err::FileNotFound, kSource, "File not found: " + program);
        }
        // The constructor is private, which rules out make_unique.
        std::unique_ptr<Process> started(new Process(pid));
        if (errorPipe[0] >= 0) {
            // Only the read end stops blocking; the child's writes keep their usual behaviour.
            fcntl(errorPipe[0], F_SETFL, O_NONBLOCK);
            started->errorPipe_ = errorPipe[0];
            started->errorLinesKept_ = detached->errorLinesKept;
        }
        return started;
    }
};

std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments) {
    return Spawner::Run(program, arguments, nullptr);
}

std::unique_ptr<Process> Start(const std::string& program, const std::vector<std::string>& arguments,
                               const DetachedStart& detached) {
    return Spawner::Run(program, arguments, &detached);
}

}  // namespace process
