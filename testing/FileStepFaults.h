#pragma once
// Interrupting a rewrite of files at each of its steps: a child process runs the operation with
// step k of its file changes (each write, flush, rename and delete of the file layer) ending the
// process there, as a kill or a power cut would, or failing with an errno value (ENOSPC, EIO).
#include <functional>
#include <string>

namespace jxtest {

enum class StepFault {
    Kill,  // the child is killed just before step k
    Fail,  // step k fails with the given errno value; the operation goes on as it would
};

struct ChildEnd {
    bool reached = false;  // step k came (for Kill: the child was killed there)
    bool killed = false;
    int result = -1;  // the operation's result when the child exited
};

// Runs `operation` in a child process with the fault at step `k` (counted from 1). The operation's
// result (0 to 9) is the child's exit status. The hook is armed only around `operation`.
ChildEnd RunWithStepFault(int k, StepFault fault, int errnoValue, const std::function<int()>& operation);

// Calls `check(k, end)` after each run for k = 1, 2, ... until a run no longer reaches step k (the
// operation then ran without a fault). Answers the number of steps the operation has; gives up after
// `limit` steps.
int ForEachStep(StepFault fault, int errnoValue, const std::function<int()>& operation,
                const std::function<void(int, const ChildEnd&)>& check, int limit = 400);

// Runs `before` once in this process, as the first rename of a file whose name begins with `prefix`
// (letter case ignored) is about to be made: a test's look at an operation as its first file moves.
// Removed by files::SetFileStepHookForTesting({}).
void BeforeFirstRenameOf(const std::string& prefix, std::function<void()> before);

}  // namespace jxtest
