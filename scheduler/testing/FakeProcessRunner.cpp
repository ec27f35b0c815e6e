/*
 * Plays programs as table entries: Start() turns a scripted run length into an end time,
 * HasEnded() compares it with the same clock, and Close() drops the handle.
 */
#include "scheduler/testing/FakeProcessRunner.h"

#include "platform/vb/DateTime.h"

namespace schedtest {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

double FakeProcessRunner::Seconds() const {
    return seconds_ ? seconds_() : vb::Now() * kSecondsPerDay;
}

sched::ProgramHandle FakeProcessRunner::Start(const std::string& program,
                                              const std::vector<std::string>& arguments,
                                              const std::string& workingFolder, int16_t ShowOption,
                                              bool ShellMode) {
    const double now = Seconds();
    // A scripted failure uses up one count and returns handle 0, leaving no start record.
    if (auto failure = failures_.find(program); failure != failures_.end() && failure->second > 0) {
        --failure->second;
        return 0;
    }
    starts_.push_back({program, arguments, workingFolder, ShowOption, ShellMode, vb::Now()});
    Running running;
    // Unscripted programs end at `now`, a length of 5 ends at now + 5, and an empty length sets no
    // end.
    const auto length = runLengths_.find(program);
    if (length == runLengths_.end()) {
        running.endsAt = now;
    } else if (length->second) {
        running.endsAt = now + *length->second;
    }
    const sched::ProgramHandle handle = next_++;
    open_[handle] = running;
    return handle;
}

bool FakeProcessRunner::HasEnded(sched::ProgramHandle handle) {
    const auto it = open_.find(handle);
    // A closed or unknown handle counts as ended.
    if (it == open_.end()) return true;
    // The small slack absorbs rounding from turning day fractions into seconds.
    return it->second.endsAt && Seconds() >= *it->second.endsAt - 1e-6;
}

void FakeProcessRunner::Close(sched::ProgramHandle handle) {
    open_.erase(handle);
}

int FakeProcessRunner::StartsOf(const std::string& program) const {
    int count = 0;
    for (const StartRecord& start : starts_) count += start.program == program ? 1 : 0;
    return count;
}

}  // namespace schedtest
