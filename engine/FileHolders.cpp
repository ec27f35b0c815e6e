/*
 * Asks the platform layer which processes have the given files open, then polls that answer in one
 * of two ways: for a fixed moment, to drop holders that soon let go, or until the given holders
 * are gone or the wait bound expires. Each later look asks only about process ids from the look
 * before or from the caller. The overloads taking a base build the record file list and pass it
 * on.
 */
#include "engine/FileHolders.h"

#include <set>
#include <thread>

#include "engine/ApplicationSet.h"
#include "engine/WaitBound.h"
#include "platform/fs/FileInUse.h"

namespace jxaccess {
namespace {

constexpr std::chrono::milliseconds kPassingLookedAtAgain{20};
constexpr std::chrono::milliseconds kStayingLookedAtAgain{50};

// Those of `holders` that hold one of `files` open now.
FileHolders StillHolding(const std::vector<std::string>& files, const FileHolders& holders) {
    std::set<int> pids;
    for (const auto& [pid, label] : holders) pids.insert(pid);
    return files::ProcessesHolding(files, &pids);
}

}  // namespace

std::vector<std::string> RecordFilesOf(const std::string& base) {
    std::vector<std::string> files;
    for (const std::string& extension : MemberExtensions(MemberScope::RecordFiles))
        files.push_back(base + extension);
    return files;
}

FileHolders HoldersThatStay(const std::vector<std::string>& files) {
    FileHolders staying = files::ProcessesHolding(files);
    // Counted from after the first look, on a clock that changes to the system time do not move.
    const auto until = std::chrono::steady_clock::now() + kPassingHold;
    // A holder that let go once passed by; one that came later passes by too, or meets the lock.
    while (!staying.empty() && std::chrono::steady_clock::now() < until) {
        // With 20 ms sleeps in 1000 ms, at most 50 looks follow the first.
        std::this_thread::sleep_for(kPassingLookedAtAgain);
        staying = StillHolding(files, staying);
    }
    return staying;
}

bool WaitForHoldersToGo(const std::vector<std::string>& files, const FileHolders& holders,
                        const std::string& shown) {
    WaitBound bound;
    for (;;) {
        // Looked at before the bound, so holders already gone give true at once.
        if (StillHolding(files, holders).empty()) return true;
        if (bound.Expired("the programs that have " + shown + " open to close it")) return false;
        std::this_thread::sleep_for(kStayingLookedAtAgain);
    }
}

FileHolders HoldersThatStay(const std::string& base) {
    return HoldersThatStay(RecordFilesOf(base));
}

bool WaitForHoldersToGo(const std::string& base, const FileHolders& holders) {
    return WaitForHoldersToGo(RecordFilesOf(base), holders, base + ".jxd");
}

std::string HeldOpenBy(const std::string& shown, const FileHolders& holders) {
    std::string who;
    // Labels follow ascending process id, the map's order.
    for (const auto& [pid, label] : holders) who += (who.empty() ? "" : ", ") + label;
    return shown + ": the application is held open by " + who;
}

}  // namespace jxaccess
