#include "setup/hub/FileInUse.h"

#include <exception>

#include "platform/trace/Trace.h"
#include "setup/appl/FileLocks.h"
#include "setup/appl/PathUtilities.h"

namespace jxsetup {
namespace {

constexpr std::string_view kFileInUseModule = "mMain";
constexpr int kListHeight = 5000;
constexpr int kPlainHeight = 3400;

}  // namespace

std::string DisplayPath(const std::string& path) {
    if (jxappl::IsNetworkPath(path) && !jxappl::IsUNCPath(path)) {
        const std::string unc = jxappl::GetUNCPath(path);
        if (!unc.empty()) return unc;
    }
    return path;
}

LockReport DescribeLock(jxappl::FileLockService& locks, const std::string& path, bool afterRetry) {
    const std::string shown = DisplayPath(path);
    LockReport report;
    const int32_t info = locks.GetFileLockInfo(shown);
    if (info != 0) {
        report.message =
            "Access has been denied to the application's (" + shown +
            ") data file you are trying to open. It is unclear why this is occurring. Below is the system "
            "error "
            "message. Please contact your system administrator to ensure proper network, user and system "
            "configurations. This may also be caused by another user accessing the same file. Consult Help "
            "for "
            "further instructions. You may still open the file but you will be unable to save your changes "
            "until "
            "the file is unlocked.";
        report.columns = {afterRetry ? "File Locked - Error Information" : "Error Information"};
        report.rows = {{locks.GetExtendedError(info)}};
        report.heightTwips = kListHeight;
        return report;
    }
    const std::vector<jxappl::LockUser> users = locks.LockUsers();
    if (!users.empty()) {
        report.message =
            "Access has been denied to the application's (" + shown +
            ") data file you are trying to open. It is being accessed by another user. The list below "
            "shows all current connections to the file. You may still open the file but you will be "
            "unable to save your changes until the file is unlocked.";
        report.columns = {"USER", "Computer"};
        for (const jxappl::LockUser& user : users)
            report.rows.push_back({user.UserName, "on " + user.ComputerName});
        report.heightTwips = kListHeight;
        return report;
    }
    report.message =
        "The application 's (" + shown +
        ") data file you are trying to open is being used by another Jexline Process running on this "
        "computer. This is caused by having the same application open in another Jexline Product. You "
        "may still open the file but you will be unable to save your changes until the file is "
        "unlocked.";
    report.heightTwips = kPlainHeight;
    return report;
}

std::optional<LockReport> RetryLock(jxappl::FileLockService& locks, const std::string& path) {
    if (!locks.IsFileOpen(path)) return std::nullopt;
    return DescribeLock(locks, path, true);
}

bool isFileLocked(const std::string& path, jxappl::FileLockService* locks, const FileLockDialog& dialog) {
    trace::DebugPrint(kFileInUseModule, "isFileLocked", "Checking File Lock for: " + path);
    if (!locks) return true;
    LockReport first;
    try {
        if (!locks->IsFileOpen(path)) return true;
        first = DescribeLock(*locks, path, false);
    } catch (const std::exception& error) {
        // The engine's own lock still guards the writes.
        trace::DebugPrint(kFileInUseModule, "isFileLocked",
                          std::string("File lock check failed: ") + error.what());
        return true;
    }
    return dialog(path, first) != LockAnswer::Cancel;
}

}  // namespace jxsetup
