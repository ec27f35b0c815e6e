#include "utilities/FileHolders.h"

#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/WaitBound.h"
#include "platform/fs/FileInUse.h"
#include "utilities/ApplicationCopy.h"

namespace jxutil {
namespace {

constexpr std::chrono::milliseconds kPassingLookedAtAgain{20};
constexpr std::chrono::milliseconds kStayingLookedAtAgain{50};

std::vector<std::string> RecordFilesOf(const std::string& base) {
    std::vector<std::string> files;
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles))
        files.push_back(base + extension);
    return files;
}

// Those of `holders` that hold one of `files` open now.
FileHolders StillHolding(const std::vector<std::string>& files, const FileHolders& holders) {
    std::set<int> pids;
    for (const auto& [pid, label] : holders) pids.insert(pid);
    return files::ProcessesHolding(files, &pids);
}

}  // namespace

FileHolders HoldersThatStay(const std::string& base) {
    const std::vector<std::string> files = RecordFilesOf(base);
    FileHolders staying = files::ProcessesHolding(files);
    const auto until = std::chrono::steady_clock::now() + kPassingHold;
    // A holder that let go once passed by; one that came later passes by too, or meets the lock.
    while (!staying.empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kPassingLookedAtAgain);
        staying = StillHolding(files, staying);
    }
    return staying;
}

bool WaitForHoldersToGo(const std::string& base, const FileHolders& holders) {
    const std::vector<std::string> files = RecordFilesOf(base);
    jxaccess::WaitBound bound;
    for (;;) {
        if (StillHolding(files, holders).empty()) return true;
        if (bound.Expired("the programs that have " + base + ".jxd open to close it")) return false;
        std::this_thread::sleep_for(kStayingLookedAtAgain);
    }
}

std::string HeldOpenWarning(const std::string& base, const FileHolders& holders) {
    std::string who;
    for (const auto& [pid, label] : holders) who += (who.empty() ? "" : ", ") + label;
    return LockedWarning(base + ".jxd: the application is held open by " + who);
}

}  // namespace jxutil
