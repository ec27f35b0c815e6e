#pragma once
// Writes cut short by the system: a child process whose files cannot grow beyond a size, as on a
// full disk or under a quota.
#include <cstdint>
#include <functional>

namespace jxtest {

// Runs `step` in a child process in which no file grows beyond `limit` bytes: a write across the
// limit writes what fits and the next one fails (EFBIG) instead of ending the process. Programs the
// step starts inherit the limit. Returns the step's result as the child's exit status, or -1 when
// the child did not exit normally.
int RunWithFileSizeLimit(int64_t limit, const std::function<int()>& step);

// The same limit on this process while it lives, for a step that cannot run in a forked copy (one
// that paints windows, whose painting threads a copy lacks).
class FileSizeLimited {
public:
    explicit FileSizeLimited(int64_t limit);
    ~FileSizeLimited();
    FileSizeLimited(const FileSizeLimited&) = delete;
    FileSizeLimited& operator=(const FileSizeLimited&) = delete;

private:
    int64_t before_;
    void (*handler_)(int);
};

}  // namespace jxtest
