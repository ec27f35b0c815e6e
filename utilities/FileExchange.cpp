#include "utilities/FileExchange.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "utilities/CommandLine.h"

namespace jxutil {
namespace {

constexpr const char* kInvalidName = "Invalid Filename in IsFileLocked Function";
constexpr size_t kProbeExtensionLength = 4;
constexpr int kRetries = 10;
constexpr std::chrono::milliseconds kRetryPause{200};
// A program found holding a member is looked at again for a passing hold (kPassingHold) before the
// step fails: a writer opens the application's files on its way to wait for the lock this run holds
// and lets them go as it begins to wait, which is no hold to ask the user about.
constexpr std::chrono::milliseconds kPassingHoldLookedAtAgain{20};

// A writer holds the data file's lock while it writes a record.
bool BeingWritten(const std::string& native) {
    return ::access(native.c_str(), R_OK) != 0 || files::lockedByAnother(native);
}

// The new files take the permission bits and group of the ones they replace, so the exchange never
// widens access.
void KeepAccess(const std::string& b, const std::string& t) {
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles)) {
        struct stat old;
        const std::string target = files::resolve(t + extension);
        if (stat(files::resolve(b + extension).c_str(), &old) != 0 || access(target.c_str(), F_OK) != 0)
            continue;
        (void)chmod(target.c_str(), old.st_mode & 07777);
        (void)chown(target.c_str(), static_cast<uid_t>(-1), old.st_gid);
    }
}

}  // namespace

bool IsFileLocked(const std::string& filename) {
    if (filename.size() < kProbeExtensionLength || filename[filename.size() - kProbeExtensionLength] != '.') {
        ui::MsgBox(kInvalidName, ui::vbCritical, kProgramName);
        return true;
    }
    const std::string native = files::resolve(filename);
    return !files::exists(native) || files::isFolder(native) || files::IsFileOpen(native) ||
           BeingWritten(native);
}

bool SwapApplicationFiles(const jxaccess::RewriteLocks& held, const std::vector<SetReplacement>& sets,
                          const std::function<void()>& restoreEnding,
                          const std::vector<std::string>& discardWhenDone,
                          const std::vector<std::string>& alsoJournaled) {
    jxaccess::ExchangePlan plan;
    plan.discardWhenDone = discardWhenDone;
    for (const SetReplacement& set : sets) {
        KeepAccess(set.source, set.temporary);
        const jxaccess::ExchangePlan one =
            jxaccess::PlanSetExchange(set.source, set.temporary, jxaccess::MemberScope::RecordFiles);
        plan.applications.insert(plan.applications.end(), one.applications.begin(), one.applications.end());
        plan.files.insert(plan.files.end(), one.files.begin(), one.files.end());
    }
    plan.applications.insert(plan.applications.end(), alsoJournaled.begin(), alsoJournaled.end());
    // Who holds what is looked up once, again while a member is found held, and after each failed
    // step. This program's own handles do not count: it holds the sources' write locks through the
    // exchange.
    std::optional<files::OpenFiles> holders;
    plan.inUse = [&](const std::string& path) {
        if (!holders) holders.emplace(files::Holders::OtherProcesses);
        const auto until = std::chrono::steady_clock::now() + jxaccess::kPassingHold;
        while (holders->Holds(path)) {
            if (std::chrono::steady_clock::now() >= until) return true;
            std::this_thread::sleep_for(kPassingHoldLookedAtAgain);
            holders.emplace(files::Holders::OtherProcesses);
        }
        return false;
    };
    // A step that keeps failing (a program that does not let go, a file that cannot be removed) is
    // not offered for ever: an unattended run answers Retry at once every time.
    int retries = 0;
    plan.retry = [&](const jxaccess::ExchangeFailure&) {
        holders.reset();
        if (retries++ == kRetries) return false;
        const bool again =
            ui::MsgBox(kStepFailedQuestion, ui::vbRetryCancel | ui::vbCritical, kProgramName) == ui::vbRetry;
        if (again) std::this_thread::sleep_for(kRetryPause);
        return again;
    };
    if (jxaccess::ExchangeFiles(plan, held).done) return true;
    restoreEnding();
    return false;
}

bool SwapApplicationFiles(const jxaccess::RewriteLocks& held, const std::string& source,
                          const std::string& temporary, const std::function<void()>& restoreEnding) {
    return SwapApplicationFiles(held, std::vector<SetReplacement>{{source, temporary}}, restoreEnding);
}

}  // namespace jxutil
