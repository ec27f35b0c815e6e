#pragma once
// The check before an existing application opens in the editor: whether its data file is held
// open, and what the File Access Error dialog shows about it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jxappl {
class FileLockService;
}

namespace jxsetup {

inline constexpr std::string_view kFileLockCaption = "File Access Error";
inline constexpr std::string_view kFileLockFrame = " Jexline File Access Error";

// What the dialog shows for one check of a held file.
struct LockReport {
    std::string message;
    std::vector<std::string> columns;  // empty: the list is hidden
    std::vector<std::vector<std::string>> rows;
    int heightTwips = 0;
};

// The path as shown: a network path in its share form.
std::string DisplayPath(const std::string& path);
// Asks for the lock information of a held file. `afterRetry` renames the error column.
LockReport DescribeLock(jxappl::FileLockService& locks, const std::string& path, bool afterRetry);

// Retry: nothing when the file is free now, else the report of a new check.
std::optional<LockReport> RetryLock(jxappl::FileLockService& locks, const std::string& path);

enum class LockAnswer { GoAhead, Cancel };

// The dialog, shown modally for a held file; it answers Continue, Cancel (the close box too) or
// GoAhead from a Retry that found the file free.
using FileLockDialog = std::function<LockAnswer(const std::string& path, const LockReport& first)>;

// True when the caller may open the application. A service that fails lets it go ahead.
bool isFileLocked(const std::string& path, jxappl::FileLockService* locks, const FileLockDialog& dialog);

}  // namespace jxsetup
