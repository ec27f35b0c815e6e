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
    if (HasSeparator(program)) {
        const std::string path = files::resolve(files::NativePath(program));
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }
    const char* search = std::getenv("PATH");
    std::string_view folders = search ? search : "/usr/bin:/bin";
    while (!program.empty()) {
        const size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

Process::~Process() {
    // Reap an ended child without waiting for a running one.
    if (!exitCode_) ExitCode();
}

int Process::ExitCode() {
    if (exitCode_) return *exitCode_;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        exitCode_ = DecodeStatus(status);
    } else if (done < 0 && errno == ECHILD) {
        exitCode_ = 0;  // already reaped elsewhere: it has ended
    }
    return exitCode_ ? *exitCode_ : kStillActive;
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
    while (ExitCode() == kStillActive) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

struct Spawner {
    static std::unique_ptr<Process> Run(const std::string& program, const std::vector<std::string>& arguments,
                                        const DetachedStart* detached) {
        const std::string path = FindProgram(program);
        if (path.empty()) throw vb::Error(vb::err::FileNotFound, kSource, "File not found: " + program);
        std::vector<char*> argv;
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
        if (detached) {
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
            for (int fd = 0; fd <= 2; ++fd) {
                posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
            }
            posix_spawn_file_actions_addclosefrom_np(&actions, 3);
            if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        }
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (failed != 0) throw vb::Error(vb::err::FileNotFound, kSource, "File not found: " + program);
        return std::unique_ptr<Process>(new Process(pid));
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
