/*
 * Starts task programs detached and follows them by handle until they are closed. followed_ holds
 * the programs a caller can still ask about; Close moves one that is still running to unfollowed_,
 * where ReapEnded drops it once it has ended. A timer on the event loop repeats ReapEnded while
 * unfollowed_ has entries.
 */
#include "scheduler/RealProcessRunner.h"

#include <algorithm>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/process/CommandLine.h"

namespace sched {

namespace {
constexpr int kReapIntervalMs = 1000;
// The last lines of a program's standard error kept for its log entry.
constexpr size_t kErrorLinesKept = 20;
}  // namespace

RealProcessRunner::~RealProcessRunner() {
    // The timer's handler captures this, so the timer must not outlive the object.
    if (reaper_ != 0) ui::StopTimer(reaper_);
}

ProgramHandle RealProcessRunner::Start(const std::string& program, const std::vector<std::string>& arguments,
                                       const std::string& workingFolder, int16_t, bool) {
    ReapEnded();
    const std::string resolved = process::LocateProgram(program);
    std::string folder = files::FolderOf(resolved);
    // The program's own folder comes first, then the caller's; if neither exists the folder is
    // left empty.
    if (folder.empty() || !files::isFolder(folder)) folder = workingFolder;
    if (!folder.empty() && !files::isFolder(folder)) folder.clear();
    try {
        auto started = process::Start(resolved, arguments, process::DetachedStart{folder, kErrorLinesKept});
        // Taken only after process::Start has returned, so a failed start uses up no handle.
        const ProgramHandle handle = next_++;
        followed_[handle] = std::move(started);
        return handle;
    } catch (const std::exception&) {
        return 0;
    }
}

bool RealProcessRunner::HasEnded(ProgramHandle handle) {
    const auto it = followed_.find(handle);
    if (it == followed_.end()) return true;
    return it->second->ExitCode() != process::kStillActive;
}

ProgramEnd RealProcessRunner::EndOf(ProgramHandle handle) {
    const auto it = followed_.find(handle);
    // A program still running gives the same default result as an unknown handle, so HasEnded has
    // to be asked first.
    if (it == followed_.end() || it->second->ExitCode() == process::kStillActive) return {};
    process::Process& p = *it->second;
    const process::Process::ErrorOutput& errors = p.StandardError();
    return {p.ExitCode(),
            p.TerminatingSignal(),
            errors.firstLine,
            {errors.lastLines.begin(), errors.lastLines.end()}};
}

void RealProcessRunner::Close(ProgramHandle handle) {
    const auto it = followed_.find(handle);
    if (it == followed_.end()) return;
    // Kept rather than destroyed with its entry, so that the object lasts until the program has
    // ended.
    if (it->second->ExitCode() == process::kStillActive) unfollowed_.push_back(std::move(it->second));
    followed_.erase(it);
    ReapEnded();
}

void RealProcessRunner::ReapEnded() {
    std::erase_if(unfollowed_, [](const std::unique_ptr<process::Process>& p) {
        return p->ExitCode() != process::kStillActive;
    });
    if (unfollowed_.empty() && reaper_ != 0) {
        ui::StopTimer(reaper_);
        // Zero lets a later Close start the timer again.
        reaper_ = 0;
    } else if (!unfollowed_.empty() && reaper_ == 0) {
        reaper_ = ui::StartTimer(kReapIntervalMs, [this] { ReapEnded(); });
    }
}

}  // namespace sched
