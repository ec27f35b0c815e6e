/*
 * Runs a file operation in a forked child and makes its k-th file step fail or kill the process,
 * then reads from the exit status what happened. ForEachStep repeats this with a growing k until
 * the operation ends before reaching step k.
 */
#include "testing/FileStepFaults.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <memory>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxtest {
namespace {

// Added to the result when step k was not reached: 2 becomes 12 and is split again by the parent.
// Results must therefore stay below 10, and 8 also stands for an exception.
constexpr int kNotReached = 10;

}  // namespace

ChildEnd RunWithStepFault(int k, StepFault fault, int errnoValue, const std::function<int()>& operation) {
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        int steps = 0;
        bool reached = false;
        files::SetFileStepHookForTesting([&](files::FileStep, const std::string&) {
            // Zero lets the step go ahead. Counting continues past k, so a single step is hit.
            if (++steps != k) return 0;
            reached = true;
            if (fault == StepFault::Kill) kill(getpid(), SIGKILL);
            return errnoValue;
        });
        int result = 9;
        try {
            result = operation();
        } catch (...) {
            result = 8;
        }
        files::SetFileStepHookForTesting({});
        _exit((reached ? 0 : kNotReached) + result);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    ChildEnd end;
    if (WIFSIGNALED(status)) {
        end.killed = true;
        // Death by another signal, such as a segmentation fault, counts as killed but not as
        // reached.
        end.reached = WTERMSIG(status) == SIGKILL;
        return end;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.reached = code >= 0 && code < kNotReached;
    end.result = code >= kNotReached ? code - kNotReached : code;
    return end;
}

int ForEachStep(StepFault fault, int errnoValue, const std::function<int()>& operation,
                const std::function<void(int, const ChildEnd&)>& check, int limit) {
    for (int k = 1; k <= limit; ++k) {
        const ChildEnd end = RunWithStepFault(k, fault, errnoValue, operation);
        check(k, end);
        // With three steps, k = 4 is not reached and 3 is returned; check has seen that
        // undisturbed run too.
        if (!end.reached) return k - 1;
    }
    return limit;
}

void BeforeFirstRenameOf(const std::string& prefix, std::function<void()> before) {
    auto first = std::make_shared<bool>(true);
    files::SetFileStepHookForTesting([=](files::FileStep step, const std::string& path) {
        if (step == files::FileStep::Rename && *first &&
            files::StartsWithIgnoreCase(files::FileNameOf(path), prefix)) {
            *first = false;
            before();
        }
        return 0;
    });
}

}  // namespace jxtest
