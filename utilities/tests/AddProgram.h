#pragma once
// The add program run as a process of its own, started and later waited for, and rewrites run in
// forked copies of the test, as programs run side by side at a plant.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace jxutil::testing {

struct AddRun {
    pid_t pid = -1;
    std::string errors;  // the file its standard error goes to
};

// Started with the command line `arguments` ("<application>,<parm>,..."), not waited for; its
// environment is this process's with the "NAME=value" entries of `variables` added.
inline AddRun StartAdd(const std::string& arguments, const std::string& errors,
                       const std::vector<std::string>& variables = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = JXADD_PROGRAM;
    std::vector<char*> argv{program.data(), const_cast<char*>(arguments.c_str()), nullptr};
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    AddRun run;
    run.errors = errors;
    if (posix_spawn(&run.pid, program.c_str(), &actions, nullptr, argv.data(), environment.data()) != 0)
        run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The exit status of a started process; -1 when it was killed or never started.
inline int WaitFor(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int WaitFor(const AddRun& run) {
    return WaitFor(run.pid);
}

// Runs `operation` in a forked copy of this process, whose exit status is its result (8 for an
// exception); not waited for.
inline pid_t StartForked(const std::function<int()>& operation) {
    const pid_t child = fork();
    if (child != 0) return child;
    int result = 8;
    try {
        result = operation();
    } catch (...) {
    }
    _exit(result);
}

}  // namespace jxutil::testing
